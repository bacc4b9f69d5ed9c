#include "orvik/collection/AbstractListListItr.h"

#include "orvik/collection/CollectionSupport.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/UninitializedError.h"

namespace orvik::collection {

using runtime::Value;
using runtime::error::RangeError;

ORVIK_DEFINE_CLASS(AbstractListListItr, "orvik.collection::AbstractListListItr", AbstractListItr,
                   .implements<iterator::ListIterator>())

AbstractListListItr::AbstractListListItr(std::shared_ptr<AbstractList> list, int32_t index)
    : AbstractListItr(std::move(list)) {
    cursor = index;
}

bool AbstractListListItr::hasPrevious() const {
    return cursor != 0;
}

Value AbstractListListItr::previous() {
    checkForConcurrentModification();
    int32_t i = CollectionSupport::wrapAdd(cursor, -1);
    Value element;
    try {
        element = list->get(i);
    } catch (const RangeError&) {
        checkForConcurrentModification();
        throw RangeError("Iterating before first element of this iteration");
    }
    lastRet = cursor = i;
    return element;
}

int32_t AbstractListListItr::nextIndex() const {
    return cursor;
}

int32_t AbstractListListItr::previousIndex() const {
    return CollectionSupport::wrapAdd(cursor, -1);
}

void AbstractListListItr::set(const Value& value) {
    if (lastRet == -1) throw runtime::error::UninitializedError();
    checkForConcurrentModification();
    try {
        list->set(lastRet, value);
    } catch (const RangeError&) {
        throw error::ConcurrentModificationError();
    }
    expectedModCount = list->modCount;
}

void AbstractListListItr::add(const Value& value) {
    checkForConcurrentModification();
    try {
        list->addAt(cursor, value);
    } catch (const RangeError&) {
        throw error::ConcurrentModificationError();
    }
    lastRet = -1;
    cursor = CollectionSupport::wrapAdd(cursor, 1);
    expectedModCount = list->modCount;
}

}  // namespace orvik::collection
