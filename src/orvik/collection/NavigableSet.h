#pragma once

#include <memory>

#include "orvik/collection/SortedSet.h"
#include "orvik/collection/iterator/Iterator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace orvik::collection {

class NavigableSet;
using NavigableSetPtr = std::shared_ptr<NavigableSet>;

// A sorted set that answers nearest-element questions, removes its first and
// last elements, and gives live descending and range views.
class NavigableSet : public virtual SortedSet {
    ORVIK_INTERFACE(NavigableSet)
public:
    // The greatest element below e / at or below / the least at or above /
    // above; null when none.
    virtual runtime::Value lower(const runtime::Value& e) const = 0;
    virtual runtime::Value floor(const runtime::Value& e) const = 0;
    virtual runtime::Value ceiling(const runtime::Value& e) const = 0;
    virtual runtime::Value higher(const runtime::Value& e) const = 0;
    // Removes and gives the least / greatest element; null when empty.
    virtual runtime::Value pollFirst() = 0;
    virtual runtime::Value pollLast() = 0;
    virtual NavigableSetPtr descendingNavigableSet() const = 0;
    virtual iterator::IteratorPtr descendingIterator() const = 0;
    // Range views; a bound's flag says whether an element equal to it belongs.
    virtual NavigableSetPtr subNavigableSet(const runtime::Value& fromElement, bool fromInclusive,
                                            const runtime::Value& toElement, bool toInclusive) const = 0;
    virtual NavigableSetPtr headNavigableSet(const runtime::Value& toElement, bool inclusive) const = 0;
    virtual NavigableSetPtr tailNavigableSet(const runtime::Value& fromElement, bool inclusive) const = 0;
};

}  // namespace orvik::collection
