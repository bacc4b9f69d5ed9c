/*
 * Walks a window of the backing list through that list's own iterator, which starts at the view's
 * offset plus index. Bounds are tested on indexes with the offset taken off, while add and remove
 * change the backing list first and then bring the view's counter and size into line.
 */
#include "orvik/collection/SubListIterator.h"

#include "orvik/collection/CollectionSupport.h"
#include "orvik/collection/SubList.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"

namespace orvik::collection {

using runtime::Value;
using runtime::error::RangeError;

ORVIK_DEFINE_CLASS(SubListIterator, "orvik.collection::SubListIterator", runtime::Object,
                   .implements<iterator::ListIterator>())

SubListIterator::SubListIterator(std::shared_ptr<SubList> list, int32_t index)
    : list(std::move(list)), i(this->list->l->listIterator(this->list->offset + index)) {}

bool SubListIterator::hasNext() const {
    // With offset 3 and _size 2, a backing index of 5 reads as 2, so the view ends there even if
    // the backing list goes on.
    return nextIndex() < list->_size;
}

Value SubListIterator::next() {
    if (!hasNext()) throw RangeError("Iterating beyond last element");
    return i->next();
}

bool SubListIterator::hasPrevious() const {
    return previousIndex() >= 0;
}

Value SubListIterator::previous() {
    if (!hasPrevious()) throw RangeError("Iterating before first element");
    return i->previous();
}

int32_t SubListIterator::nextIndex() const {
    return CollectionSupport::wrapAdd(i->nextIndex(), -list->offset);
}

int32_t SubListIterator::previousIndex() const {
    return CollectionSupport::wrapAdd(i->previousIndex(), -list->offset);
}

void SubListIterator::add(const Value& value) {
    i->add(value);
    // Reached only if the backing call did not throw, so a refused change leaves the view's
    // counter and size alone.
    list->modCount = list->l->modCount;
    list->_size = CollectionSupport::wrapAdd(list->_size, 1);
}

void SubListIterator::set(const Value& value) {
    i->set(value);
}

void SubListIterator::remove() {
    i->remove();
    list->modCount = list->l->modCount;
    list->_size = CollectionSupport::wrapAdd(list->_size, -1);
}

}  // namespace orvik::collection
