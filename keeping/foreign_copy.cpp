#include "keeping/foreign_copy.h"

namespace keeping {

QPDFObjectHandle copy_into(QPDF& target, QPDF& source, QPDFObjectHandle object) {
    // A document rebuilding its own parts (a replace) keeps its objects.
    if (&target == &source)
        return object.isIndirect() ? object : object.shallowCopy();
    if (object.isIndirect())
        return target.copyForeignObject(object);
    // A direct value of the source belongs to it, and an object of the target refuses it.
    if (object.isScalar())
        return QPDFObjectHandle::parse(object.unparse());
    // qpdf copies indirect objects only, so a direct one is first made indirect in the source.
    return target.copyForeignObject(source.makeIndirectObject(object)).shallowCopy();
}

} // namespace keeping
