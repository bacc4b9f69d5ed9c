#include "orvik/collection/HashOrderedMultiSetItr.h"

#include "orvik/collection/HashOrderedMultiSet.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"

namespace orvik::collection {

using runtime::Value;

ORVIK_DEFINE_CLASS(HashOrderedMultiSetItr, "orvik.collection::HashOrderedMultiSetItr", runtime::Object,
                   .implements<iterator::ListIterator>())

HashOrderedMultiSetItr::HashOrderedMultiSetItr(std::shared_ptr<HashOrderedMultiSet> owner,
                                               iterator::ListIteratorPtr order)
    : owner(std::move(owner)), order(std::move(order)) {}

bool HashOrderedMultiSetItr::hasNext() const { return order->hasNext(); }

Value HashOrderedMultiSetItr::next() {
    last = order->next();
    return last;
}

bool HashOrderedMultiSetItr::hasPrevious() const { return order->hasPrevious(); }

Value HashOrderedMultiSetItr::previous() {
    last = order->previous();
    return last;
}

int32_t HashOrderedMultiSetItr::nextIndex() const { return order->nextIndex(); }
int32_t HashOrderedMultiSetItr::previousIndex() const { return order->previousIndex(); }

void HashOrderedMultiSetItr::remove() {
    // The order list's checks come first (no current element, a change
    // behind its back); only then do the counts lose the element.
    order->remove();
    owner->_set->setCount(last, 0);
    last = Value();
}

void HashOrderedMultiSetItr::add(const Value&) {
    throw runtime::error::Error("operation not supported");
}

void HashOrderedMultiSetItr::set(const Value&) {
    throw runtime::error::Error("operation not supported");
}

}  // namespace orvik::collection
