#pragma once

#include <memory>

#include "orvik/collection/Map.h"
#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace orvik::collection {

class SortedMap;
using SortedMapPtr = std::shared_ptr<SortedMap>;

// A map that keeps its keys in the order of a comparator (null: the natural
// order of ObjectUtil). The views it hands out are live: they read and change
// the map itself.
class SortedMap : public virtual Map {
    ORVIK_INTERFACE(SortedMap)
public:
    virtual object::ComparatorPtr comparator() const = 0;
    // The least / greatest key; an empty map is an argument error "e is null".
    virtual runtime::Value firstKey() const = 0;
    virtual runtime::Value lastKey() const = 0;
    // The keys below toKey.
    virtual SortedMapPtr headMap(const runtime::Value& toKey) const = 0;
    // The keys at or above fromKey.
    virtual SortedMapPtr tailMap(const runtime::Value& fromKey) const = 0;
    // The keys from fromKey (included) to toKey (excluded).
    virtual SortedMapPtr subMap(const runtime::Value& fromKey, const runtime::Value& toKey) const = 0;
};

}  // namespace orvik::collection
