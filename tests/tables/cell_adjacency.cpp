/*
 * Scores found tables against expected ones by the neighbouring cells they share. Each table list
 * is reduced to a count per relation, a relation being two cell texts and a direction, and the two
 * counts are then matched. Position plays no part in the match, so a shifted table still scores
 * where its neighbours agree.
 */
#include "tests/tables/cell_adjacency.h"

#include <map>
#include <string>
#include <tuple>

namespace tables_test {

namespace {

using tables::engine::Table;
using Relation = std::tuple<std::string, std::string, char>;

std::string normalised(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (blank) {
            // White space is written only after a character and never twice running, so leading
            // blanks vanish and at most one trailing blank is left to remove: " a \n b " becomes
            // "a b".
            if (!out.empty() && out.back() != ' ')
                out += ' ';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

std::string text_at(const Table& table, std::size_t r, std::size_t c) {
    // Rows may differ in length, so a column missing from a lower row counts as empty, as does a
    // cell without a value.
    if (r >= table.size() || c >= table[r].size() || !table[r][c])
        return {};
    return normalised(*table[r][c]);
}

std::map<Relation, std::size_t> relations(const std::vector<Table>& tables) {
    std::map<Relation, std::size_t> out;
    for (const Table& table : tables) {
        for (std::size_t r = 0; r < table.size(); ++r) {
            for (std::size_t c = 0; c < table[r].size(); ++c) {
                const std::string here = text_at(table, r, c);
                if (here.empty())
                    continue;
                for (std::size_t k = c + 1; k < table[r].size(); ++k) {
                    // Empty cells are stepped over: in "A", "", "B" the cell A is paired with B.
                    // The search ends at the first text, so a cell has at most one relation per
                    // direction.
                    if (const std::string right = text_at(table, r, k); !right.empty()) {
                        ++out[{here, right, 'r'}];
                        break;
                    }
                }
                for (std::size_t k = r + 1; k < table.size(); ++k) {
                    if (const std::string below = text_at(table, k, c); !below.empty()) {
                        ++out[{here, below, 'b'}];
                        break;
                    }
                }
            }
        }
    }
    return out;
}

} // namespace

Adjacency& Adjacency::operator+=(const Adjacency& other) {
    found += other.found;
    expected += other.expected;
    correct += other.correct;
    return *this;
}

Adjacency score(const std::vector<Table>& found, const std::vector<Table>& expected) {
    const auto found_relations = relations(found);
    const auto expected_relations = relations(expected);
    Adjacency result;
    for (const auto& [relation, count] : found_relations)
        result.found += count;
    for (const auto& [relation, count] : expected_relations) {
        result.expected += count;
        // Repeated relations count only as often as both sides have them: found three times and
        // expected twice gives two correct.
        const auto match = found_relations.find(relation);
        if (match != found_relations.end())
            result.correct += std::min(count, match->second);
    }
    return result;
}

} // namespace tables_test
