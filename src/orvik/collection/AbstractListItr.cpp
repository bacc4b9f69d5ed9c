#include "orvik/collection/AbstractListItr.h"

#include "orvik/collection/CollectionSupport.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/UninitializedError.h"

namespace orvik::collection {

using runtime::Value;
using runtime::error::RangeError;

ORVIK_DEFINE_CLASS(AbstractListItr, "orvik.collection::AbstractListItr", runtime::Object,
                   .implements<iterator::Iterator>())

AbstractListItr::AbstractListItr(std::shared_ptr<AbstractList> list)
    : list(std::move(list)), expectedModCount(this->list->modCount) {}

bool AbstractListItr::hasNext() const {
    return cursor != list->size();
}

Value AbstractListItr::next() {
    checkForConcurrentModification();
    Value element;
    try {
        element = list->get(cursor);
    } catch (const RangeError&) {
        checkForConcurrentModification();
        throw RangeError("Iterating beyond last element of this iteration");
    }
    lastRet = cursor;
    cursor = CollectionSupport::wrapAdd(cursor, 1);
    return element;
}

void AbstractListItr::remove() {
    if (lastRet == -1) throw runtime::error::UninitializedError();
    checkForConcurrentModification();
    try {
        list->removeAt(lastRet);
    } catch (const RangeError&) {
        throw error::ConcurrentModificationError();
    }
    if (lastRet < cursor) cursor = CollectionSupport::wrapAdd(cursor, -1);
    lastRet = -1;
    expectedModCount = list->modCount;
}

void AbstractListItr::checkForConcurrentModification() const {
    if (list->modCount != expectedModCount) throw error::ConcurrentModificationError();
}

}  // namespace orvik::collection
