// Metadata of the object protocols (interfaces: instance tests only). Each
// protocol takes its own slot of the classes' protocol tables
// (runtime::ProtocolSlot): Equalable 0, Hashable 1, Comparable 2,
// Cloneable 3, Serializable 4, Comparator 5.
#include "orvik/object/Cloneable.h"
#include "orvik/object/Comparable.h"
#include "orvik/object/Comparator.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Hashable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassBuilder.h"

namespace orvik::object {

ORVIK_DEFINE_CLASS(Equalable, "orvik.object::Equalable", void)
ORVIK_DEFINE_CLASS(Hashable, "orvik.object::Hashable", void)
ORVIK_DEFINE_CLASS(Comparable, "orvik.object::Comparable", void)
ORVIK_DEFINE_CLASS(Cloneable, "orvik.object::Cloneable", void)
ORVIK_DEFINE_CLASS(Serializable, "orvik.object::Serializable", void)
ORVIK_DEFINE_CLASS(Comparator, "orvik.object::Comparator", void, .implements<Equalable>().implements<Hashable>())

}  // namespace orvik::object
