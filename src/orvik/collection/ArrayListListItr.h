#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/ArrayListItr.h"
#include "orvik/collection/iterator/ListIterator.h"

namespace orvik::collection {

// The fail-fast list iterator of ArrayList. Its start is not validated: a
// start beyond the size fails at the first next, positions below 0 read as null.
class ArrayListListItr : public ArrayListItr, public virtual iterator::ListIterator {
    ORVIK_CLASS(ArrayListListItr)
public:
    ArrayListListItr(std::shared_ptr<ArrayList> list, int32_t index);

    bool hasPrevious() const override;
    int32_t nextIndex() const override;
    int32_t previousIndex() const override;
    runtime::Value previous() override;
    void set(const runtime::Value& value) override;
    void add(const runtime::Value& value) override;
};

}  // namespace orvik::collection
