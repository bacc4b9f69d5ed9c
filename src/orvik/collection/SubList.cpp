/*
 * Implements a list view that stores no elements: each access checks the index, adds offset and
 * goes to the backing list. The view keeps its own size and a copy of the backing list's modCount.
 * A structural change through the view must refresh both afterwards, or the next call would fail
 * or see a wrong range.
 */
#include "orvik/collection/SubList.h"

#include "orvik/collection/CollectionSupport.h"
#include "orvik/collection/SubListIterator.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"

namespace orvik::collection {

using runtime::Value;
using runtime::error::RangeError;

ORVIK_DEFINE_CLASS(SubList, "orvik.collection::SubList", AbstractList)

SubList::SubList(std::shared_ptr<AbstractList> list, int32_t fromIndex, int32_t toIndex) : l(std::move(list)) {
    if (fromIndex < 0) throw RangeError("fromIndex = " + std::to_string(fromIndex));
    if (toIndex > l->size()) throw RangeError("toIndex = " + std::to_string(toIndex));
    if (fromIndex > toIndex) {
        throw runtime::error::ArgumentError("fromIndex(" + std::to_string(fromIndex) + ") > toIndex(" +
                                            std::to_string(toIndex) + ")");
    }
    // The checks above leave 0 <= fromIndex <= toIndex, so the subtraction cannot overflow. For 2
    // and 5 the offset is 2 and the size 3, and index 0 of the view is index 2 of the list.
    offset = fromIndex;
    _size = toIndex - fromIndex;
    modCount = l->modCount;
}

Value SubList::set(int32_t index, const Value& value) {
    rangeCheck(index);
    checkForConcurrentModification();
    return l->set(index + offset, value);
}

Value SubList::get(int32_t index) const {
    rangeCheck(index);
    checkForConcurrentModification();
    return l->get(index + offset);
}

int32_t SubList::size() const {
    checkForConcurrentModification();
    return _size;
}

void SubList::addAt(int32_t index, const Value& value) {
    rangeCheckForAdd(index);
    checkForConcurrentModification();
    l->addAt(index + offset, value);
    // Taken over only after the backing call returns; if that throws, the view's count and size
    // stay unchanged.
    modCount = l->modCount;
    _size = CollectionSupport::wrapAdd(_size, 1);
}

Value SubList::removeAt(int32_t index) {
    rangeCheck(index);
    checkForConcurrentModification();
    Value result = l->removeAt(index + offset);
    modCount = l->modCount;
    _size = CollectionSupport::wrapAdd(_size, -1);
    return result;
}

bool SubList::addAll(const Collection& c) {
    return addAllAt(_size, c);
}

bool SubList::addAllAt(int32_t index, const Collection& c) {
    rangeCheckForAdd(index);
    // The count is read before inserting, since c may be the backing list itself and grow. An
    // empty c returns false before the modification check, even on a stale view.
    int32_t n = c.size();
    if (n == 0) return false;
    checkForConcurrentModification();
    l->addAllAt(offset + index, c);
    modCount = l->modCount;
    _size = CollectionSupport::wrapAdd(_size, n);
    return true;
}

iterator::IteratorPtr SubList::iterator() const {
    return listIterator();
}

iterator::ListIteratorPtr SubList::listIterator(int32_t index) const {
    // Here the modification check comes first, so a stale view reports that rather than a bad
    // index.
    checkForConcurrentModification();
    rangeCheckForAdd(index);
    return std::make_shared<SubListIterator>(selfAs<SubList>(), index);
}

void SubList::removeRangeInternal(int32_t fromIndex, int32_t toIndex) {
    checkForConcurrentModification();
    // Indexes are not checked here, so the range must already lie in the view. With offset 2, the
    // range 1 to 3 becomes 3 to 5 and the size drops by 2.
    l->removeRangeInternal(fromIndex + offset, toIndex + offset);
    modCount = l->modCount;
    _size -= toIndex - fromIndex;
}

std::shared_ptr<List> SubList::subList(int32_t fromIndex, int32_t toIndex) {
    // The new view is backed by this one, not by the list below, so offsets add up step by step
    // and changes made through it refresh this view too.
    return std::make_shared<SubList>(selfAs<SubList>(), fromIndex, toIndex);
}

void SubList::rangeCheck(int32_t index) const {
    if (index < 0 || index >= _size) throw RangeError(outOfBoundsMsg(index));
}

void SubList::rangeCheckForAdd(int32_t index) const {
    // Unlike rangeCheck, this allows index == _size, the place just after the last element.
    if (index < 0 || index > _size) throw RangeError(outOfBoundsMsg(index));
}

std::string SubList::outOfBoundsMsg(int32_t index) const {
    return "Index: " + std::to_string(index) + ", Size: " + std::to_string(_size);
}

void SubList::checkForConcurrentModification() const {
    if (l->modCount != modCount) throw error::ConcurrentModificationError();
}

}  // namespace orvik::collection
