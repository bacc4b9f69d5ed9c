/*
 * Steps through a range of the backing map in either direction. nextEntry and prevEntry hand out
 * the pending entry and look up the one after it, and removeCurrent deletes the entry last handed
 * out. All three compare the map's modification count with the expected one, so a removal during
 * the walk has to go through the iterator and follow a step.
 */
#include "orvik/collection/TreeMapNavigableSubMapIterator.h"

#include <cmath>
#include <utility>

#include "orvik/collection/TreeMap.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/DefinitionError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/UninitializedError.h"

namespace orvik::collection {

using runtime::Value;

ORVIK_DEFINE_CLASS(TreeMapNavigableSubMapIterator, "orvik.collection::TreeMapNavigableSubMapIterator",
                   runtime::Object, .implements<iterator::Iterator>())

TreeMapNavigableSubMapIterator::TreeMapNavigableSubMapIterator(std::shared_ptr<TreeMap> map, TreeMapEntryPtr first,
                                                               const TreeMapEntryPtr& fence)
    : map(std::move(map)),
      _next(std::move(first)),
      fenceKey(fence ? fence->getKey() : TreeMap::UNBOUNDED()),
      expectedModCount(this->map->modificationCount()) {}

bool TreeMapNavigableSubMapIterator::atFence(const TreeMapEntry& e) const {
    Value key = e.getKey();
    if (Value::same(key, fenceKey)) return true;
    // A NaN fence key is never the same as itself, yet it is the fence: the
    // walk must not run on past the range.
    return key.isNumber() && fenceKey.isNumber() && std::isnan(key.number()) && std::isnan(fenceKey.number());
}

bool TreeMapNavigableSubMapIterator::hasNext() const {
    return _next && !atFence(*_next);
}

Value TreeMapNavigableSubMapIterator::next() {
    throw runtime::error::DefinitionError("abstract method");
}

void TreeMapNavigableSubMapIterator::remove() {
    throw runtime::error::DefinitionError("abstract method");
}

TreeMapEntryPtr TreeMapNavigableSubMapIterator::nextEntry() {
    // The end is tested first, so a finished walk gives the range error even when the map has
    // changed.
    if (!_next || atFence(*_next)) throw runtime::error::RangeError();
    if (map->modificationCount() != expectedModCount) throw error::ConcurrentModificationError();
    TreeMapEntryPtr e = std::move(_next);
    _next = TreeMap::successor(e);
    lastReturned = e;
    return e;
}

TreeMapEntryPtr TreeMapNavigableSubMapIterator::prevEntry() {
    if (!_next || atFence(*_next)) throw runtime::error::RangeError();
    if (map->modificationCount() != expectedModCount) throw error::ConcurrentModificationError();
    TreeMapEntryPtr e = std::move(_next);
    _next = TreeMap::predecessor(e);
    lastReturned = e;
    return e;
}

void TreeMapNavigableSubMapIterator::removeCurrent(bool ascending) {
    if (!lastReturned) throw runtime::error::UninitializedError();
    if (map->modificationCount() != expectedModCount) throw error::ConcurrentModificationError();
    // Take keys 1, 2 and 3 with 2 at the root: once 2 is handed out, _next is the entry of 3.
    // Deleting 2 moves 3 into the entry of 2, so _next has to point there. In a descending walk
    // _next is the entry of 1, which the move leaves alone.
    if (ascending && lastReturned->leftEntry() && lastReturned->rightEntry()) _next = lastReturned;
    map->deleteEntry(lastReturned);
    // Cleared so that a second removal without a step in between fails instead of deleting again.
    lastReturned = nullptr;
    // Taking over the new count keeps the next step from failing on the walk's own deletion.
    expectedModCount = map->modificationCount();
}

void TreeMapNavigableSubMapIterator::removeAscending() { removeCurrent(true); }
void TreeMapNavigableSubMapIterator::removeDescending() { removeCurrent(false); }

}  // namespace orvik::collection
