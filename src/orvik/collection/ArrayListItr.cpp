/*
 * Walks an ArrayList forward by index and can remove the element last returned. The iterator
 * remembers the list's modCount; next and remove compare it before touching the list and throw
 * when the list was changed by other means, while hasNext looks only at the cursor and the size.
 */
#include "orvik/collection/ArrayListItr.h"

#include "orvik/collection/CollectionSupport.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/UninitializedError.h"

namespace orvik::collection {

using runtime::Value;
using runtime::error::RangeError;

ORVIK_DEFINE_CLASS(ArrayListItr, "orvik.collection::ArrayListItr", runtime::Object,
                   .implements<iterator::Iterator>())

ArrayListItr::ArrayListItr(std::shared_ptr<ArrayList> list)
    : list(std::move(list)), expectedModCount(this->list->modCount) {}

bool ArrayListItr::hasNext() const {
    return cursor != list->_size;
}

Value ArrayListItr::next() {
    checkForCoModification();
    int32_t i = cursor;
    if (i >= list->_size) throw RangeError("Iterating beyond last element of this iteration");
    Value element = elementAt(i);
    cursor = i + 1;
    lastRet = i;
    return element;
}

void ArrayListItr::remove() {
    if (lastRet < 0) throw runtime::error::UninitializedError();
    checkForCoModification();
    try {
        list->removeAt(lastRet);
    } catch (const RangeError&) {
        throw error::ConcurrentModificationError();
    }
    // The removal moved the later elements down one slot: after next gave index 2 the cursor is 3,
    // and setting it back to 2 meets the element that stood at 3.
    cursor = lastRet;
    lastRet = -1;
    expectedModCount = list->modCount;
}

void ArrayListItr::checkForCoModification() const {
    if (list->modCount != expectedModCount) throw error::ConcurrentModificationError();
}

Value ArrayListItr::elementAt(int32_t i) const {
    if (i >= list->capacity()) throw error::ConcurrentModificationError();
    if (i < 0) return Value(nullptr);
    return list->slotAt(i);
}

}  // namespace orvik::collection
