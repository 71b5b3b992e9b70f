/*
 * Turns loose line segments into the rules a page shows. Segments are parted by direction, sorted
 * by their position across, gathered into clusters of nearly equal position, and joined along the
 * line within a cluster. Both directions go through the same code, since a Rule holds a position
 * and an extent whichever way it runs.
 */
#include "tables/engine/rulings.h"
#include "tables/engine/settings.h"

#include <algorithm>

namespace tables::engine {

namespace {

// Rules on (nearly) one line are joined where they overlap or nearly touch.
void join_along(std::vector<Rule>& cluster, const Settings& settings, std::vector<Rule>& out) {
    std::sort(cluster.begin(), cluster.end(),
              [](const Rule& a, const Rule& b) { return a.from < b.from; });
    double sum = 0, weight = 0;
    for (const Rule& rule : cluster) {
        // The position is a mean weighted by length, so a long rule outweighs a stub. The added 1
        // keeps the weight above zero for pieces without length: 99 points at 10 and 0 points at
        // 11 give 1011 / 101, about 10.01.
        sum += rule.at * (rule.to - rule.from + 1);
        weight += rule.to - rule.from + 1;
    }
    const double at = sum / weight;
    Rule current{at, cluster.front().from, cluster.front().to};
    for (const Rule& rule : cluster) {
        if (rule.from <= current.to + settings.join_gap) {
            // A piece may lie inside an earlier, longer one, so the end must not move back.
            current.to = std::max(current.to, rule.to);
        } else {
            out.push_back(current);
            current = {at, rule.from, rule.to};
        }
    }
    out.push_back(current);
}

std::vector<Rule> snap_and_join(std::vector<Rule> rules, const Settings& settings) {
    std::sort(rules.begin(), rules.end(), [](const Rule& a, const Rule& b) { return a.at < b.at; });
    std::vector<Rule> out;
    std::vector<Rule> cluster;
    for (const Rule& rule : rules) {
        // Compared with the last rule added, not the first: positions 0, 1.5 and 3 form one
        // cluster at a snap of 2.
        if (!cluster.empty() && rule.at - cluster.back().at > settings.snap_across) {
            join_along(cluster, settings, out);
            cluster.clear();
        }
        cluster.push_back(rule);
    }
    if (!cluster.empty())
        join_along(cluster, settings, out);
    // Tested after joining, so that short dashes survive as the long rule they make up.
    std::erase_if(out,
                  [&](const Rule& rule) { return rule.to - rule.from < settings.shortest_rule; });
    return out;
}

} // namespace

Rulings merge_rulings(const std::vector<platform::page_content::Segment>& segments,
                      const Settings& settings) {
    std::vector<Rule> horizontal, vertical;
    for (const auto& segment : segments) {
        if (segment.horizontal())
            horizontal.push_back({segment.y0, segment.x0, segment.x1});
        else
            vertical.push_back({segment.x0, segment.y0, segment.y1});
    }
    return {snap_and_join(std::move(horizontal), settings),
            snap_and_join(std::move(vertical), settings)};
}

} // namespace tables::engine
