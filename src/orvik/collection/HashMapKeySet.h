#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/AbstractSet.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

class HashMap;

// The live key view of a HashMap, in the map's order.
// It reads the map on every call and accepts no additions.
class HashMapKeySet : public AbstractSet {
    ORVIK_CLASS(HashMapKeySet)
public:
    // The map owns the view; the view only points back at it.
    explicit HashMapKeySet(HashMap* map);

    iterator::IteratorPtr iterator() const override;
    int32_t size() const override;
    bool contains(const runtime::Value& value) const override;
    // Removes the entry for the key; true when there was one.
    bool remove(const runtime::Value& value) override;
    void clear() override;

private:
    HashMap* map;
};

}  // namespace orvik::collection
