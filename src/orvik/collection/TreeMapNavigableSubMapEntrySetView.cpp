/*
 * Answers size, emptiness, lookup and removal for a range view from the backing map. Lookup and
 * removal test the range before they search, so map entries outside the view stay out of reach.
 * Only a bounded size is kept between calls, tied to the map's modification count.
 */
#include "orvik/collection/TreeMapNavigableSubMapEntrySetView.h"

#include "orvik/collection/TreeMap.h"
#include "orvik/collection/TreeMapNavigableSubMap.h"
#include "runtime/ClassBuilder.h"

namespace orvik::collection {

using runtime::Value;

ORVIK_DEFINE_CLASS(TreeMapNavigableSubMapEntrySetView, "orvik.collection::TreeMapNavigableSubMapEntrySetView",
                   AbstractSet)

TreeMapNavigableSubMapEntrySetView::TreeMapNavigableSubMapEntrySetView(TreeMapNavigableSubMap* map) : map(map) {}

int32_t TreeMapNavigableSubMapEntrySetView::size() const {
    TreeMap& m = map->backingMap();
    if (map->isFromStart() && map->isToEnd()) return m.size();
    if (_size == -1 || sizeModCount != m.modificationCount()) {
        // The count is kept only once it is complete.
        int32_t modCount = m.modificationCount();
        int32_t count = 0;
        TreeMapEntryPtr fence = map->absHighFence();
        // With keys 1, 3, 5 and 7 and a range from 3 to below 7, the walk starts at 3, stops at
        // the fence 7 and counts 2. A null fence lets it run to the last entry.
        for (TreeMapEntryPtr e = map->absLowest(); e && e != fence; e = TreeMap::successor(e)) ++count;
        _size = count;
        sizeModCount = modCount;
    }
    return _size;
}

bool TreeMapNavigableSubMapEntrySetView::isEmpty() const {
    TreeMapEntryPtr n = map->absLowest();
    // The lowest entry can still lie past the upper bound, as with keys 1 and 9 and the range 3 to
    // 5.
    return !n || map->tooHigh(n->getKey());
}

bool TreeMapNavigableSubMapEntrySetView::contains(const Value& value) const {
    auto entry = value.as<MapEntry>();
    if (!entry) return false;
    Value key = entry->getKey();
    if (!map->inRange(key)) return false;
    TreeMapEntryPtr node = map->backingMap().getEntry(key);
    return node && TreeMap::valEquals(node->getValue(), entry->getValue());
}

bool TreeMapNavigableSubMapEntrySetView::remove(const Value& value) {
    auto entry = value.as<MapEntry>();
    if (!entry) return false;
    Value key = entry->getKey();
    if (!map->inRange(key)) return false;
    TreeMapEntryPtr node = map->backingMap().getEntry(key);
    if (!node || !TreeMap::valEquals(node->getValue(), entry->getValue())) return false;
    map->backingMap().deleteEntry(node);
    return true;
}

}  // namespace orvik::collection
