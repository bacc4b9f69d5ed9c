#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/AbstractList.h"
#include "orvik/collection/iterator/Iterator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace orvik::collection {

// The default fail-fast iterator of AbstractList, built on get and removeAt.
class AbstractListItr : public runtime::Object, public virtual iterator::Iterator {
    ORVIK_CLASS(AbstractListItr)
public:
    explicit AbstractListItr(std::shared_ptr<AbstractList> list);

    bool hasNext() const override;
    runtime::Value next() override;
    void remove() override;

    // ConcurrentModificationError when the list changed behind this iterator.
    void checkForConcurrentModification() const;

protected:
    std::shared_ptr<AbstractList> list;
    // Index of the element that next gives.
    int32_t cursor = 0;
    // Index of the element last given by next or previous; -1 when none.
    int32_t lastRet = -1;
    // The list's modCount as this iterator last saw it.
    int32_t expectedModCount;
};

}  // namespace orvik::collection
