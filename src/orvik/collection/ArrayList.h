#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <string>

#include "orvik/collection/AbstractList.h"
#include "orvik/collection/Owned.h"
#include "runtime/Array.h"

namespace orvik::collection {

class ArrayListItr;
class ArrayListListItr;

// The list kept in one growable array ("orvik.collection::ArrayList" in
// object stream documents). Positional access touches one slot; appends are
// amortised by the growth rule old * 3 / 2 + 1; the iterators read the array
// directly and fail fast.
//
// Stored form: "size" (writeInt), then "elementData" (writeObject): the whole
// backing array, whose length is the capacity, with its unset slots. A list
// read back moves the stored array's slots into a body of its own (the
// stored array is left empty), so two lists never share a body.
class ArrayList : public AbstractList {
    ORVIK_CLASS(ArrayList)
public:
    // An argument error "Illegal Capacity: " and the capacity when it is negative.
    explicit ArrayList(Owned, int32_t capacity = 10);
    // Collections are only made owned (see Owned.h).
    template <class... Args>
    static std::shared_ptr<ArrayList> create(Args&&... args) {
        return makeOwned<ArrayList>(std::forward<Args>(args)...);
    }

    // Capacity becomes the size.
    virtual void trimToSize();
    // Grows the capacity to at least minCapacity; raises the counter on every call.
    virtual void ensureCapacity(int32_t minCapacity);
    // The length of the backing array.
    virtual int32_t capacity() const noexcept { return static_cast<int32_t>(elementData->length()); }

    int32_t size() const override { return _size; }
    bool isEmpty() const override { return _size == 0; }
    bool contains(const runtime::Value& value) const override;
    int32_t indexOf(const runtime::Value& value) const override;
    int32_t indexOfClass(const runtime::ClassInfo* c) const override;
    int32_t lastIndexOf(const runtime::Value& value) const override;
    int32_t lastIndexOfClass(const runtime::ClassInfo* c) const override;
    // Without a context a shallow copy; with one a deep copy through it.
    runtime::ObjectPtr clone(object::CloningContext* context = nullptr) const override;
    void readObject(object::ObjectInputStream& input) override;
    void writeObject(object::ObjectOutputStream& output) const override;
    runtime::ArrayPtr toArray() const override;
    // The element; a range error at or beyond the size; null for a negative index.
    runtime::Value get(int32_t index) const override;
    runtime::Value set(int32_t index, const runtime::Value& value) override;
    bool add(const runtime::Value& value) override;
    void addAt(int32_t index, const runtime::Value& value) override;
    bool remove(const runtime::Value& value) override;
    runtime::Value removeAt(int32_t index) override;
    void clear() override;
    bool addAll(const Collection& c) override;
    bool addAllAt(int32_t index, const Collection& c) override;
    bool removeAll(const Collection& c) override;
    bool retainAll(const Collection& c) override;
    iterator::IteratorPtr iterator() const override;
    iterator::ListIteratorPtr listIterator(int32_t index = 0) const override;
    bool equals(const runtime::Value& other) const override;
    // The backing array's slot i as the stored form holds it: an element,
    // null in a slot vacated by a removal, no value in one never filled; a
    // range error outside 0 to capacity() - 1.
    virtual runtime::Value slotAt(int32_t i) const;

protected:
    // For a list that keeps its elements in a store of its own (TypedList):
    // no backing array, and every operation that would touch one overridden.
    struct OwnStore {};
    ArrayList(Owned, OwnStore) noexcept {}

    void removeRangeInternal(int32_t fromIndex, int32_t toIndex) override;
    std::string outOfBoundsMsg(int32_t index) const;
    // The growth rule: the capacity that a list of oldCapacity needs to
    // hold minCapacity slots (a memory error beyond the 32-bit range).
    static int32_t grownCapacity(int32_t oldCapacity, int64_t minCapacity);

    int32_t _size = 0;

private:
    bool batchRemove(const Collection& c, bool complement);
    void fastRemove(int32_t index);
    void rangeCheck(int32_t index) const;
    void rangeCheckForAdd(int32_t index) const;
    // Grows the backing array to hold minCapacity slots by the growth rule,
    // without touching the counter.
    void grow(int64_t minCapacity);

    // Slots 0 to _size - 1 hold the elements; behind them, unset slots that
    // were never filled and null in slots vacated by removals.
    runtime::ArrayPtr elementData;

    friend class ArrayListItr;
    friend class ArrayListListItr;
};

using ArrayListPtr = std::shared_ptr<ArrayList>;

}  // namespace orvik::collection
