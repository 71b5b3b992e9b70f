/*
 * Colours cells of a workbook's active sheet by editing the XML of its sheet and styles parts in
 * memory. For each mark, SheetCells finds or creates the cell, CellFormats turns the cell's format
 * index into one with the mark's fill, and that index is written back to the cell. The parsed
 * documents and the lookup tables over them live together in State, and the tables hold handles
 * into the documents. Nothing reaches the package before save, which serialises the two parts only
 * when something was marked.
 */
#include "platform/workbook_marks.h"

#include "platform/workbook_error.h"
#include "platform/workbook_package.h"
#include "platform/workbook_reader.h"
#include "platform/workbook_structure.h"
#include "platform/workbook_xml.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <vector>

namespace platform::workbook {

using xml::child;
using xml::is;

namespace {

// These strings are also what is_mark_fill compares with. Changing one means that fills from
// earlier runs are no longer recognised and a new fill is appended.
const char* mark_colour(Mark mark) {
    return mark == Mark::green ? "FF00FF00" : "FFFF0000";
}

void set_attribute(pugi::xml_node node, const char* name, const std::string& value) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        attribute = node.append_attribute(name);
    attribute.set_value(value.c_str());
}

std::string serialised(const pugi::xml_document& document) {
    std::ostringstream out;
    // The parts were parsed without decoding references, so escaping here would turn a stored
    // "&amp;" into "&amp;amp;". Raw format adds no indentation.
    document.save(out, "",
                  pugi::format_raw | pugi::format_no_declaration | pugi::format_no_escapes);
    return out.str();
}

int element_count(const pugi::xml_node& parent, const char* name) {
    int count = 0;
    for (pugi::xml_node node : parent.children())
        count += is(node, name) ? 1 : 0;
    return count;
}

// The cell formats of the styles part, grown by clones that differ only in their fill. Formats
// are found by index and by their printed form through tables made once, so marking rows of
// many different styles stays linear.
class CellFormats {
  public:
    explicit CellFormats(pugi::xml_node style_sheet)
        : fills_(child(style_sheet, "fills")), formats_(child(style_sheet, "cellXfs")) {
        if (!fills_ || !formats_)
            throw WorkbookError("Damaged workbook: its styles part has no fills or cell formats");
        // Counted from the elements rather than taken from the count attribute, because the
        // position of a new fill is derived from it.
        fill_count_ = element_count(fills_, "fill");
        for (pugi::xml_node node : formats_.children())
            if (is(node, "xf"))
                formats_by_index_.push_back(node);
    }

    // The format that is `original` with the mark's fill: one already in the part (a mark of
    // an earlier run) or a clone made once per pair, so marking again does not grow the part.
    int marked(int original, Mark mark) {
        // The pair of old format and mark decides the result, so cells that share a style share
        // one clone.
        const auto key = std::pair(original, mark);
        if (const auto found = clones_.find(key); found != clones_.end())
            return found->second;
        index_printed_formats();
        // The clone is built inside the tree so that it can be printed and compared; it gets an
        // index only if no equal format exists.
        pugi::xml_node clone = formats_.append_copy(format(original));
        set_attribute(clone, "fillId", std::to_string(fill_id(mark)));
        set_attribute(clone, "applyFill", "1");
        std::string wanted = printed(clone);
        if (const auto same = formats_by_print_.find(wanted); same != formats_by_print_.end()) {
            // Removing the unused clone keeps the elements in step with formats_by_index_ and the
            // count attribute.
            formats_.remove_child(clone);
            return clones_[key] = same->second;
        }
        // The clone was appended last, so its index is the old size: with 5 formats, 0 to 4, it
        // becomes 5 and count becomes 6.
        const int index = static_cast<int>(formats_by_index_.size());
        formats_by_index_.push_back(clone);
        formats_by_print_.emplace(std::move(wanted), index);
        set_attribute(formats_, "count", std::to_string(index + 1));
        return clones_[key] = index;
    }

  private:
    // A style index past the formats reads as the first format, as a reader shows it.
    pugi::xml_node format(int index) const {
        if (formats_by_index_.empty())
            throw WorkbookError("Damaged workbook: its styles part has no cell format");
        if (index >= 0 && index < static_cast<int>(formats_by_index_.size()))
            return formats_by_index_[static_cast<std::size_t>(index)];
        return formats_by_index_.front();
    }

    // Runs on the first mark only, so a workbook that is never marked pays nothing. Later clones
    // are added to the table by marked().
    void index_printed_formats() {
        if (!formats_by_print_.empty())
            return;
        // emplace keeps the entry already there, so of equal formats the lowest index is used.
        for (std::size_t i = 0; i < formats_by_index_.size(); ++i)
            formats_by_print_.emplace(printed(formats_by_index_[i]), static_cast<int>(i));
    }

    // The key is the node's exact text: formats with the same attributes in another order count as
    // different, which costs a clone but not a wrong match.
    static std::string printed(const pugi::xml_node& node) {
        std::ostringstream out;
        node.print(out, "", pugi::format_raw);
        return out.str();
    }

