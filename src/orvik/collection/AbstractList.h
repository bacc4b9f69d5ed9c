#pragma once

#include <cstdint>
#include <string>

#include "orvik/collection/AbstractCollection.h"
#include "orvik/collection/List.h"

namespace orvik::collection {

class AbstractListItr;
class AbstractListListItr;
class SubList;
class SubListIterator;

// Skeleton of a list: every List operation on top of get and size, with
// set, addAt and removeAt for a modifiable list. A modifiable subclass raises
// modCount on every structural change (one that changes the number of
// elements) so that iterators and views can fail fast; set never raises it.
class AbstractList : public AbstractCollection, public virtual List {
    ORVIK_CLASS(AbstractList)
public:
    // Required: a definition error "This method is not implemented".
    runtime::Value get(int32_t index) const override;
    // Optional: an illegal-operation error "This operation is not supported by this Collection".
    runtime::Value set(int32_t index, const runtime::Value& value) override;
    void addAt(int32_t index, const runtime::Value& value) override;
    runtime::Value removeAt(int32_t index) override;
    int32_t size() const override;
    bool add(const runtime::Value& value) override;
    void clear() override;
    bool addAllAt(int32_t index, const Collection& c) override;
    int32_t indexOf(const runtime::Value& value) const override;
    int32_t indexOfClass(const runtime::ClassInfo* c) const override;
    int32_t lastIndexOf(const runtime::Value& value) const override;
    int32_t lastIndexOfClass(const runtime::ClassInfo* c) const override;
    iterator::IteratorPtr iterator() const override;
    iterator::ListIteratorPtr listIterator(int32_t index = 0) const override;
    std::shared_ptr<List> subList(int32_t fromIndex, int32_t toIndex) override;
    // Lists of any two classes with equal elements in equal order are equal;
    // a list never equals a collection that is not a List.
    bool equals(const runtime::Value& other) const override;
    // From 1, times 31 plus each element's hash, wrapping at 32 bits.
    int32_t hashCode() const override;
    // Required: a definition error "This method is not implemented".
    runtime::ObjectPtr clone(object::CloningContext* context = nullptr) const override;
    void removeRange(int32_t fromIndex, int32_t toIndex) override;

    // The modification counter as last raised, for diagnostics and tests.
    int32_t modificationCount() const noexcept { return modCount; }

protected:
    AbstractList() = default;

    // Drops the positions fromIndex to toIndex - 1; callers validate first.
    virtual void removeRangeInternal(int32_t fromIndex, int32_t toIndex);
    // Range errors "fromIndex = ", "toIndex = " and "fromIndex(..) > toIndex(..)", in this order.
    static void rangeCheckInternal(int32_t fromIndex, int32_t toIndex, int32_t size);
    // Raises modCount by n, wrapping at 32 bits.
    void raiseModCount(int32_t n = 1) noexcept;

    // The modification counter (shared with the iterators and views of the library).
    int32_t modCount = 0;

private:
    void rangeCheckForAdd(int32_t index) const;
    static std::string outOfBoundsMsg(int32_t index, int32_t size);

    friend class AbstractListItr;
    friend class AbstractListListItr;
    friend class SubList;
    friend class SubListIterator;
};

using AbstractListPtr = std::shared_ptr<AbstractList>;

}  // namespace orvik::collection
