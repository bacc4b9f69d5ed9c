#pragma once

#include <cstdint>

#include "orvik/collection/AbstractList.h"

namespace orvik::collection {

// Skeleton of a list whose positional operations walk a list iterator. A
// subclass supplies listIterator(index) and size; without listIterator the
// operations fail with a definition error "This method is not implemented".
// A range error from the list iterator becomes a range error "Index: " and
// the index.
class AbstractSequentialList : public AbstractList {
    ORVIK_CLASS(AbstractSequentialList)
public:
    runtime::Value get(int32_t index) const override;
    runtime::Value set(int32_t index, const runtime::Value& value) override;
    void addAt(int32_t index, const runtime::Value& value) override;
    runtime::Value removeAt(int32_t index) override;
    bool addAllAt(int32_t index, const Collection& c) override;
    iterator::IteratorPtr iterator() const override;
    iterator::ListIteratorPtr listIterator(int32_t index = 0) const override;

protected:
    AbstractSequentialList() = default;
};

}  // namespace orvik::collection
