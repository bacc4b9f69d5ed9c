#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <string>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashMultiSet.h"
#include "orvik/collection/OrderedMultiSet.h"
#include "orvik/collection/Owned.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace orvik::collection {

class HashOrderedMultiSetItr;

// A multiset that also keeps its distinct elements in the order in which
// they arrived and answers positions like a list. The order holds exactly
// the elements whose count is positive, each once: an element takes its
// place at the end when its count rises from 0 and keeps it until its count
// falls to 0 again (every removal, through an iterator too, takes the
// element out of both). Positional insertion and replacement are refused
// with a plain error "operation not supported". A negative position is a
// range error like a position past the end.
//
// Stored form ("orvik.collection::HashOrderedMultiSet"): "set", the
// HashMultiSet of counts, then "list", the ArrayList of the order.
class HashOrderedMultiSet : public runtime::Object, public virtual OrderedMultiSet {
    ORVIK_CLASS(HashOrderedMultiSet)
public:
    explicit HashOrderedMultiSet(Owned, int32_t initialCapacity = HashMap::DEFAULT_INITIAL_CAPACITY,
                                 double loadFactor = HashMap::DEFAULT_LOAD_FACTOR);
    // Collections are only made owned (see Owned.h).
    template <class... Args>
    static std::shared_ptr<HashOrderedMultiSet> create(Args&&... args) {
        return makeOwned<HashOrderedMultiSet>(std::forward<Args>(args)...);
    }

    // Multiset operations (the counts behave as HashMultiSet's).
    bool add(const runtime::Value& value) override;
    bool addCount(const runtime::Value& value, int32_t count) override;
    bool remove(const runtime::Value& value) override;
    bool removeCount(const runtime::Value& value, int32_t count) override;
    bool setCount(const runtime::Value& value, int32_t count) override;
    int32_t elementCount(const runtime::Value& value) const override;

    // Positions.
    runtime::Value get(int32_t index) const override;
    int32_t elementCountAt(int32_t index) const override;
    bool addCountAt(int32_t index, int32_t count) override;
    bool removeCountAt(int32_t index, int32_t count) override;
    bool setCountAt(int32_t index, int32_t count) override;
    // The element leaves the order and loses all its occurrences; it is returned.
    runtime::Value removeAt(int32_t index) override;
    // Range errors "fromIndex = ", "toIndex = " and "fromIndex(..) > toIndex(..)".
    void removeRange(int32_t fromIndex, int32_t toIndex) override;
    int32_t indexOf(const runtime::Value& value) const override;
    int32_t lastIndexOf(const runtime::Value& value) const override;
    int32_t indexOfClass(const runtime::ClassInfo* c) const override;
    int32_t lastIndexOfClass(const runtime::ClassInfo* c) const override;

    // Collection operations.
    bool contains(const runtime::Value& value) const override;
    bool containsAll(const Collection& c) const override;
    bool isEmpty() const override;
    // The number of distinct elements.
    int32_t size() const override;
    // The distinct elements in order; fails fast when the order changes.
    iterator::IteratorPtr iterator() const override;
    // The order's list iterator; remove takes the element out entirely,
    // add and set are refused like addAt and set.
    iterator::ListIteratorPtr listIterator(int32_t index = 0) const override;
    runtime::ArrayPtr toArray() const override;
    bool addAll(const Collection& c) override;
    bool removeAll(const Collection& c) override;
    bool retainAll(const Collection& c) override;
    void clear() override;
    // Another OrderedMultiSet with the same elements in the same order, each
    // with the same count.
    bool equals(const runtime::Value& other) const override;
    // The sum of the distinct elements' hashes (order and counts play no part).
    int32_t hashCode() const override;
    // "[a, b]": the distinct elements in order.
    std::string toString() const override;
    // Not supported: a plain error "operation not supported".
    void addAt(int32_t index, const runtime::Value& value) override;
    bool addAllAt(int32_t index, const Collection& c) override;
    runtime::Value set(int32_t index, const runtime::Value& value) override;
    std::shared_ptr<List> subList(int32_t fromIndex, int32_t toIndex) override;

    // A new ordered multiset with the same order and counts; elements cloned
    // through the context when one is given.
    runtime::ObjectPtr clone(object::CloningContext* context = nullptr) const override;
    // "set" must hold a HashMultiSet and "list" an ArrayList (type errors otherwise).
    void readObject(object::ObjectInputStream& input) override;
    void writeObject(object::ObjectOutputStream& output) const override;

private:
    // A range error for a negative position (positions past the end fail in the list).
    void checkPosition(int32_t index) const;
    // Takes the element that the counts hold as key out of the order.
    void removeFromOrder(const runtime::Value& storedKey);

    HashMultiSetPtr _set;
    ArrayListPtr _list;

    friend class HashOrderedMultiSetItr;
};

using HashOrderedMultiSetPtr = std::shared_ptr<HashOrderedMultiSet>;

}  // namespace orvik::collection
