#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/iterator/Iterator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace orvik::collection {

// The fail-fast iterator of ArrayList; reads the backing array directly.
class ArrayListItr : public runtime::Object, public virtual iterator::Iterator {
    ORVIK_CLASS(ArrayListItr)
public:
    explicit ArrayListItr(std::shared_ptr<ArrayList> list);

    bool hasNext() const override;
    runtime::Value next() override;
    void remove() override;

    // ConcurrentModificationError when the list changed behind this iterator.
    void checkForCoModification() const;

protected:
    // The element at i straight from the backing array: null below 0, a
    // ConcurrentModificationError at or beyond the capacity.
    runtime::Value elementAt(int32_t i) const;

    std::shared_ptr<ArrayList> list;
    int32_t cursor = 0;
    int32_t lastRet = -1;
    int32_t expectedModCount;
};

}  // namespace orvik::collection
