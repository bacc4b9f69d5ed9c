/*
 * Presents a map's keys as a navigable set by forwarding to the map, so the set has no contents of
 * its own. Iteration depends on the concrete map type, while the other operations go through the
 * NavigableMap interface. Range and descending requests first ask the map for a view and then wrap
 * that view in a new key set through over.
 */
#include "orvik/collection/TreeMapKeySet.h"

#include <utility>

#include "orvik/collection/TreeMap.h"
#include "orvik/collection/TreeMapNavigableSubMap.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

namespace orvik::collection {

using runtime::Value;

ORVIK_DEFINE_CLASS(TreeMapKeySet, "orvik.collection::TreeMapKeySet", AbstractSet, .implements<NavigableSet>())

TreeMapKeySet::TreeMapKeySet(NavigableMap* m, std::shared_ptr<NavigableMap> keep) : m(m), keep(std::move(keep)) {}

NavigableSetPtr TreeMapKeySet::over(NavigableMapPtr map) {
    // The new set points at the view through raw and shares its ownership through keep, so the
    // view lives at least as long as the set.
    NavigableMap* raw = map.get();
    return std::make_shared<TreeMapKeySet>(raw, std::move(map));
}

namespace {

[[noreturn]] void foreignMap() {
    throw runtime::error::ArgumentError(
        "this TreeMapKeySet must be created using TreeMap or TreeMapNavigableSubMap instance");
}

}  // namespace

iterator::IteratorPtr TreeMapKeySet::iterator() const {
    // The iterators are asked of the concrete class, hence the casts; foreignMap never returns, so
    // no return statement is needed after it.
    if (auto* tree = dynamic_cast<TreeMap*>(m)) return tree->keyIterator();
    if (auto* view = dynamic_cast<TreeMapNavigableSubMap*>(m)) return view->keyIterator();
    foreignMap();
}

iterator::IteratorPtr TreeMapKeySet::descendingIterator() const {
    if (auto* tree = dynamic_cast<TreeMap*>(m)) return tree->descendingKeyIterator();
    if (auto* view = dynamic_cast<TreeMapNavigableSubMap*>(m)) return view->descendingKeyIterator();
    foreignMap();
}

int32_t TreeMapKeySet::size() const { return m->size(); }
bool TreeMapKeySet::isEmpty() const { return m->isEmpty(); }
bool TreeMapKeySet::contains(const Value& value) const { return m->containsKey(value); }
void TreeMapKeySet::clear() { m->clear(); }

bool TreeMapKeySet::remove(const Value& value) {
    // The sizes decide, not what removeKey returns: 3 before and 2 after gives true, while 3 and
    // 3, as for a key outside a range view, gives false.
    int32_t before = m->size();
    m->removeKey(value);
    return m->size() != before;
}

Value TreeMapKeySet::lower(const Value& e) const { return m->lowerKey(e); }
Value TreeMapKeySet::floor(const Value& e) const { return m->floorKey(e); }
Value TreeMapKeySet::ceiling(const Value& e) const { return m->ceilingKey(e); }
Value TreeMapKeySet::higher(const Value& e) const { return m->higherKey(e); }
Value TreeMapKeySet::first() const { return m->firstKey(); }
Value TreeMapKeySet::last() const { return m->lastKey(); }
object::ComparatorPtr TreeMapKeySet::comparator() const { return m->comparator(); }

Value TreeMapKeySet::pollFirst() {
    MapEntryPtr e = m->pollFirstEntry();
    // An empty map polls no entry, so the pointer is tested before its key is read.
    return e ? e->getKey() : Value(nullptr);
}

Value TreeMapKeySet::pollLast() {
    MapEntryPtr e = m->pollLastEntry();
    return e ? e->getKey() : Value(nullptr);
}

NavigableSetPtr TreeMapKeySet::subNavigableSet(const Value& fromElement, bool fromInclusive, const Value& toElement,
                                               bool toInclusive) const {
    return over(m->subNavigableMap(fromElement, fromInclusive, toElement, toInclusive));
}

NavigableSetPtr TreeMapKeySet::headNavigableSet(const Value& toElement, bool inclusive) const {
    return over(m->headNavigableMap(toElement, inclusive));
}

NavigableSetPtr TreeMapKeySet::tailNavigableSet(const Value& fromElement, bool inclusive) const {
    return over(m->tailNavigableMap(fromElement, inclusive));
}

SortedSetPtr TreeMapKeySet::subSet(const Value& fromElement, const Value& toElement) const {
    // Half-open range: over the keys 1 to 5, subSet(2, 4) holds 2 and 3.
    return subNavigableSet(fromElement, true, toElement, false);
}

SortedSetPtr TreeMapKeySet::headSet(const Value& toElement) const {
    return headNavigableSet(toElement, false);
}

SortedSetPtr TreeMapKeySet::tailSet(const Value& fromElement) const {
    return tailNavigableSet(fromElement, true);
}

NavigableSetPtr TreeMapKeySet::descendingNavigableSet() const {
    return over(m->descendingNavigableMap());
}

}  // namespace orvik::collection
