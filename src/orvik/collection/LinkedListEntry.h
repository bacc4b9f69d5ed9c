#pragma once

#include <memory>

#include "runtime/Value.h"

namespace orvik::collection {

// One link of a LinkedList's ring. Entries own their neighbours both ways;
// the list breaks the ring whenever it drops entries (removal, clear,
// destruction), clearing their links and element, so no cycle outlives it.
// An iterator that still holds a dropped entry sees cleared links.
class LinkedListEntry {
public:
    LinkedListEntry(runtime::Value element, std::shared_ptr<LinkedListEntry> next,
                    std::shared_ptr<LinkedListEntry> previous)
        : element(std::move(element)), next(std::move(next)), previous(std::move(previous)) {}

    runtime::Value element;
    std::shared_ptr<LinkedListEntry> next;
    std::shared_ptr<LinkedListEntry> previous;
};

using LinkedListEntryPtr = std::shared_ptr<LinkedListEntry>;

}  // namespace orvik::collection
