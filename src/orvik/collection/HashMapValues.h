#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/AbstractCollection.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

class HashMap;

// The live values view of a HashMap, in the map's order. remove is the
// skeleton's (the first matching value, through the iterator); equals and
// hashCode are the skeleton's definition errors.
// It reads the map on every call and accepts no additions.
class HashMapValues : public AbstractCollection {
    ORVIK_CLASS(HashMapValues)
public:
    // The map owns the view; the view only points back at it.
    explicit HashMapValues(HashMap* map);

    iterator::IteratorPtr iterator() const override;
    int32_t size() const override;
    bool contains(const runtime::Value& value) const override;
    void clear() override;

private:
    HashMap* map;
};

}  // namespace orvik::collection