    // The pattern and both colours must match; a missing element or attribute reads as an empty
    // string and so fails the comparison.
    static bool is_mark_fill(const pugi::xml_node& fill, Mark mark) {
        const pugi::xml_node pattern = child(fill, "patternFill");
        const std::string colour = mark_colour(mark);
        return std::string(pattern.attribute("patternType").value()) == "solid" &&
               child(pattern, "fgColor").attribute("rgb").value() == colour &&
               child(pattern, "bgColor").attribute("rgb").value() == colour;
    }

    // A fill's id is its position among the fill elements. The first request for a mark searches
    // the part and appends a fill if none fits; the result is remembered for later requests.
    int fill_id(Mark mark) {
        // The mark's numeric value is the index, so it must stay below the array's size of 2.
        auto& id = fill_ids_[static_cast<int>(mark)];
        if (id)
            return *id;
        int index = 0;
        for (pugi::xml_node fill : fills_.children()) {
            if (!is(fill, "fill"))
                continue;
            if (is_mark_fill(fill, mark))
                return *(id = index);
            ++index;
        }
        // New elements carry the prefix of their parent, so they land in the same namespace as the
        // fills around them.
        const std::string prefix = xml::prefix_of(fills_);
        pugi::xml_node pattern = fills_.append_child((prefix + "fill").c_str())
                                     .append_child((prefix + "patternFill").c_str());
        pattern.append_attribute("patternType") = "solid";
        pattern.append_child((prefix + "fgColor").c_str()).append_attribute("rgb") =
            mark_colour(mark);
        pattern.append_child((prefix + "bgColor").c_str()).append_attribute("rgb") =
            mark_colour(mark);
        // The increment here must come before the id is taken below: 2 fills become 3, and the new
        // one has id 2.
        set_attribute(fills_, "count", std::to_string(++fill_count_));
        return *(id = fill_count_ - 1);
    }

    pugi::xml_node fills_;
    pugi::xml_node formats_;
    int fill_count_ = 0;
    std::vector<pugi::xml_node> formats_by_index_;
    std::unordered_map<std::string, int> formats_by_print_; // the first format of each print
    std::array<std::optional<int>, 2> fill_ids_;
    // Original format index and mark, to the index of the marked format.
    std::map<std::pair<int, Mark>, int> clones_;
};

// The rows and cells of one sheet part, found by number and created in order when missing.
class SheetCells {
  public:
    explicit SheetCells(pugi::xml_node worksheet)
        : worksheet_(worksheet), data_(child(worksheet, "sheetData")),
          prefix_(xml::prefix_of(worksheet)) {
        if (!data_)
            throw WorkbookError("Damaged workbook: the active sheet has no cell data");
        int number = 0;
        for (pugi::xml_node row : data_.children()) {
            if (!is(row, "row"))
                continue;
            // Checked before the insertion, so the limit holds for the table as it grows.
            if (static_cast<int>(rows_.size()) >= max_sheet_rows)
                throw WorkbookError("The sheet has more than 1,000,000 rows");
            // A row without a usable number follows the one before it: after row 5 it is row 6. If
            // two rows state the same number, the first one is kept in the table.
            const int stated = row.attribute("r").as_int(0);
            number = stated > 0 ? stated : number + 1;
            rows_.emplace(number, row);
        }
    }

    // Returns the cell at this position, creating its row and itself if needed. The spans and the
    // dimension are widened in either case.
    pugi::xml_node cell(int row_number, int column) {
        pugi::xml_node row = row_node(row_number);
        widen_spans(row, column);
        extend_dimension(row_number, column);
        int at = 0;
        for (pugi::xml_node cell : row.children()) {
            if (!is(cell, "c"))
                continue;
            // A cell without a readable reference sits one column after its predecessor, counting
            // from 1.
            const int stated = xml::cell_position(cell.attribute("r").value()).first;
            at = stated > 0 ? stated : at + 1;
            if (at == column)
                return cell;
            // Cells stand in column order, so the first one beyond the wanted column marks the
            // place: with A and C present, B goes in before C.
            if (at > column)
                return new_cell(row.insert_child_before((prefix_ + "c").c_str(), cell), row_number,
                                column);
        }
        return new_cell(row.append_child((prefix_ + "c").c_str()), row_number, column);
    }

  private:
    pugi::xml_node row_node(int number) {
        // Finds the row itself or the next higher one, before which a new row must go to keep the
        // rows ascending; with none higher it goes last.
        const auto next = rows_.lower_bound(number);
        if (next != rows_.end() && next->first == number)
            return next->second;
        const std::string name = prefix_ + "row";
        pugi::xml_node row = next == rows_.end()
                                 ? data_.append_child(name.c_str())
                                 : data_.insert_child_before(name.c_str(), next->second);
        // The number is always written, since a row without one would be numbered by its position.
        row.append_attribute("r") = number;
        rows_.emplace_hint(next, number, row);
        return row;
    }

    static pugi::xml_node new_cell(pugi::xml_node cell, int row, int column) {
        cell.append_attribute("r") = xml::cell_reference(column, row).c_str();
        return cell;
    }

