#include "app/whole_number.h"
#include "bench/driver_commands.h"
#include "platform/pdf_document.h"
#include "split/reduction.h"
#include "split/split_run.h"

#include <QString>
#include <array>
#include <iostream>
#include <stdexcept>

namespace driver {

namespace {

QString path_argument(const std::string& text) {
    return QString::fromLocal8Bit(text);
}

// "-" stands for an empty entry.
QString entry_argument(const std::string& text) {
    return text == "-" ? QString() : QString::fromLocal8Bit(text);
}

void run_range_mode(split::Source& source, const Arguments& entries) {
    if (entries.size() % 2 != 0 || entries.size() > 6)
        throw std::invalid_argument("--ranges takes one to three pairs F T");
    std::array<split::RangeEntries, 3> sets;
    for (size_t i = 0; i < entries.size(); ++i) {
        auto& set = sets[i / 2];
        (i % 2 == 0 ? set.from : set.to) = entry_argument(entries[i]);
    }
    if (sets[0].from.isEmpty() && sets[0].to.isEmpty())
        throw std::runtime_error("Please Enter proper Start and End Page");
    const bool completed = split::split_by_ranges(source, sets, [](int, const QString& path) {
        std::cout << path.toLocal8Bit().constData() << std::endl;
    });
    if (!completed)
        throw std::runtime_error("Invalid Page Numbers");
}

// split IN K, or split IN --ranges F1 T1 [F2 T2 [F3 T3]]: outputs beside IN as the tab names
// them. Count mode prints V, range mode the path of each file written.
void split_pdf(const Arguments& arguments) {
    auto source = split::Source::open(path_argument(arguments[0]));
    if (arguments[1] == "--ranges") {
        run_range_mode(source, {arguments.begin() + 2, arguments.end()});
        return;
    }
    if (arguments.size() != 2)
        throw std::invalid_argument("count mode takes IN K");
    const std::int64_t part_count = app::whole_number(QString::fromLocal8Bit(arguments[1]));
    split::split_by_count(source, part_count,
                          [](std::int64_t value) { std::cout << value << std::endl; });
}

void reduce(const Arguments& arguments) {
    auto document = platform::pdf::Document::open(path_argument(arguments[0]));
    split::compress_page_contents(document);
    split::write_reduced(document, path_argument(arguments[1]));
}

} // namespace

std::vector<Command> split_commands() {
    return {
        {"split", "IN K | IN --ranges F1 T1 [F2 T2 [F3 T3]]   (- for an empty entry)", 2, 8,
         split_pdf},
        {"reduce", "IN OUT", 2, 2, reduce},
    };
}

} // namespace driver
