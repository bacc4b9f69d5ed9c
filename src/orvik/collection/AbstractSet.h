#pragma once

#include <cstdint>

#include "orvik/collection/AbstractCollection.h"
#include "orvik/collection/Set.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

// Skeleton of a set: the collection skeleton with set equality and hash.
// A subclass supplies iterator and size (and add when it accepts elements).
class AbstractSet : public AbstractCollection, public virtual Set {
    ORVIK_CLASS(AbstractSet)
public:
    // True for this very set; otherwise true when other is a Set of the same
    // size and containsAll(other) holds.
    bool equals(const runtime::Value& other) const override;
    // The sum of the hashes of the elements that are not null, wrapping.
    int32_t hashCode() const override;
    // The skeleton's: own elements that c contains, removed through the iterator.
    bool removeAll(const Collection& c) override;

protected:
    AbstractSet() = default;
};

}  // namespace orvik::collection
