#pragma once

#include <cstdint>
#include <iterator>
#include <memory>

#include "orvik/collection/iterator/Iterator.h"
#include "orvik/object/Cloneable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Hashable.h"
#include "orvik/object/Serializable.h"
#include "runtime/Array.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace orvik::collection {

// A group of values of any kind. Elements are matched by equals of
// ObjectUtil with the sought value first (so a sought null matches only a
// null element) and hashed by hashCode of ObjectUtil.
//
// Sub-interfaces and implementations derive from Collection virtually, so
// that a class that is both a Set and a List holds one Collection.
class Collection : public object::Equalable,
                   public object::Hashable,
                   public object::Cloneable,
                   public object::Serializable {
    ORVIK_INTERFACE(Collection)
public:
    virtual bool add(const runtime::Value& value) = 0;
    virtual bool addAll(const Collection& c) = 0;
    virtual void clear() = 0;
    virtual bool contains(const runtime::Value& value) const = 0;
    virtual bool containsAll(const Collection& c) const = 0;
    virtual bool isEmpty() const = 0;
    // A new iterator; it keeps the collection alive, so the collection must
    // be owned by a shared_ptr.
    virtual iterator::IteratorPtr iterator() const = 0;
    virtual bool remove(const runtime::Value& value) = 0;
    virtual bool removeAll(const Collection& c) = 0;
    virtual bool retainAll(const Collection& c) = 0;
    virtual int32_t size() const = 0;
    // A new array holding the elements in iteration order.
    virtual runtime::ArrayPtr toArray() const = 0;

    // Range-for over the elements in iteration order, through iterator().
    iterator::Iterator::Cursor begin() const { return iterator::Iterator::Cursor(iterator()); }
    std::default_sentinel_t end() const noexcept { return {}; }
};

using CollectionPtr = std::shared_ptr<Collection>;

}  // namespace orvik::collection
