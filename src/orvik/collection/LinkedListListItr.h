#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/LinkedList.h"
#include "orvik/collection/iterator/ListIterator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace orvik::collection {

// The fail-fast list iterator of LinkedList; walks the ring directly.
class LinkedListListItr : public runtime::Object, public virtual iterator::ListIterator {
    ORVIK_CLASS(LinkedListListItr)
public:
    // A range error "Index: .., Size: .." unless 0 <= index <= size.
    LinkedListListItr(std::shared_ptr<LinkedList> list, int32_t index);

    bool hasNext() const override;
    runtime::Value next() override;
    bool hasPrevious() const override;
    runtime::Value previous() override;
    int32_t nextIndex() const override;
    int32_t previousIndex() const override;
    void remove() override;
    void set(const runtime::Value& value) override;
    void add(const runtime::Value& value) override;

private:
    void checkForCoModification() const;

    std::shared_ptr<LinkedList> list;
    // The entry whose element next or previous gave last; the header when none.
    LinkedListEntryPtr lastReturned;
    // The entry whose element next gives; the header at the end.
    LinkedListEntryPtr _next;
    int32_t _nextIndex = 0;
    int32_t expectedModCount;
};

}  // namespace orvik::collection
