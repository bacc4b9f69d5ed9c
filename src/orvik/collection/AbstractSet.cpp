#include "orvik/collection/AbstractSet.h"

#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"

namespace orvik::collection {

using runtime::Value;

ORVIK_DEFINE_CLASS(AbstractSet, "orvik.collection::AbstractSet", AbstractCollection, .implements<Set>())

bool AbstractSet::equals(const Value& other) const {
    if (other.get() == static_cast<const runtime::Object*>(this)) return true;
    auto set = other.as<Set>();
    if (!set) return false;
    if (set->size() != size()) return false;
    return containsAll(*set);
}

int32_t AbstractSet::hashCode() const {
    uint32_t h = 0;
    auto it = iterator();
    while (it->hasNext()) {
        Value e = it->next();
        if (!e.isNullish()) h += static_cast<uint32_t>(object::ObjectUtil::hashCode(e));
    }
    return static_cast<int32_t>(h);
}

bool AbstractSet::removeAll(const Collection& c) {
    return AbstractCollection::removeAll(c);
}

}  // namespace orvik::collection
