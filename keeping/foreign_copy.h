#pragma once

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

namespace keeping {

// A copy in `target` of `object` of `source`, direct when `object` is direct; references to
// pages already copied lead to their copies, other page references become null. When `target`
// is `source`, the object itself (a shallow copy when direct).
QPDFObjectHandle copy_into(QPDF& target, QPDF& source, QPDFObjectHandle object);

} // namespace keeping
