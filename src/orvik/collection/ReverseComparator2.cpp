/*
 * Wraps a comparator and reverses it by exchanging the arguments. Equality and hash are both
 * derived from the wrapped comparator, which is never null once the constructor has finished.
 */
#include "orvik/collection/ReverseComparator2.h"

#include <limits>

#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

namespace orvik::collection {

using object::ObjectUtil;
using runtime::Value;

ORVIK_DEFINE_CLASS(ReverseComparator2, "orvik.collection::ReverseComparator2", runtime::Object,
                   .implements<object::Comparator>())

ReverseComparator2::ReverseComparator2(object::ComparatorPtr cmp) : cmp(std::move(cmp)) {
    // The parameter hides the member and has been moved from, so the test must go through
    // this->cmp.
    if (!this->cmp) throw runtime::error::ArgumentError("comparator must not be null");
}

int32_t ReverseComparator2::compare(const Value& a, const Value& b) const {
    return cmp->compare(b, a);
}

bool ReverseComparator2::equals(const Value& other) const {
    // The cast gives the address of the Object part, the one that other.get() is compared by.
    if (other.get() == static_cast<const runtime::Object*>(this)) return true;
    auto reversed = other.as<ReverseComparator2>();
    if (!reversed) return false;
    if (reversed->cmp == cmp) return true;
    // Comparators held in values are objects; one that is not can only be itself.
    auto mine = std::dynamic_pointer_cast<runtime::Object>(cmp);
    auto theirs = std::dynamic_pointer_cast<runtime::Object>(reversed->cmp);
    if (!mine || !theirs) return false;
    return ObjectUtil::equals(Value(mine), Value(theirs));
}

int32_t ReverseComparator2::hashCode() const {
    // The flip keeps the hash apart from the wrapped comparator's own: 5 becomes -2147483643.
    return cmp->hashCode() ^ std::numeric_limits<int32_t>::min();
}

}  // namespace orvik::collection
