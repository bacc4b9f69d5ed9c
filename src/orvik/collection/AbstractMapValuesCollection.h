#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/AbstractCollection.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

class AbstractMap;

// The values view of an AbstractMap, in the entry set's order. It has no
// equality or hash of its own (the skeleton's definition errors).
class AbstractMapValuesCollection : public AbstractCollection {
    ORVIK_CLASS(AbstractMapValuesCollection)
public:
    // The map owns the view; the view only points back at it.
    explicit AbstractMapValuesCollection(AbstractMap* map);

    iterator::IteratorPtr iterator() const override;
    int32_t size() const override;
    bool isEmpty() const override;
    bool contains(const runtime::Value& value) const override;
    void clear() override;

private:
    AbstractMap* map;
};

}  // namespace orvik::collection
