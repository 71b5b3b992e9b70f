#include "pages/foreign_copy.h"

namespace pages {

QPDFObjectHandle copy_into(QPDF& target, QPDF& source, QPDFObjectHandle object) {
    if (object.isIndirect())
        return target.copyForeignObject(object);
    if (object.isScalar())
        return object;
    // qpdf copies indirect objects only, so a direct one is first made indirect in the source.
    return target.copyForeignObject(source.makeIndirectObject(object)).shallowCopy();
}

} // namespace pages
