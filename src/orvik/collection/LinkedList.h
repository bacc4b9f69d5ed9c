#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "orvik/collection/AbstractSequentialList.h"
#include "orvik/collection/LinkedListEntry.h"
#include "orvik/collection/Owned.h"

namespace orvik::collection {

class LinkedListListItr;

// The doubly linked list: constant-time insertion and removal at both ends
// and at an iterator's position; positional access walks from the nearer
// end. A ring closed by a header entry that holds no element. It cannot be
// written to an object stream.
class LinkedList : public AbstractSequentialList {
    ORVIK_CLASS(LinkedList)
public:
    explicit LinkedList(Owned);
    // Collections are only made owned (see Owned.h).
    template <class... Args>
    static std::shared_ptr<LinkedList> create(Args&&... args) {
        return makeOwned<LinkedList>(std::forward<Args>(args)...);
    }
    ~LinkedList() override;
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;

    // An empty list fails with a range error with an empty message.
    runtime::Value getFirst() const;
    runtime::Value getLast() const;
    runtime::Value removeFirst();
    runtime::Value removeLast();
    void addFirst(const runtime::Value& value);
    void addLast(const runtime::Value& value);

    bool contains(const runtime::Value& value) const override;
    int32_t size() const override { return _size; }
    bool add(const runtime::Value& value) override;
    bool remove(const runtime::Value& value) override;
    bool addAll(const Collection& c) override;
    bool addAllAt(int32_t index, const Collection& c) override;
    void clear() override;
    runtime::Value get(int32_t index) const override;
    runtime::Value set(int32_t index, const runtime::Value& value) override;
    void addAt(int32_t index, const runtime::Value& value) override;
    runtime::Value removeAt(int32_t index) override;
    int32_t indexOf(const runtime::Value& value) const override;
    int32_t lastIndexOf(const runtime::Value& value) const override;
    iterator::ListIteratorPtr listIterator(int32_t index = 0) const override;
    // Without a context a shallow copy; with one a deep copy through it.
    runtime::ObjectPtr clone(object::CloningContext* context = nullptr) const override;
    runtime::ArrayPtr toArray() const override;

private:
    // The entry at index; a range error "Index: .., Size: .." outside the list.
    LinkedListEntryPtr entry(int32_t index) const;
    LinkedListEntryPtr addBeforeEntry(const runtime::Value& value, const LinkedListEntryPtr& entry);
    runtime::Value removeEntry(const LinkedListEntryPtr& entry);
    // Clears the links and elements of every entry of the ring, header included.
    void breakRing() noexcept;
    void rangeCheckForAdd(int32_t index) const;

    int32_t _size = 0;
    LinkedListEntryPtr header;

    friend class LinkedListListItr;
};

using LinkedListPtr = std::shared_ptr<LinkedList>;

}  // namespace orvik::collection
