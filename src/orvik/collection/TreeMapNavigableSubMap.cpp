/*
 * Restricts a tree map to a range of keys without copying entries: keys are tested against the
 * bounds and then passed to the backing map. The abs functions find live entries in the backing
 * map's ascending order, while the sub functions, left to derived classes, choose the direction.
 * The first, last, poll and neighbour operations are built on the sub functions and so serve both
 * directions. Entry-set and key-set views are created on first use, cached, and handed out through
 * share, which ties their lifetime to the object viewOwner names.
 */
#include "orvik/collection/TreeMapNavigableSubMap.h"

#include <utility>

#include "orvik/collection/TreeMap.h"
#include "orvik/collection/TreeMapKeySet.h"
#include "orvik/collection/TreeMapNavigableSubMapEntrySetView.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/DefinitionError.h"
#include "runtime/error/RangeError.h"

namespace orvik::collection {

using runtime::Value;

ORVIK_DEFINE_CLASS(TreeMapNavigableSubMap, "orvik.collection::TreeMapNavigableSubMap", AbstractMap,
                   .implements<NavigableMap>())

TreeMapNavigableSubMap::TreeMapNavigableSubMap(TreeMap* m, std::shared_ptr<TreeMap> keep, bool fromStart, Value lo,
                                               bool loInclusive, bool toEnd, Value hi, bool hiInclusive)
    : m(m),
      keep(std::move(keep)),
      lo(std::move(lo)),
      hi(std::move(hi)),
      fromStart(fromStart),
      toEnd(toEnd),
      loInclusive(loInclusive),
      hiInclusive(hiInclusive) {
    // The members are compared, not the parameters, which were moved from above. Equal bounds
    // pass: 5 to 5 with both ends inclusive can hold the key 5, and with either end exclusive the
    // range is empty.
    if (!fromStart && !toEnd) {
        if (m->compare(this->lo, this->hi) > 0) throw runtime::error::ArgumentError("fromKey > toKey");
    } else {
        // A bound the ordering cannot compare fails here, not at first use.
        if (!fromStart) m->compare(this->lo, this->lo);
        if (!toEnd) m->compare(this->hi, this->hi);
    }
}

TreeMapNavigableSubMap::~TreeMapNavigableSubMap() = default;

// Being declared noreturn, it lets the value-returning stubs below end without a return statement.
void TreeMapNavigableSubMap::abstractMethod() {
    throw runtime::error::DefinitionError("abstract method");
}

// The cached key set points back here with a raw pointer, so whoever holds it must keep this
// object alive. With keep set, sharing this view's own ownership does that; otherwise the tree map
// owns this view, and sharing the map's ownership does.
runtime::ObjectPtr TreeMapNavigableSubMap::viewOwner() const {
    return keep ? self() : m->self();
}

// Goes through m rather than keep, which is null for a view the tree map owns.
std::shared_ptr<TreeMap> TreeMapNavigableSubMap::backingMapPtr() const {
    return std::static_pointer_cast<TreeMap>(m->self());
}

// ---- range tests ----

bool TreeMapNavigableSubMap::tooLow(const Value& key) const {
    // A key equal to an exclusive bound is outside: with lo 10 exclusive, 10 is too low and 11 is
    // not.
    if (!fromStart) {
        int32_t c = m->compare(key, lo);
        if (c < 0 || (c == 0 && !loInclusive)) return true;
    }
    return false;
}

bool TreeMapNavigableSubMap::tooHigh(const Value& key) const {
    if (!toEnd) {
        int32_t c = m->compare(key, hi);
        if (c > 0 || (c == 0 && !hiInclusive)) return true;
    }
    return false;
}

bool TreeMapNavigableSubMap::inRange(const Value& key) const {
    return !tooLow(key) && !tooHigh(key);
}

// For a range from 10 to 20 with both ends exclusive, 10 and 20 pass here although inRange rejects
// them.
bool TreeMapNavigableSubMap::inClosedRange(const Value& key) const {
    return (fromStart || m->compare(key, lo) >= 0) && (toEnd || m->compare(hi, key) >= 0);
}

// Tests a key meant as the limit of a narrower range. An exclusive limit may sit on this range's
// own excluded bound, because it does not let that key in: for 10 up to but excluding 20, the
// limit 20 passes as exclusive and fails as inclusive.
bool TreeMapNavigableSubMap::inRangeInclusive(const Value& key, bool inclusive) const {
    return inclusive ? inRange(key) : inClosedRange(key);
}

// ---- entries at the ends and next to a key ----

TreeMapEntryPtr TreeMapNavigableSubMap::absLowest() const {
    // The search starts at the low bound, so just the high side is left to test. With the range 10
    // to 20 and the keys 5 and 25, the ceiling of 10 is 25, which is too high, and the result is
    // null.
    TreeMapEntryPtr e = fromStart ? m->getFirstEntry() : (loInclusive ? m->getCeilingEntry(lo) : m->getHigherEntry(lo));
    return (!e || tooHigh(e->getKey())) ? nullptr : e;
}

TreeMapEntryPtr TreeMapNavigableSubMap::absHighest() const {
    // Mirror of absLowest: the search starts at the high bound, so the entry found can fail on the
    // low side alone.
    TreeMapEntryPtr e = toEnd ? m->getLastEntry() : (hiInclusive ? m->getFloorEntry(hi) : m->getLowerEntry(hi));
    return (!e || tooLow(e->getKey())) ? nullptr : e;
}

TreeMapEntryPtr TreeMapNavigableSubMap::absCeiling(const Value& key) const {
    // Asking the map directly could yield an entry below the range: with the range 10 to 20 and
    // the keys 5 and 12, the ceiling of 3 is 5, whereas the answer here is 12.
    if (tooLow(key)) return absLowest();
    TreeMapEntryPtr e = m->getCeilingEntry(key);
    return (!e || tooHigh(e->getKey())) ? nullptr : e;
}

TreeMapEntryPtr TreeMapNavigableSubMap::absHigher(const Value& key) const {
    if (tooLow(key)) return absLowest();
    TreeMapEntryPtr e = m->getHigherEntry(key);
    return (!e || tooHigh(e->getKey())) ? nullptr : e;
}

TreeMapEntryPtr TreeMapNavigableSubMap::absFloor(const Value& key) const {
    // A key above the range has the range's highest entry as its floor; the map's own floor might
    // still lie above the bound.
    if (tooHigh(key)) return absHighest();
    TreeMapEntryPtr e = m->getFloorEntry(key);
    return (!e || tooLow(e->getKey())) ? nullptr : e;
}

TreeMapEntryPtr TreeMapNavigableSubMap::absLower(const Value& key) const {
    if (tooHigh(key)) return absHighest();
    TreeMapEntryPtr e = m->getLowerEntry(key);
    return (!e || tooLow(e->getKey())) ? nullptr : e;
}

TreeMapEntryPtr TreeMapNavigableSubMap::absHighFence() const {
    if (toEnd) return nullptr;
    // The choice is the reverse of the one in absHighest, because the fence must lie outside. With
    // hi 20 exclusive, a stored key 20 is itself the fence; with hi inclusive, the fence is the
    // next key above 20.
    return hiInclusive ? m->getHigherEntry(hi) : m->getCeilingEntry(hi);
}

TreeMapEntryPtr TreeMapNavigableSubMap::absLowFence() const {
    if (fromStart) return nullptr;
    // An exclusive lo that is stored in the map is itself the fence, hence the floor look-up in
    // that case.
    return loInclusive ? m->getLowerEntry(lo) : m->getFloorEntry(lo);
}

// ---- direction-dependent operations of the bare base ----

TreeMapEntryPtr TreeMapNavigableSubMap::subLowest() const { abstractMethod(); }
TreeMapEntryPtr TreeMapNavigableSubMap::subHighest() const { abstractMethod(); }
TreeMapEntryPtr TreeMapNavigableSubMap::subCeiling(const Value&) const { abstractMethod(); }
TreeMapEntryPtr TreeMapNavigableSubMap::subHigher(const Value&) const { abstractMethod(); }
TreeMapEntryPtr TreeMapNavigableSubMap::subFloor(const Value&) const { abstractMethod(); }
TreeMapEntryPtr TreeMapNavigableSubMap::subLower(const Value&) const { abstractMethod(); }
iterator::IteratorPtr TreeMapNavigableSubMap::keyIterator() const { abstractMethod(); }
iterator::IteratorPtr TreeMapNavigableSubMap::descendingKeyIterator() const { abstractMethod(); }
object::ComparatorPtr TreeMapNavigableSubMap::comparator() const { abstractMethod(); }
NavigableMapPtr TreeMapNavigableSubMap::descendingNavigableMap() const { abstractMethod(); }
NavigableMapPtr TreeMapNavigableSubMap::subNavigableMap(const Value&, bool, const Value&, bool) const {
    abstractMethod();
}
NavigableMapPtr TreeMapNavigableSubMap::headNavigableMap(const Value&, bool) const { abstractMethod(); }
NavigableMapPtr TreeMapNavigableSubMap::tailNavigableMap(const Value&, bool) const { abstractMethod(); }
std::shared_ptr<TreeMapNavigableSubMapEntrySetView> TreeMapNavigableSubMap::makeEntrySetView() const {
    abstractMethod();
}

TreeMapNavigableSubMapEntrySetView& TreeMapNavigableSubMap::entrySetView() const {
    // Creation relies on a virtual call, which would not reach a derived class's override from
    // this base's constructor.
    if (!_entrySetView) _entrySetView = makeEntrySetView();
    return *_entrySetView;
}

SetPtr TreeMapNavigableSubMap::entrySet() const {
    // Called to fill _entrySetView; without it the first request would share a null pointer.
    entrySetView();
    return share(_entrySetView);
}

// ---- map operations ----

int32_t TreeMapNavigableSubMap::size() const {
    // With neither bound set, the range covers the whole map and the map's own size answers
    // without counting.
    return (fromStart && toEnd) ? m->size() : entrySetView().size();
}

bool TreeMapNavigableSubMap::isEmpty() const {
    return (fromStart && toEnd) ? m->isEmpty() : entrySetView().isEmpty();
}

bool TreeMapNavigableSubMap::containsKey(const Value& key) const {
    return inRange(key) && m->containsKey(key);
}

Value TreeMapNavigableSubMap::get(const Value& key) const {
    return inRange(key) ? m->get(key) : Value(nullptr);
}

Value TreeMapNavigableSubMap::put(const Value& key, const Value& value) {
    // The test comes before the map is touched, so a rejected key leaves the map unchanged.
    if (!inRange(key)) throw runtime::error::RangeError("key out of range");
    return m->put(key, value);
}

Value TreeMapNavigableSubMap::removeKey(const Value& key) {
    return inRange(key) ? m->removeKey(key) : Value(nullptr);
}

Value TreeMapNavigableSubMap::firstKey() const { return TreeMap::key(subLowest()); }
Value TreeMapNavigableSubMap::lastKey() const { return TreeMap::key(subHighest()); }
MapEntryPtr TreeMapNavigableSubMap::firstEntry() const { return TreeMap::exportEntry(subLowest()); }
MapEntryPtr TreeMapNavigableSubMap::lastEntry() const { return TreeMap::exportEntry(subHighest()); }

MapEntryPtr TreeMapNavigableSubMap::pollFirstEntry() {
    TreeMapEntryPtr e = subLowest();
    // The result is taken before deleteEntry runs, while e is still part of the map; an empty view
    // skips the deletion.
    MapEntryPtr result = TreeMap::exportEntry(e);
    if (e) m->deleteEntry(e);
    return result;
}

MapEntryPtr TreeMapNavigableSubMap::pollLastEntry() {
    TreeMapEntryPtr e = subHighest();
    MapEntryPtr result = TreeMap::exportEntry(e);
    if (e) m->deleteEntry(e);
    return result;
}

MapEntryPtr TreeMapNavigableSubMap::ceilingEntry(const Value& key) const { return TreeMap::exportEntry(subCeiling(key)); }
// A missing neighbour gives null here, unlike firstKey and lastKey, which raise an error on an
// empty view.
Value TreeMapNavigableSubMap::ceilingKey(const Value& key) const { return TreeMap::keyOrNull(subCeiling(key)); }
MapEntryPtr TreeMapNavigableSubMap::higherEntry(const Value& key) const { return TreeMap::exportEntry(subHigher(key)); }
Value TreeMapNavigableSubMap::higherKey(const Value& key) const { return TreeMap::keyOrNull(subHigher(key)); }
MapEntryPtr TreeMapNavigableSubMap::floorEntry(const Value& key) const { return TreeMap::exportEntry(subFloor(key)); }
Value TreeMapNavigableSubMap::floorKey(const Value& key) const { return TreeMap::keyOrNull(subFloor(key)); }
MapEntryPtr TreeMapNavigableSubMap::lowerEntry(const Value& key) const { return TreeMap::exportEntry(subLower(key)); }
Value TreeMapNavigableSubMap::lowerKey(const Value& key) const { return TreeMap::keyOrNull(subLower(key)); }

SetPtr TreeMapNavigableSubMap::keySet() const {
    return navigableKeySet();
}

NavigableSetPtr TreeMapNavigableSubMap::navigableKeySet() const {
    if (!_navigableKeySetView) {
        // No keep is passed: this view owns the set, and an owning pointer back would form a cycle
        // that is never freed. The const_cast is needed because the set can also remove keys
        // through its map pointer.
        _navigableKeySetView = std::make_shared<TreeMapKeySet>(const_cast<TreeMapNavigableSubMap*>(this));
    }
    return share(_navigableKeySetView);
}

NavigableSetPtr TreeMapNavigableSubMap::descendingNavigableKeySet() const {
    return descendingNavigableMap()->navigableKeySet();
}

SortedMapPtr TreeMapNavigableSubMap::subMap(const Value& fromKey, const Value& toKey) const {
    // The lower key is included and the upper one is not: subMap(10, 20) can show 10 but not 20.
    return subNavigableMap(fromKey, true, toKey, false);
}

SortedMapPtr TreeMapNavigableSubMap::headMap(const Value& toKey) const {
    return headNavigableMap(toKey, false);
}

SortedMapPtr TreeMapNavigableSubMap::tailMap(const Value& fromKey) const {
    return tailNavigableMap(fromKey, true);
}

}  // namespace orvik::collection