    // Widens a row's stated column range to take in the column: "1:3" with column 5 becomes "1:5".
    // Rows with no range, or one that does not parse, are left as they are.
    static void widen_spans(pugi::xml_node row, int column) {
        pugi::xml_attribute spans = row.attribute("spans");
        int first = 0;
        int last = 0;
        if (!spans || std::sscanf(spans.value(), "%d:%d", &first, &last) != 2)
            return;
        spans.set_value(
            (std::to_string(std::min(first, column)) + ":" + std::to_string(std::max(last, column)))
                .c_str());
    }

    // Grows the sheet's stated used range to take in the cell: "A1:C3" with row 5, column 4
    // becomes "A1:D5". A single reference such as "B2" serves as both corners.
    void extend_dimension(int row, int column) {
        pugi::xml_attribute reference = child(worksheet_, "dimension").attribute("ref");
        if (!reference)
            return;
        const std::string text = reference.value();
        const auto colon = text.find(':');
        auto [first_column, first_row] = xml::cell_position(text.substr(0, colon).c_str());
        auto [last_column, last_row] = colon == std::string::npos
                                           ? std::pair(first_column, first_row)
                                           : xml::cell_position(text.substr(colon + 1).c_str());
        // An unreadable first corner gives no range to grow, so the text stays as it was.
        if (first_column == 0 || first_row == 0)
            return;
        const std::string widened =
            xml::cell_reference(std::min(first_column, column), std::min(first_row, row)) + ":" +
            xml::cell_reference(std::max(last_column, column), std::max(last_row, row));
        if (widened != text)
            reference.set_value(widened.c_str());
    }

    pugi::xml_node worksheet_;
    pugi::xml_node data_;
    std::string prefix_;
    std::map<int, pugi::xml_node> rows_;
};

// Sets the cell's format index, adding the attribute right after the reference, or first when the
// cell has none.
void set_style(pugi::xml_node cell, int format) {
    pugi::xml_attribute style = cell.attribute("s");
    if (!style) {
        const pugi::xml_attribute reference = cell.attribute("r");
        style =
            reference ? cell.insert_attribute_after("s", reference) : cell.prepend_attribute("s");
    }
    style.set_value(format);
}

} // namespace

// Held by pointer so that moving a WorkbookMarks leaves the documents where they are; cells and
// formats keep handles into them.
struct WorkbookMarks::State {
    QString path;
    Package package;
    std::string sheet_part;
    std::string styles_part;
    pugi::xml_document sheet;
    pugi::xml_document styles;
    // Both are optional because they can be built only once the documents above are parsed.
    std::optional<SheetCells> cells;
    std::optional<CellFormats> formats;
    bool marked = false;
};

WorkbookMarks::WorkbookMarks(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defaulted here rather than in the class, because unique_ptr needs the complete State to destroy
// it.
WorkbookMarks::WorkbookMarks(WorkbookMarks&&) noexcept = default;
WorkbookMarks& WorkbookMarks::operator=(WorkbookMarks&&) noexcept = default;
WorkbookMarks::~WorkbookMarks() = default;

WorkbookMarks WorkbookMarks::load(const QString& path) {
    return load(Package::open(path), path);
}

WorkbookMarks WorkbookMarks::load(Package package, const QString& path) {
    // The structure must be read before the package is moved into the state below.
    const Structure structure = read_structure(package);
    if (structure.styles_part.empty())
        throw WorkbookError("The workbook has no styles part");
    auto state = std::unique_ptr<State>(
        new State{.path = path,
                  .package = std::move(package),
                  .sheet_part = structure.sheet_parts[structure.active_sheet],
                  .styles_part = structure.styles_part,
                  .sheet = {},
                  .styles = {},
                  .cells = {},
                  .formats = {},
                  .marked = false});
    // Texts stay as written, references included, so that they are written back unchanged.
    parse_part_undecoded(state->sheet, state->package.part(state->sheet_part), state->sheet_part);
    parse_part_undecoded(state->styles, state->package.part(state->styles_part),
                         state->styles_part);
    // These look up their nodes at once and throw WorkbookError when the needed elements are
    // absent, so a damaged workbook fails on loading, not on the first mark.
    state->cells.emplace(child(state->sheet, "worksheet"));
    state->formats.emplace(child(state->styles, "styleSheet"));
    return WorkbookMarks(std::move(state));
}

void WorkbookMarks::fill(int row, int column, Mark mark) {
    pugi::xml_node cell = state_->cells->cell(row, column);
    // A cell without a style attribute, a new one included, counts as format 0. Marking a cell
    // again starts from its already marked format, of which only the fill is replaced.
    set_style(cell, state_->formats->marked(cell.attribute("s").as_int(0), mark));
    state_->marked = true;
}

void WorkbookMarks::save() const {
    std::map<std::string, std::string> changed;
    // Both parts go together, as the sheet's new style indexes refer to formats added to the
    // styles part. Without a mark the map stays empty.
    if (state_->marked)
        changed = {{state_->sheet_part, serialised(state_->sheet)},
                   {state_->styles_part, serialised(state_->styles)}};
    state_->package.save_with(state_->path, changed);
}

} // namespace platform::workbook
