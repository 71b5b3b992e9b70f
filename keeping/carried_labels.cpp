/*
 * Gathers page labels source by source as index and label pairs, then writes them as one number
 * tree. add() looks pages up in both documents, so they must already be in the output; put_into()
 * comes after the last add().
 */
#include "keeping/carried_labels.h"

#include "keeping/foreign_copy.h"

#include <exception>
#include <qpdf/QPDFPageLabelDocumentHelper.hh>
#include <utility>

namespace keeping {

namespace {

// Runs of pages that follow each other both in the source and in the output.
struct Run {
    long long first_source;
    long long last_source;
    long long first_output;
};

std::vector<Run> runs_of(QPDF& output, QPDF& source, const std::vector<Landing>& landed) {
    std::vector<Run> runs;
    for (const auto& landing : landed) {
        const long long from = source.findPage(landing.source_page.getObjGen());
        const long long to = output.findPage(landing.output_page.getObjGen());
        // Source pages 4, 5, 6 landing at 10, 11, 12 make one run {4, 6, 10}; source page 2
        // landing at 13 starts another.
        if (!runs.empty() && runs.back().last_source + 1 == from &&
            runs.back().first_output + (from - runs.back().first_source) == to) {
            runs.back().last_source = from;
            continue;
        }
        runs.push_back({from, from, to});
    }
    return runs;
}

QPDFObjectHandle decimal_from(long long number) {
    auto label = QPDFObjectHandle::newDictionary();
    label.replaceKey("/S", QPDFObjectHandle::newName("/D"));
    label.replaceKey("/St", QPDFObjectHandle::newInteger(number));
    return label;
}

} // namespace

void OutputPageLabels::add(QPDF& output, QPDF& source, const std::vector<Landing>& landed) {
    const auto runs = runs_of(output, source, landed);
    QPDFPageLabelDocumentHelper labels(source);
    std::vector<QPDFObjectHandle> found;
    bool read = false;
    if (labels.hasPageLabels()) {
        try {
            // Collected apart from numbers_, so a failure halfway leaves no partial labels there.
            for (const auto& run : runs)
                labels.getLabelsForPageRange(run.first_source, run.last_source, run.first_output,
                                             found);
            read = true;
        } catch (const std::exception&) {
            // A label tree that cannot be read leaves the pages numbered as in the output.
            found.clear();
        }
    }
    // A label holds until the next entry, so without these the pages would continue the previous
    // source's numbering. Indexes count from 0: a run at index 3 is numbered from 4.
    if (!read) {
        for (const auto& run : runs) {
            numbers_.push_back(QPDFObjectHandle::newInteger(run.first_output));
            numbers_.push_back(decimal_from(run.first_output + 1));
        }
        return;
    }
    labelled_ = true;
    for (size_t i = 0; i + 1 < found.size(); i += 2) {
        numbers_.push_back(found[i]);
        numbers_.push_back(copy_into(output, source, found[i + 1]));
    }
}

// Without source labels the entries would only repeat the plain numbering 1, 2, 3, so the output
// gets no tree.
void OutputPageLabels::put_into(QPDF& output) const {
    if (!labelled_)
        return;
    auto tree = QPDFObjectHandle::newDictionary();
    tree.replaceKey("/Nums", QPDFObjectHandle::newArray(numbers_));
    output.getRoot().replaceKey("/PageLabels", output.makeIndirectObject(tree));
}

} // namespace keeping
