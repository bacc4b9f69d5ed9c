/*
 * Walks a TreeMap from a given entry until no successor or predecessor is left, with no fence to
 * stop it earlier. Each step looks up the following entry before it hands out the current one, so
 * hasNext only has to test a pointer. Removal works on the entry last handed out and then accepts
 * the map's new modification count.
 */
#include "orvik/collection/TreeMapPrivateEntryIterator.h"

#include <utility>

#include "orvik/collection/TreeMap.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/DefinitionError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/UninitializedError.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(TreeMapPrivateEntryIterator, "orvik.collection::TreeMapPrivateEntryIterator", runtime::Object,
                   .implements<iterator::Iterator>())

TreeMapPrivateEntryIterator::TreeMapPrivateEntryIterator(std::shared_ptr<TreeMap> map, TreeMapEntryPtr first)
    : map(std::move(map)), _next(std::move(first)), expectedModCount(this->map->modificationCount()) {}

runtime::Value TreeMapPrivateEntryIterator::next() {
    throw runtime::error::DefinitionError("this method needs to be implemented");
}

TreeMapEntryPtr TreeMapPrivateEntryIterator::nextEntry() {
    // A null first entry, as for an empty map, ends the walk before its first step.
    if (!_next) throw runtime::error::RangeError("iterating over the last element of this map");
    if (map->modificationCount() != expectedModCount) throw error::ConcurrentModificationError();
    TreeMapEntryPtr e = std::move(_next);
    _next = TreeMap::successor(e);
    lastReturned = e;
    return e;
}

TreeMapEntryPtr TreeMapPrivateEntryIterator::prevEntry() {
    if (!_next) throw runtime::error::RangeError("iterating before the first element of this map");
    if (map->modificationCount() != expectedModCount) throw error::ConcurrentModificationError();
    TreeMapEntryPtr e = std::move(_next);
    _next = TreeMap::predecessor(e);
    lastReturned = e;
    return e;
}

void TreeMapPrivateEntryIterator::removeCurrent(bool ascending) {
    if (!lastReturned) throw runtime::error::UninitializedError();
    if (map->modificationCount() != expectedModCount) throw error::ConcurrentModificationError();
    // Decided before the deletion, while both child links can still be read. With 5 above 3 and 8,
    // removing 5 puts 8 into the same entry, and the next step hands that entry out again, now as
    // 8.
    if (ascending && lastReturned->leftEntry() && lastReturned->rightEntry()) _next = lastReturned;
    map->deleteEntry(lastReturned);
    expectedModCount = map->modificationCount();
    // One step allows one removal; the next needs a new current entry.
    lastReturned = nullptr;
}

void TreeMapPrivateEntryIterator::remove() { removeCurrent(true); }
void TreeMapPrivateEntryIterator::removeDescending() { removeCurrent(false); }

}  // namespace orvik::collection
