#pragma once

#include "keeping/named_destinations.h"

#include <map>
#include <qpdf/QPDFObjectHandle.hh>
#include <string>
#include <vector>

// Where the destinations of a source lead once some of its pages are copied into an output.
namespace keeping {

// A page of a source and the output page it became.
struct Landing {
    QPDFObjectHandle source_page;
    QPDFObjectHandle output_page;
};

class DestinationTranslator {
  public:
    explicit DestinationTranslator(const std::vector<Landing>& landed);

    // Links of the source to `from` lead to `to` in the output.
    void rename(NameKind kind, const std::string& from, const std::string& to);

    // `destination` of the source as the output knows it: an explicit one leads to the output
    // copy of its page, a named one to the key the name was kept under. Null when it leads to
    // no page of the output.
    QPDFObjectHandle translate(QPDFObjectHandle destination) const;

    // An explicit destination (an array, or a dictionary holding one under /D) made to lead
    // to the output copy of its page; null when that page is not in the output.
    QPDFObjectHandle translate_explicit(QPDFObjectHandle destination) const;

  private:
    std::map<QPDFObjGen, QPDFObjectHandle> pages_;
    std::map<std::string, std::string> strings_;
    std::map<std::string, std::string> names_;
};

// The destination that a link annotation or a bookmark jumps to inside its document (its
// /Dest, or the /D of its GoTo action); uninitialized when it jumps to none.
QPDFObjectHandle goto_destination(QPDFObjectHandle holder);

// Gives the jump of `holder` (see goto_destination) the destination `destination`.
void set_goto_destination(QPDFObjectHandle holder, QPDFObjectHandle destination);

} // namespace keeping
