#pragma once

#include <cstdint>

#include "orvik/collection/AbstractCollection.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

class TreeMap;

// The live value view of a TreeMap, in ascending key order. It has no
// equality or hash of its own (the skeleton's definition errors) and
// accepts no additions.
class TreeMapValues : public AbstractCollection {
    ORVIK_CLASS(TreeMapValues)
public:
    // The map owns the view; the view only points back at it.
    explicit TreeMapValues(TreeMap* map);

    iterator::IteratorPtr iterator() const override;
    int32_t size() const override;
    bool contains(const runtime::Value& value) const override;
    // Deletes the first entry in ascending key order whose value matches
    // (valEquals, stored value first); true when there was one.
    bool remove(const runtime::Value& value) override;
    void clear() override;

private:
    TreeMap* map;
};

}  // namespace orvik::collection
