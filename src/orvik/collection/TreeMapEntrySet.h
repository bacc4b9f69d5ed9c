#pragma once

#include <cstdint>

#include "orvik/collection/AbstractSet.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

class TreeMap;

// The live entry view of a TreeMap: the map's own entries in ascending key
// order (setValue writes through). It accepts no additions.
class TreeMapEntrySet : public AbstractSet {
    ORVIK_CLASS(TreeMapEntrySet)
public:
    // The map owns the view; the view only points back at it.
    explicit TreeMapEntrySet(TreeMap* map);

    iterator::IteratorPtr iterator() const override;
    int32_t size() const override;
    // A MapEntry whose key the map holds with a matching value
    // (valEquals, stored value first).
    bool contains(const runtime::Value& value) const override;
    // Deletes that entry; true when there was one.
    bool remove(const runtime::Value& value) override;
    void clear() override;

private:
    TreeMap* map;
};

}  // namespace orvik::collection
