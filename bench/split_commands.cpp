#include "bench/driver_commands.h"
#include "split/reduce_size_job.h"
#include "split/split_pdf_job.h"

#include <QString>
#include <iostream>
#include <stdexcept>

namespace driver {

namespace {

// "-" stands for an empty entry.
QString entry_argument(const std::string& text) {
    return text == "-" ? QString() : argument_text(text);
}

// split IN K, or split IN --ranges F1 T1 [F2 T2 [F3 T3]]: outputs beside IN as the tab names
// them. Count mode prints V, range mode the path of each file written.
void split_pdf(const Arguments& arguments) {
    split::split_pdf::SplitInputs inputs;
    inputs.source = argument_text(arguments[0]);
    if (arguments[1] != "--ranges") {
        if (arguments.size() != 2)
            throw std::invalid_argument("count mode takes IN K");
        inputs.parts = argument_text(arguments[1]);
        finish(split::split_pdf::split_pdf(inputs, {}));
        return;
    }
    const Arguments entries(arguments.begin() + 2, arguments.end());
    if (entries.size() % 2 != 0 || entries.size() > 6)
        throw std::invalid_argument("--ranges takes one to three pairs F T");
    QString* const fields[] = {&inputs.set1_from, &inputs.set1_to,   &inputs.set2_from,
                               &inputs.set2_to,   &inputs.set3_from, &inputs.set3_to};
    for (size_t i = 0; i < entries.size(); ++i)
        *fields[i] = entry_argument(entries[i]);
    const auto outcome = finish(split::split_pdf::split_pdf(inputs, {}));
    for (const QString& path : outcome.files_written)
        std::cout << path.toLocal8Bit().constData() << std::endl;
}

void reduce(const Arguments& arguments) {
    finish(split::reduce_size::reduce_size(
        {argument_text(arguments[0]), argument_text(arguments[1])}, {}));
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
