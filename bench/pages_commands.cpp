#include "app/whole_number.h"
#include "bench/driver_commands.h"
#include "pages/delete_pages_job.h"
#include "pages/merge_job.h"
#include "pages/replace_pages_job.h"
#include "pages/replacement_mapping.h"

#include <QString>
#include <QStringList>
#include <climits>

namespace driver {

namespace {

// "-" stands for an entry left empty.
QString entry_argument(const Arguments& arguments, size_t at) {
    if (at >= arguments.size() || arguments[at] == "-")
        return {};
    return argument_text(arguments[at]);
}

void merge(const Arguments& arguments) {
    QStringList inputs;
    for (size_t i = 1; i < arguments.size(); ++i)
        inputs.append(argument_text(arguments[i]));
    finish(pages::merge::merge_listed_files({inputs, argument_text(arguments[0])}, {}));
}

void delete_pages(const Arguments& arguments) {
    if (arguments.size() % 2 != 0)
        throw std::runtime_error("Each From page needs its To page");
    finish(pages::delete_pages::delete_pages(
        {argument_text(arguments[0]), entry_argument(arguments, 2), entry_argument(arguments, 3),
         entry_argument(arguments, 4), entry_argument(arguments, 5), entry_argument(arguments, 6),
         entry_argument(arguments, 7), argument_text(arguments[1])},
        {}));
}

// To as the tab fills it when the focus enters it; empty when a number is not whole.
QString filled_to(const QString& start, const QString& end, const QString& from) {
    const auto start_page = app::to_whole_number(start);
    const auto end_page = app::to_whole_number(end);
    const auto from_page = app::to_whole_number(from);
    if (!start_page || !end_page || !from_page)
        return {};
    return QString::number(pages::filled_to_page(*start_page, *end_page, *from_page));
}

// Rewrites BASE in place as the Replace Pages tab does, with To filled from the other three;
// no untouched copy is kept.
void replace(const Arguments& arguments) {
    const QString start = argument_text(arguments[1]);
    const QString end = argument_text(arguments[2]);
    const QString from = argument_text(arguments[4]);
    finish(pages::replace_pages::replace_pages({argument_text(arguments[0]),
                                                argument_text(arguments[3]), start, end, from,
                                                filled_to(start, end, from), false},
                                               {}));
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
