/*
 * Reverses the natural order through one shared, stateless instance. Equality is identity with
 * that instance, and the hash is built from its identity too, so the two agree.
 */
#include "orvik/collection/ReverseComparator.h"

#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/String.h"

namespace orvik::collection {

using object::ObjectUtil;
using runtime::Value;

ORVIK_DEFINE_CLASS(ReverseComparator, "orvik.collection::ReverseComparator", runtime::Object,
                   .implements<object::Comparator>())

const std::shared_ptr<ReverseComparator>& ReverseComparator::REVERSE_ORDER() {
    // A function-local static is made on the first call, and the language makes that safe when
    // several threads arrive at once.
    static const std::shared_ptr<ReverseComparator> instance = std::make_shared<ReverseComparator>(Token{});
    return instance;
}

int32_t ReverseComparator::compare(const Value& a, const Value& b) const {
    // Exchanging the arguments avoids negating the result, which would overflow for the least
    // int32_t.
    return ObjectUtil::compare(b, a);
}

bool ReverseComparator::equals(const Value& other) const {
    return other.get() == REVERSE_ORDER().get();
}

int32_t ReverseComparator::hashCode() const {
    // The identity hash directly: hashCode of ObjectUtil would ask this very method.
    return runtime::String::hashCode(ObjectUtil::memoryHashString(Value(self())).string());
}

}  // namespace orvik::collection
