#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/iterator/ListIterator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace orvik::collection {

class HashOrderedMultiSet;

// The walk over an ordered multiset's order: the order list's own list
// iterator (its cursor, fail-fast rule and errors), except that remove
// takes the element out of the counts as well, and add and set are refused
// with a plain error "operation not supported", so the order always holds
// exactly the counted elements.
class HashOrderedMultiSetItr : public runtime::Object, public virtual iterator::ListIterator {
    ORVIK_CLASS(HashOrderedMultiSetItr)
public:
    HashOrderedMultiSetItr(std::shared_ptr<HashOrderedMultiSet> owner, iterator::ListIteratorPtr order);

    bool hasNext() const override;
    runtime::Value next() override;
    bool hasPrevious() const override;
    runtime::Value previous() override;
    int32_t nextIndex() const override;
    int32_t previousIndex() const override;
    void remove() override;
    void add(const runtime::Value& value) override;
    void set(const runtime::Value& value) override;

private:
    std::shared_ptr<HashOrderedMultiSet> owner;
    iterator::ListIteratorPtr order;
    // The element last given by next or previous.
    runtime::Value last;
};

}  // namespace orvik::collection
