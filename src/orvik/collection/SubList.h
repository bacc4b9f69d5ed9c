#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/AbstractList.h"

namespace orvik::collection {

class SubListIterator;

// The live view that subList gives: positions in the view are positions in
// the backing list minus offset. Changes through the view show in the
// backing list and the other way round; a structural change of the backing
// list made outside the view makes the view fail with
// ConcurrentModificationError from then on.
class SubList : public AbstractList {
    ORVIK_CLASS(SubList)
public:
    // Range errors "fromIndex = " and "toIndex = ", an argument error
    // "fromIndex(..) > toIndex(..)".
    SubList(std::shared_ptr<AbstractList> list, int32_t fromIndex, int32_t toIndex);

    runtime::Value set(int32_t index, const runtime::Value& value) override;
    runtime::Value get(int32_t index) const override;
    int32_t size() const override;
    void addAt(int32_t index, const runtime::Value& value) override;
    runtime::Value removeAt(int32_t index) override;
    bool addAll(const Collection& c) override;
    bool addAllAt(int32_t index, const Collection& c) override;
    iterator::IteratorPtr iterator() const override;
    iterator::ListIteratorPtr listIterator(int32_t index = 0) const override;
    std::shared_ptr<List> subList(int32_t fromIndex, int32_t toIndex) override;

protected:
    void removeRangeInternal(int32_t fromIndex, int32_t toIndex) override;

private:
    void rangeCheck(int32_t index) const;
    void rangeCheckForAdd(int32_t index) const;
    std::string outOfBoundsMsg(int32_t index) const;
    void checkForConcurrentModification() const;

    std::shared_ptr<AbstractList> l;
    int32_t offset;
    int32_t _size;

    friend class SubListIterator;
};

}  // namespace orvik::collection
