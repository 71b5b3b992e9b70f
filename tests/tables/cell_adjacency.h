#pragma once

#include "tables/engine/table.h"

#include <vector>

// The ICDAR 2013 cell-adjacency measure: every non-empty cell paired with its nearest
// non-empty neighbour to the right and below; found pairs are compared with expected ones.
namespace tables_test {

struct Adjacency {
    std::size_t found = 0, expected = 0, correct = 0;
    double precision() const { return found ? double(correct) / double(found) : 1.0; }
    double recall() const { return expected ? double(correct) / double(expected) : 1.0; }
    double f1() const {
        const double p = precision(), r = recall();
        return p + r > 0 ? 2 * p * r / (p + r) : 0;
    }
    Adjacency& operator+=(const Adjacency& other);
};

// Cell texts are compared with runs of white space made one blank.
Adjacency score(const std::vector<tables::engine::Table>& found,
                const std::vector<tables::engine::Table>& expected);

} // namespace tables_test
