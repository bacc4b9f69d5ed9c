#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/iterator/ListIterator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace orvik::collection {

class SubList;

// The list iterator of a SubList: a list iterator of the backing list,
// bounded to the view and keeping the view's size and counter up to date.
// It fails fast through the backing list's iterator.
class SubListIterator : public runtime::Object, public virtual iterator::ListIterator {
    ORVIK_CLASS(SubListIterator)
public:
    SubListIterator(std::shared_ptr<SubList> list, int32_t index);

    bool hasNext() const override;
    runtime::Value next() override;
    bool hasPrevious() const override;
    runtime::Value previous() override;
    int32_t nextIndex() const override;
    int32_t previousIndex() const override;
    void add(const runtime::Value& value) override;
    void set(const runtime::Value& value) override;
    void remove() override;

private:
    std::shared_ptr<SubList> list;
    iterator::ListIteratorPtr i;
};

}  // namespace orvik::collection
