#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/iterator/Iterator.h"

namespace orvik::collection::iterator {

// An iterator over a list that walks both ways and edits at its cursor. The
// cursor lies between two elements: next gives the one after it, previous
// the one before it.
class ListIterator : public virtual Iterator {
    ORVIK_INTERFACE(ListIterator)
public:
    virtual bool hasPrevious() const = 0;
    virtual runtime::Value previous() = 0;
    virtual int32_t nextIndex() const = 0;
    virtual int32_t previousIndex() const = 0;
    // Inserts before the cursor.
    virtual void add(const runtime::Value& value) = 0;
    // Replaces the element last given by next or previous.
    virtual void set(const runtime::Value& value) = 0;
};

using ListIteratorPtr = std::shared_ptr<ListIterator>;

}  // namespace orvik::collection::iterator
