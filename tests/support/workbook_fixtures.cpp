/*
 * Writes small spreadsheets with libxlsxwriter, adds or swaps raw package parts with libzip, and
 * reads saved workbooks back through pugixml. The functions that inspect a cell share one path:
 * the package is unpacked into a map of part name to bytes, the sheet and style parts are parsed,
 * and the cell's style index is followed to its format record. Nothing is cached between calls, so
 * each inspection sees the file as it is on disk at that moment. Failures reported by the
 * libraries are turned into exceptions where they are checked.
 */
#include "tests/support/workbook_fixtures.h"

#include <QFile>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <xlsxwriter.h>
#include <zip.h>

namespace fixtures {

namespace {

void check(lxw_error error) {
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(lxw_strerror(error));
}

// The workbook owns these formats and frees them when it is closed, so the pointers must not be
// used after that.
struct Formats {
    lxw_format* date;
    lxw_format* yellow;
    lxw_format* yellow_date;
};

// A cell takes a single format, so a yellow date needs its own one combining the fill with the
// number format.
Formats make_formats(lxw_workbook* workbook) {
    Formats formats{workbook_add_format(workbook), workbook_add_format(workbook),
                    workbook_add_format(workbook)};
    format_set_num_format(formats.date, "yyyy-mm-dd");
    for (lxw_format* yellow : {formats.yellow, formats.yellow_date}) {
        format_set_bold(yellow);
        format_set_pattern(yellow, LXW_PATTERN_SOLID);
        format_set_bg_color(yellow, LXW_COLOR_YELLOW);
    }
    format_set_num_format(formats.yellow_date, "yyyy-mm-dd");
    return formats;
}

// A date is stored as a plain serial number and shows as a date only through its format, hence the
// separate parameter. A value matching none of the tested types counts as empty: it is written
// only when it has a format to carry, otherwise the cell is absent from the sheet.
void write_cell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const CellValue& value,
                lxw_format* plain, lxw_format* date_format) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        check(worksheet_write_string(sheet, row, column, text->c_str(), plain));
    } else if (const auto* number = std::get_if<double>(&value)) {
        check(worksheet_write_number(sheet, row, column, *number, plain));
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        check(worksheet_write_boolean(sheet, row, column, *flag, plain));
    } else if (const auto* date = std::get_if<Date>(&value)) {
        lxw_datetime when{date->year, date->month, date->day, 0, 0, 0};
        check(worksheet_write_datetime(sheet, row, column, &when, date_format));
    } else if (const auto* formula = std::get_if<Formula>(&value)) {
        // libxlsxwriter does not calculate formulas, so the result to be stored beside the formula
        // comes from the fixture.
        check(worksheet_write_formula_num(sheet, row, column, formula->formula.c_str(), plain,
                                          formula->result));
    } else if (plain != nullptr) {
        check(worksheet_write_blank(sheet, row, column, plain));
    }
}

// Rows go top to bottom, which constant-memory mode requires because a finished row is flushed
// once a later one starts. Indexes are zero-based, so rows[0][0] lands in A1.
void write_sheet(lxw_worksheet* sheet, const SheetFixture& fixture, const Formats& formats) {
    for (std::size_t r = 0; r < fixture.rows.size(); ++r) {
        const auto& cells = fixture.rows[r];
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const bool yellow = c == 0 && fixture.yellow_column_a;
            write_cell(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), cells[c],
                       yellow ? formats.yellow : nullptr,
                       yellow ? formats.yellow_date : formats.date);
        }
    }
}

void add_chart(lxw_workbook* workbook, lxw_worksheet* sheet, const std::string& sheet_name) {
    lxw_chart* chart = workbook_add_chart(workbook, LXW_CHART_COLUMN);
    // The quotes let the sheet name contain spaces. The series covers three cells, B2 to B4,
    // leaving the header row out.
    chart_add_series(chart, nullptr, ("='" + sheet_name + "'!$B$2:$B$4").c_str());
    check(worksheet_insert_chart(sheet, 1, 5, chart));
}

// Discarding closes the archive without writing anything back, which suits an archive opened only
// for reading.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

