#pragma once

#include <map>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <string>
#include <vector>

// Named destinations: the /Dests name tree (keys are strings) and the older /Dests
// dictionary of the catalog (keys are names). Links name one or the other by the key's type.
namespace keeping {

enum class NameKind { string, name };

struct NamedDestination {
    NameKind kind;
    std::string key; // a name's key keeps its leading slash
    QPDFObjectHandle value;
};

// The named destinations of `pdf`. Every node of the name tree is read once, so a tree whose
// kids lead back to an ancestor or share a node still ends; of two entries of one key the
// first counts.
std::vector<NamedDestination> named_destinations_of(QPDF& pdf);

// The named destinations of an output, under keys that stay distinct.
class NameTable {
  public:
    // Adds `value` (an object of the output) under `key`, or, when the key is taken, under
    // key-2, key-3, ...; returns the key used.
    std::string add(NameKind kind, const std::string& key, QPDFObjectHandle value);
    bool empty() const { return strings_.empty() && names_.empty(); }
    // Puts the table into the catalog of `pdf`, in place of the destinations it had.
    void put_into(QPDF& pdf) const;

  private:
    std::map<std::string, QPDFObjectHandle> strings_;
    std::map<std::string, QPDFObjectHandle> names_;
};

} // namespace keeping
