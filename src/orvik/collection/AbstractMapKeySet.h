#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/AbstractSet.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

class AbstractMap;

// The key view of an AbstractMap: its keys in the entry set's order. Reads
// the map on every call; removal goes through the entry iterator.
class AbstractMapKeySet : public AbstractSet {
    ORVIK_CLASS(AbstractMapKeySet)
public:
    // The map owns the view; the view only points back at it.
    explicit AbstractMapKeySet(AbstractMap* map);

    iterator::IteratorPtr iterator() const override;
    int32_t size() const override;
    bool isEmpty() const override;
    bool contains(const runtime::Value& value) const override;
    void clear() override;

private:
    AbstractMap* map;
};

}  // namespace orvik::collection