pugi::xml_node find_cell(const pugi::xml_document& sheet, const std::string& reference) {
    return sheet.select_node(("//c[@r='" + reference + "']").c_str()).node();
}

// Counts from zero, matching the indexes used in the styles part. An index past the end, or an
// empty parent, gives an empty node.
pugi::xml_node nth_child(const pugi::xml_node& parent, int index) {
    int at = 0;
    for (pugi::xml_node node : parent.children())
        if (at++ == index)
            return node;
    return {};
}

// The two nodes are handles into the documents stored beside them, so they are valid only while
// this object lives. That is why callers create it and have it filled by reference.
struct CellLookup {
    pugi::xml_document sheet;
    pugi::xml_document styles;
    pugi::xml_node cell;
    pugi::xml_node format;
};

// A part name absent from the package makes at() throw. An absent cell does not: its node stays
// empty and the style falls back to 0, so the format is the first record.
void look_up(CellLookup& lookup, const QString& path, const std::string& sheet_part,
             const std::string& cell) {
    const auto parts = workbook_parts(path);
    lookup.sheet.load_string(parts.at(sheet_part).c_str());
    lookup.styles.load_string(parts.at("xl/styles.xml").c_str());
    lookup.cell = find_cell(lookup.sheet, cell);
    // The "s" attribute is a position in cellXfs: s="2" selects the third record, and a cell
    // without it uses the first.
    const int style = lookup.cell.attribute("s").as_int(0);
    lookup.format = nth_child(lookup.styles.child("styleSheet").child("cellXfs"), style);
}

} // namespace

void write_workbook(const QString& path, const WorkbookOptions& options) {
    lxw_workbook_options workbook_options{};
    // In constant-memory mode strings are written inside the sheet's own XML instead of the shared
    // string table.
    workbook_options.constant_memory = options.inline_strings ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* workbook =
        workbook_new_opt(QFile::encodeName(path).constData(), &workbook_options);
    if (workbook == nullptr)
        throw std::runtime_error("cannot create workbook");
    const Formats formats = make_formats(workbook);
    // Tabs follow creation order, so the chart sheet is added before any worksheet. Its chart
    // waits until the first worksheet exists, since the series refers to that sheet by name.
    lxw_chartsheet* chart_sheet =
        options.chart_sheet_first ? workbook_add_chartsheet(workbook, "Chart") : nullptr;
    for (std::size_t i = 0; i < options.sheets.size(); ++i) {
        const SheetFixture& fixture = options.sheets[i];
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, fixture.name.c_str());
        write_sheet(sheet, fixture, formats);
        if (i == 0 && options.comment)
            check(worksheet_write_comment(sheet, 0, 2, "Kept through the save"));
        if (i == 0 && options.chart)
            add_chart(workbook, sheet, fixture.name);
        // The index counts worksheets only; a leading chart sheet does not shift it.
        if (i == options.active_sheet)
            worksheet_activate(sheet);
        if (i == 0 && chart_sheet) {
            lxw_chart* chart = workbook_add_chart(workbook, LXW_CHART_COLUMN);
            chart_add_series(chart, nullptr, ("='" + fixture.name + "'!$B$2:$B$4").c_str());
            check(chartsheet_set_chart(chart_sheet, chart));
        }
    }
    // Closing is what assembles the file and frees the workbook, so errors in saving surface here.
    check(workbook_close(workbook));
}

// The two paths must differ, because the target is deleted first; QFile::copy refuses to overwrite
// an existing file.
void write_with_part(const QString& from, const QString& to, const std::string& name,
                     const std::string& bytes) {
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw std::runtime_error("cannot copy the workbook");
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(to).constData(), 0, &error);
    if (archive == nullptr)
        throw std::runtime_error("cannot open the copied workbook");
    // The final 0 leaves ownership with the caller. libzip reads the buffer only during zip_close,
    // so bytes must stay unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    // The overwrite flag replaces an entry of the same name, and a new name is simply added.
    if (zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) < 0 ||
        zip_close(archive) != 0)
        throw std::runtime_error("cannot replace the part " + name);
}

std::vector<QString> row_texts(const platform::workbook::Row& row) {
    std::vector<QString> texts;
    for (std::size_t column = 0; column < row.width(); ++column)
        texts.push_back(row.text(column));
    return texts;
}

