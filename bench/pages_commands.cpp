#include "app/whole_number.h"
#include "bench/driver_commands.h"
#include "pages/merge_files.h"
#include "pages/page_deletion.h"
#include "pages/page_keeping.h"
#include "pages/page_replacement.h"
#include "pages/replacement_mapping.h"
#include "platform/pdf_document.h"

#include <QString>
#include <QStringList>
#include <climits>

namespace driver {

namespace {

QString path_argument(const std::string& text) {
    return QString::fromLocal8Bit(text);
}

// "-" stands for an entry left empty.
QString entry_argument(const Arguments& arguments, size_t at) {
    if (at >= arguments.size() || arguments[at] == "-")
        return {};
    return QString::fromLocal8Bit(arguments[at]);
}

void merge(const Arguments& arguments) {
    QStringList inputs;
    for (size_t i = 1; i < arguments.size(); ++i)
        inputs.append(path_argument(arguments[i]));
    pages::merge_files(inputs, path_argument(arguments[0]));
}

void delete_pages(const Arguments& arguments) {
    if (arguments.size() % 2 != 0)
        throw std::runtime_error("Each From page needs its To page");
    if (entry_argument(arguments, 2).isEmpty() && entry_argument(arguments, 3).isEmpty())
        throw std::runtime_error("Please Enter proper Start and End Page");
    auto source = platform::pdf::Document::open(path_argument(arguments[0]));
    const pages::DeletionRanges ranges{{pages::range_bound(entry_argument(arguments, 2)),
                                        pages::range_bound(entry_argument(arguments, 3))},
                                       {pages::range_bound(entry_argument(arguments, 4)),
                                        pages::range_bound(entry_argument(arguments, 5))},
                                       {pages::range_bound(entry_argument(arguments, 6)),
                                        pages::range_bound(entry_argument(arguments, 7))}};
    pages::write_kept_pages(source, ranges, path_argument(arguments[1]));
}

// Rewrites BASE in place as the Replace Pages tab does, with To filled from the other three.
void replace(const Arguments& arguments) {
    const QString base_path = path_argument(arguments[0]);
    pages::ReplaceNumbers numbers;
    numbers.start = app::whole_number(path_argument(arguments[1]));
    numbers.end = app::whole_number(path_argument(arguments[2]));
    numbers.from = app::whole_number(path_argument(arguments[4]));
    numbers.to = pages::filled_to_page(numbers.start, numbers.end, numbers.from);
    auto base = platform::pdf::Document::open(base_path);
    const int base_count = base.page_count();
    auto replacement = platform::pdf::Document::open(path_argument(arguments[3]));
    const int replacement_count = replacement.page_count();
    if (pages::first_invalid_field(numbers, base_count, replacement_count))
        throw std::runtime_error("Invalid Page Number");
    pages::apply_replacement(base, replacement,
                             pages::replacement_mapping(numbers, base_count, replacement_count));
    pages::write_in_place(base, base_path);
}

} // namespace

std::vector<Command> pages_commands() {
    return {
        {"merge", "OUT IN...", 2, INT_MAX, merge},
        {"delete", "IN OUT F1 T1 [F2 T2 [F3 T3]]   (\"-\" for an empty entry)", 4, 8, delete_pages},
        {"replace", "BASE START END REPL FROM   (BASE is rewritten in place)", 5, 5, replace},
    };
}

} // namespace driver
