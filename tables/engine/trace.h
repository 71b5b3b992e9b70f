#pragma once

#include <string>
#include <utility>
#include <vector>

// What the finder did on a page, pass by pass, for reading why a table came out as it did.
namespace tables::engine {

// One pass as it ran: its function's name, what it produced ("rulings": 12, "columns": 4)
// and what it left out, each with the reason.
struct PassRecord {
    std::string name;
    std::vector<std::pair<std::string, double>> produced = {};
    std::vector<std::pair<std::string, std::string>> dropped = {}; // what, why
};

struct Trace {
    std::vector<PassRecord> passes;
};

// The record of a pass that has just run, or null when nobody traces: the finder's passes
// call this unconditionally and fill in what they report only when asked to.
PassRecord* record_pass(Trace* trace, std::string name,
                        std::vector<std::pair<std::string, double>> produced = {});

// Records a pass that left something out, and why.
void record_drop(Trace* trace, std::string name, std::string what, std::string why);

} // namespace tables::engine