void write_batch_workbook(const QString& path,
                          const std::vector<std::pair<std::string, std::string>>& rows) {
    // The explicit std::string selects the text alternative; a bare literal is a pointer, which
    // could also convert to bool.
    SheetFixture sheet{.name = "Files", .rows = {{std::string("File"), std::string("Password")}}};
    for (const auto& [name, password] : rows)
        sheet.rows.push_back({name, password});
    write_workbook(path, {.sheets = {sheet}});
}

// Starts from an empty archive even if the file exists and adds the parts in the order given. A
// repeated name is an error, as no overwrite flag is passed.
void write_package(const QString& path,
                   const std::vector<std::pair<std::string, std::string>>& parts) {
    int error = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr)
        throw std::runtime_error("cannot create the package");
    for (const auto& [name, bytes] : parts) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (source == nullptr || zip_file_add(archive, name.c_str(), source, 0) < 0) {
            // The archive takes over a source only when adding succeeds, so after a failure it
            // must be freed here. Freeing null does nothing.
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add the part " + name);
        }
    }
    if (zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open, so it still has to be discarded.
        zip_discard(archive);
        throw std::runtime_error("cannot write the package");
    }
}

std::map<std::string, std::string> workbook_parts(const QString& path) {
    int error = 0;
    std::unique_ptr<zip_t, ZipCloser> archive(
        zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error));
    if (!archive)
        throw std::runtime_error("not a zip archive");
    std::map<std::string, std::string> parts;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive.get(), i, 0, &stat);
        std::string bytes(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(archive.get(), i, 0);
        const zip_int64_t read = zip_fread(file, bytes.data(), bytes.size());
        zip_fclose(file);
        // This catches both a short read and the -1 that signals a read error.
        if (read != static_cast<zip_int64_t>(bytes.size()))
            throw std::runtime_error("damaged part");
        parts[stat.name] = bytes;
    }
    return parts;
}

// Follows the cell's format record to its fillId, then to that position in the fills list.
// Attributes that are not there come back as empty strings.
CellFill cell_fill(const QString& path, const std::string& sheet_part, const std::string& cell) {
    CellLookup lookup;
    look_up(lookup, path, sheet_part, cell);
    // Without this check an absent cell would report the fill of format record 0.
    if (!lookup.cell)
        return {};
    const int fill_id = lookup.format.attribute("fillId").as_int(0);
    const pugi::xml_node pattern =
        nth_child(lookup.styles.child("styleSheet").child("fills"), fill_id).child("patternFill");
    return {pattern.attribute("patternType").value(),
            pattern.child("fgColor").attribute("rgb").value(),
            pattern.child("bgColor").attribute("rgb").value()};
}

// Dropping the two fill attributes lets cells that differ only in fill compare equal. Fonts,
// borders and number formats stay as index numbers, so comparing across files also depends on
// those tables keeping their order.
std::map<std::string, std::string> cell_format_without_fill(const QString& path,
                                                            const std::string& sheet_part,
                                                            const std::string& cell) {
    CellLookup lookup;
    look_up(lookup, path, sheet_part, cell);
    std::map<std::string, std::string> format;
    for (pugi::xml_attribute attribute : lookup.format.attributes())
        format[attribute.name()] = attribute.value();
    format.erase("fillId");
    format.erase("applyFill");
    std::ostringstream children;
    for (pugi::xml_node node : lookup.format.children())
        node.print(children, "", pugi::format_raw);
    format["children"] = children.str();
    return format;
}

// Joins the type attribute and the raw child XML with a bar: a plain number 12 gives "|<v>12</v>"
// and an absent cell gives "|". For a shared string the value is its table index, not the text.
std::string cell_value(const QString& path, const std::string& sheet_part,
                       const std::string& cell) {
    CellLookup lookup;
    look_up(lookup, path, sheet_part, cell);
    std::ostringstream value;
    value << lookup.cell.attribute("t").value() << "|";
    for (pugi::xml_node node : lookup.cell.children())
        node.print(value, "", pugi::format_raw);
    return value.str();
}

} // namespace fixtures
