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
    explicit HashMapValues(std::shared_ptr<HashMap> map);

    iterator::IteratorPtr iterator() const override;
    int32_t size() const override;
    bool contains(const runtime::Value& value) const override;
    void clear() override;

private:
    std::shared_ptr<HashMap> map;
};

}  // namespace orvik::collection
