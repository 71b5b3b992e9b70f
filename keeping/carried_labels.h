#pragma once

#include "keeping/destination_translator.h"

#include <qpdf/QPDF.hh>
#include <vector>

namespace keeping {

// The page labels of an output whose pages come from one or more sources.
class OutputPageLabels {
  public:
    // Notes the labels the landed pages had in `source`; pages of a source without labels are
    // numbered 1, 2, ... by their place in the output. Call in output order.
    void add(QPDF& output, QPDF& source, const std::vector<Landing>& landed);
    // Gives `output` the labels noted, when any source had labels.
    void put_into(QPDF& output) const;

  private:
    std::vector<QPDFObjectHandle> numbers_; // index, label, index, label, ...
    bool labelled_ = false;
};

} // namespace keeping
