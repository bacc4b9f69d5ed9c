#pragma once

#include <memory>

#include "orvik/collection/Set.h"
#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace orvik::collection {

class SortedSet;
using SortedSetPtr = std::shared_ptr<SortedSet>;

// A set that keeps its elements in the order of a comparator (null: the
// natural order of ObjectUtil). Its range views are live.
class SortedSet : public virtual Set {
    ORVIK_INTERFACE(SortedSet)
public:
    virtual object::ComparatorPtr comparator() const = 0;
    // The least / greatest element; an empty set is an argument error "e is null".
    virtual runtime::Value first() const = 0;
    virtual runtime::Value last() const = 0;
    // The elements below toElement.
    virtual SortedSetPtr headSet(const runtime::Value& toElement) const = 0;
    // The elements at or above fromElement.
    virtual SortedSetPtr tailSet(const runtime::Value& fromElement) const = 0;
    // The elements from fromElement (included) to toElement (excluded).
    virtual SortedSetPtr subSet(const runtime::Value& fromElement, const runtime::Value& toElement) const = 0;
};

}  // namespace orvik::collection
