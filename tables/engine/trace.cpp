/*
 * Appends pass records to a trace, or does nothing when the trace is null.
 */
#include "tables/engine/trace.h"

namespace tables::engine {

PassRecord* record_pass(Trace* trace, std::string name,
                        std::vector<std::pair<std::string, double>> produced) {
    if (trace == nullptr)
        return nullptr;
    trace->passes.push_back({std::move(name), std::move(produced), {}});
    // Points into the vector, so use it before the next record is added, which may move the
    // elements.
    return &trace->passes.back();
}

void record_drop(Trace* trace, std::string name, std::string what, std::string why) {
    if (PassRecord* pass = record_pass(trace, std::move(name)))
        pass->dropped.emplace_back(std::move(what), std::move(why));
}

} // namespace tables::engine
