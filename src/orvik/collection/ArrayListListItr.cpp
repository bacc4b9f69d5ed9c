/*
 * Adds backward steps, replacement and insertion to the forward iterator, on the same cursor,
 * lastRet and expectedModCount. The cursor stands between two elements: next reads the one at it,
 * previous the one before it. set and the inherited remove act on lastRet, so they need a next or
 * previous since the last add or remove.
 */
#include "orvik/collection/ArrayListListItr.h"

#include "orvik/collection/CollectionSupport.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/UninitializedError.h"

namespace orvik::collection {

using runtime::Value;
using runtime::error::RangeError;

ORVIK_DEFINE_CLASS(ArrayListListItr, "orvik.collection::ArrayListListItr", ArrayListItr,
                   .implements<iterator::ListIterator>())

ArrayListListItr::ArrayListListItr(std::shared_ptr<ArrayList> list, int32_t index) : ArrayListItr(std::move(list)) {
    cursor = index;
}

bool ArrayListListItr::hasPrevious() const {
    return cursor != 0;
}

int32_t ArrayListListItr::nextIndex() const {
    return cursor;
}

int32_t ArrayListListItr::previousIndex() const {
    return CollectionSupport::wrapAdd(cursor, -1);
}

Value ArrayListListItr::previous() {
    checkForCoModification();
    int32_t i = CollectionSupport::wrapAdd(cursor, -1);
    if (i < 0) throw RangeError("Iterating before first element of this iteration");
    Value element = elementAt(i);
    cursor = lastRet = i;
    return element;
}

void ArrayListListItr::set(const Value& value) {
    if (lastRet < 0) throw runtime::error::UninitializedError();
    checkForCoModification();
    try {
        list->set(lastRet, value);
    } catch (const RangeError&) {
        throw error::ConcurrentModificationError();
    }
}

void ArrayListListItr::add(const Value& value) {
    checkForCoModification();
    try {
        list->addAt(cursor, value);
    } catch (const RangeError&) {
        throw error::ConcurrentModificationError();
    }
    // Steps over the inserted element, so next is unaffected by it and previous gives it; clearing
    // lastRet makes set and remove wait for a new step.
    cursor = CollectionSupport::wrapAdd(cursor, 1);
    lastRet = -1;
    expectedModCount = list->modCount;
}

}  // namespace orvik::collection
