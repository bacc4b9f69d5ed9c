#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/AbstractSet.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

class HashMap;

// The live entry view of a HashMap: the map's own entries, in its order.
// It reads the map on every call and accepts no additions.
class HashMapEntrySet : public AbstractSet {
    ORVIK_CLASS(HashMapEntrySet)
public:
    // The map owns the view; the view only points back at it.
    explicit HashMapEntrySet(HashMap* map);

    iterator::IteratorPtr iterator() const override;
    int32_t size() const override;
    bool contains(const runtime::Value& value) const override;
    // Removes the map's entry equal to the given MapEntry; true when there was one.
    bool remove(const runtime::Value& value) override;
    void clear() override;

private:
    HashMap* map;
};

}  // namespace orvik::collection
