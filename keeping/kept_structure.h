#pragma once

#include "keeping/destination_translator.h"

#include <map>
#include <qpdf/QPDF.hh>
#include <set>
#include <string>
#include <vector>

// The tagged structure (/StructTreeRoot) of the sources of a page operation, as far as it
// belongs to the pages that reach the output.
namespace keeping {

// Each annotation of a source page with its copy on the output page. Pairs are made only where
// a page kept every annotation one for one.
std::map<QPDFObjGen, QPDFObjectHandle> annotation_copies(const std::vector<Landing>& landed);

class KeptStructure {
  public:
    // `output` must outlive this. A tree it has is replaced by finish(); it may be one of the
    // sources, its kept pages landing on themselves.
    explicit KeptStructure(QPDF& output);

    // Call once per source, after its pages landed (`annotations` as annotation_copies gave
    // them before any annotation left its page). The elements of `source` with content on a
    // landed page, or with no content at all, join the output's tree under its root; an
    // element whose content lies only on pages left behind goes. The parent tree entries of the
    // landed pages, their annotations and form XObjects follow, under keys moved past those of
    // earlier sources (the pages' /StructParents and the annotations' /StructParent with them);
    // ids already used get a suffix. Pages of a source without a tree lose such keys.
    void carry(QPDF& source, const std::vector<Landing>& landed,
               const std::map<QPDFObjGen, QPDFObjectHandle>& annotations);

    // Puts the tree and /MarkInfo into the output's catalog; call once, at the end.
    void finish();

  private:
    QPDF& output_;
    std::vector<QPDFObjectHandle> top_;
    std::map<long long, QPDFObjectHandle> parents_;
    std::map<std::string, QPDFObjectHandle> ids_;
    QPDFObjectHandle role_map_ = QPDFObjectHandle::newDictionary();
    QPDFObjectHandle class_map_ = QPDFObjectHandle::newDictionary();
    QPDFObjectHandle mark_info_;
    std::string first_language_;
    bool first_ = true;
    long long next_key_ = 0;
};

} // namespace keeping
