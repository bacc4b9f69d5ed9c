#pragma once

#include <memory>

#include "orvik/collection/MapEntry.h"
#include "orvik/collection/SortedMap.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace orvik::collection {

class NavigableMap;
class NavigableSet;
using NavigableMapPtr = std::shared_ptr<NavigableMap>;

// A sorted map that answers nearest-key questions, hands out and removes its
// first and last entries, and gives live descending and range views.
// The entries that look-ups hand out are snapshots: they never follow later
// changes and refuse setValue.
class NavigableMap : public virtual SortedMap {
    ORVIK_INTERFACE(NavigableMap)
public:
    // The entry (or key) with the greatest key below key / the greatest at or
    // below / the least at or above / the least above; null when none.
    virtual MapEntryPtr lowerEntry(const runtime::Value& key) const = 0;
    virtual runtime::Value lowerKey(const runtime::Value& key) const = 0;
    virtual MapEntryPtr floorEntry(const runtime::Value& key) const = 0;
    virtual runtime::Value floorKey(const runtime::Value& key) const = 0;
    virtual MapEntryPtr ceilingEntry(const runtime::Value& key) const = 0;
    virtual runtime::Value ceilingKey(const runtime::Value& key) const = 0;
    virtual MapEntryPtr higherEntry(const runtime::Value& key) const = 0;
    virtual runtime::Value higherKey(const runtime::Value& key) const = 0;
    // The entries with the least / greatest key; null when empty.
    virtual MapEntryPtr firstEntry() const = 0;
    virtual MapEntryPtr lastEntry() const = 0;
    // As firstEntry / lastEntry, and that entry leaves the map.
    virtual MapEntryPtr pollFirstEntry() = 0;
    virtual MapEntryPtr pollLastEntry() = 0;
    // The same keys in the opposite order.
    virtual NavigableMapPtr descendingNavigableMap() const = 0;
    virtual std::shared_ptr<NavigableSet> navigableKeySet() const = 0;
    virtual std::shared_ptr<NavigableSet> descendingNavigableKeySet() const = 0;
    // Range views; a bound's flag says whether a key equal to it belongs.
    virtual NavigableMapPtr subNavigableMap(const runtime::Value& fromKey, bool fromInclusive,
                                            const runtime::Value& toKey, bool toInclusive) const = 0;
    virtual NavigableMapPtr headNavigableMap(const runtime::Value& toKey, bool inclusive) const = 0;
    virtual NavigableMapPtr tailNavigableMap(const runtime::Value& fromKey, bool inclusive) const = 0;
};

}  // namespace orvik::collection
