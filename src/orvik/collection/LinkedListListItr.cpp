#include "orvik/collection/LinkedListListItr.h"

#include <string>

#include "orvik/collection/CollectionSupport.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/UninitializedError.h"

namespace orvik::collection {

using runtime::Value;
using runtime::error::RangeError;

ORVIK_DEFINE_CLASS(LinkedListListItr, "orvik.collection::LinkedListListItr", runtime::Object,
                   .implements<iterator::ListIterator>())

LinkedListListItr::LinkedListListItr(std::shared_ptr<LinkedList> list, int32_t index)
    : list(std::move(list)), lastReturned(this->list->header), expectedModCount(this->list->modCount) {
    int32_t size = this->list->_size;
    if (index < 0 || index > size) {
        throw RangeError("Index: " + std::to_string(index) + ", Size: " + std::to_string(size));
    }
    if (index < (size >> 1)) {
        _next = this->list->header->next;
        for (_nextIndex = 0; _nextIndex < index; ++_nextIndex) _next = _next->next;
    } else {
        _next = this->list->header;
        for (_nextIndex = size; _nextIndex > index; --_nextIndex) _next = _next->previous;
    }
}

bool LinkedListListItr::hasNext() const {
    return _nextIndex != list->_size;
}

Value LinkedListListItr::next() {
    checkForCoModification();
    if (_nextIndex == list->_size) throw RangeError();
    // An entry unlinked behind this iterator's back has no links left.
    if (!_next || !_next->next) throw error::ConcurrentModificationError();
    lastReturned = _next;
    _next = _next->next;
    _nextIndex = CollectionSupport::wrapAdd(_nextIndex, 1);
    return lastReturned->element;
}

bool LinkedListListItr::hasPrevious() const {
    return _nextIndex != 0;
}

Value LinkedListListItr::previous() {
    if (_nextIndex == 0) throw RangeError();
    // The step comes before the counter test, so a failing test leaves the
    // iterator moved back.
    _next = _next ? _next->previous : nullptr;
    lastReturned = _next;
    _nextIndex = CollectionSupport::wrapAdd(_nextIndex, -1);
    checkForCoModification();
    if (!lastReturned) throw error::ConcurrentModificationError();
    return lastReturned->element;
}

int32_t LinkedListListItr::nextIndex() const {
    return _nextIndex;
}

int32_t LinkedListListItr::previousIndex() const {
    return CollectionSupport::wrapAdd(_nextIndex, -1);
}

void LinkedListListItr::remove() {
    checkForCoModification();
    if (!lastReturned || lastReturned == list->header) throw runtime::error::UninitializedError();
    LinkedListEntryPtr lastNext = lastReturned->next;
    list->removeEntry(lastReturned);
    if (_next == lastReturned) {
        _next = std::move(lastNext);
    } else {
        _nextIndex = CollectionSupport::wrapAdd(_nextIndex, -1);
    }
    lastReturned = list->header;
    expectedModCount = CollectionSupport::wrapAdd(expectedModCount, 1);
}

void LinkedListListItr::set(const Value& value) {
    if (!lastReturned || lastReturned == list->header) throw runtime::error::UninitializedError();
    checkForCoModification();
    lastReturned->element = value;
}

void LinkedListListItr::add(const Value& value) {
    checkForCoModification();
    lastReturned = list->header;
    list->addBeforeEntry(value, _next);
    _nextIndex = CollectionSupport::wrapAdd(_nextIndex, 1);
    expectedModCount = CollectionSupport::wrapAdd(expectedModCount, 1);
}

void LinkedListListItr::checkForCoModification() const {
    if (list->modCount != expectedModCount) throw error::ConcurrentModificationError();
}

}  // namespace orvik::collection
