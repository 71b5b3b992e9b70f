/*
 * Measures a document against fixed limits and throws PdfError, through one shared helper, when a
 * limit is passed. The page tree and the object graph are both walked with a vector as the stack,
 * so the measuring itself cannot exhaust the call stack on deep input. Object numbers of indirect
 * objects keep shared or looping references from being walked twice; direct objects are simply
 * followed. A depth or count equal to its limit still passes.
 */
#include "platform/document_limits.h"

#include "platform/pdf_error.h"
#include "platform/progress.h"

#include <QDir>
#include <algorithm>
#include <map>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <set>
#include <string>
#include <vector>

namespace platform::pdf {

namespace {

using Handle = QPDFObjectHandle;

[[noreturn]] void refuse(const std::string& what, int limit, const std::string& unit,
                         const QString& description) {
    throw PdfError(what + " (over " + counted(limit).toStdString() + " " + unit +
                   "): " + QDir::toNativeSeparators(description).toStdString());
}

// The objects a container holds; a stream holds its dictionary.
std::vector<Handle> held(Handle object) {
    if (object.isArray())
        return object.getArrayAsVector();
    // The dictionary is a container too, so a stream adds two levels: itself and its dictionary.
    if (object.isStream())
        return {object.getDict()};
    std::vector<Handle> values;
    if (object.isDictionary())
        for (const auto& [key, value] : object.getDictAsMap())
            values.push_back(value);
    return values;
}

bool is_container(Handle object) {
    return object.isArray() || object.isDictionary() || object.isStream();
}

// A container being measured: what it holds, how far through, the deepest found below it.
struct Level {
    Handle object;
    std::vector<Handle> held;
    std::size_t next = 0;
    int below = 0;
};

// The levels of the deepest chain of containers from `root`, each object met by reference
// measured once; a reference back to an object still being measured (a loop, as /Parent makes)
// adds nothing. Stops counting past `limit`. Walked with a stack of its own, never recursion.
int nesting_depth(Handle root, int limit) {
    // Heights of finished indirect objects, counting the object itself: one that holds no
    // containers has height 1.
    std::map<QPDFObjGen, int> measured;
    // Indirect objects now on the stack, whose heights are not known yet.
    std::set<QPDFObjGen> open;
    std::vector<Level> stack;
    int deepest = 0;
    const auto enter = [&](Handle object) {
        if (object.isIndirect())
            open.insert(object.getObjGen());
        stack.push_back({object, held(object)});
    };
    enter(root);
    while (!stack.empty()) {
        deepest = std::max(deepest, static_cast<int>(stack.size()));
        // Checked before descending further, so the result may be just past `limit` rather than
        // the full depth.
        if (deepest > limit)
            return deepest;
        Level& level = stack.back();
        if (level.next < level.held.size()) {
            // `next` moves on before the child is entered, so the walk resumes at the following
            // child.
            Handle child = level.held[level.next++];
            if (!is_container(child))
                continue;
            if (child.isIndirect()) {
                const QPDFObjGen number = child.getObjGen();
                if (open.contains(number))
                    continue;
                if (const auto found = measured.find(number); found != measured.end()) {
                    level.below = std::max(level.below, found->second);
                    // The known height stands in for a second walk: with 3 levels on the stack and
                    // a height of 4 found, the chain is 7 deep.
                    deepest = std::max(deepest, static_cast<int>(stack.size()) + found->second);
                    continue;
                }
            }
            // The push may reallocate the stack and leave `level` dangling, so the loop starts
            // over and fetches it anew.
            enter(child);
            continue;
        }
        const int height = level.below + 1;
        // From here on, another reference to this object is answered from `measured` instead of
        // being skipped as a loop.
        if (level.object.isIndirect()) {
            measured[level.object.getObjGen()] = height;
            open.erase(level.object.getObjGen());
        }
        stack.pop_back();
        if (!stack.empty())
            stack.back().below = std::max(stack.back().below, height);
    }
    return deepest;
}

} // namespace

void check_page_tree_depth(QPDF& document, const QString& description) {
    // The nodes the library's page list walks: those with /Kids, each once.
    std::set<QPDFObjGen> seen;
    // Each node carries its own depth, the root being 1, so the first node refused is one at
    // 1,001.
    std::vector<std::pair<Handle, int>> nodes{{document.getRoot().getKey("/Pages"), 1}};
    while (!nodes.empty()) {
        auto [node, depth] = nodes.back();
        nodes.pop_back();
        if (depth > deepest_page_tree)
            refuse("the page tree is nested too deeply", deepest_page_tree, "levels", description);
        // A node reached a second time is dropped here, which also ends loops through /Kids.
        if (!node.isDictionary() || (node.isIndirect() && !seen.insert(node.getObjGen()).second))
            continue;
        Handle kids = node.getKey("/Kids");
        // Kids without /Kids of their own are not queued, so plain pages add no level.
        for (int k = 0; k < kids.getArrayNItems(); ++k)
            if (Handle kid = kids.getArrayItem(k); kid.isDictionary() && kid.hasKey("/Kids"))
                nodes.emplace_back(kid, depth + 1);
    }
}

void check_nesting_depth(QPDF& document, const QString& description) {
    if (nesting_depth(document.getTrailer(), deepest_nesting) > deepest_nesting)
        refuse("the document's objects are nested too deeply", deepest_nesting, "levels",
               description);
}

void check_annotation_counts(const std::vector<QPDFPageObjectHelper>& pages,
                             const QString& description) {
    // The first page over the limit ends the check; k = 2 is reported as page 3.
    for (std::size_t k = 0; k < pages.size(); ++k)
        if (Handle page = pages[k].getObjectHandle();
            page.getKey("/Annots").getArrayNItems() > most_annotations)
            refuse("page " + std::to_string(k + 1) + " holds too many annotations",
                   most_annotations, "annotations", description);
}

} // namespace platform::pdf
