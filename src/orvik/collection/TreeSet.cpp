/*
 * Implements a sorted set by turning each element into a key of a NavigableMap, so ordering,
 * searching and duplicate handling are the map's work. Views wrap a range or descending view of
 * that map in another TreeSet, and the same methods serve both kinds of set. Cloning and reading
 * build a new TreeMap instead, and addAll has a bulk path for sources that are already sorted the
 * same way.
 */
#include "orvik/collection/TreeSet.h"

#include <string>
#include <utility>

#include "orvik/collection/TreeMap.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"

namespace orvik::collection {

using object::ObjectUtil;
using runtime::Value;

ORVIK_DEFINE_CLASS(TreeSet, "orvik.collection::TreeSet", AbstractSet, .implements<NavigableSet>()
                   .creator([] { return runtime::ObjectPtr(TreeSet::create()); }))

namespace {

const Value& present() {
    static const Value v(TreeSet::PRESENT);
    return v;
}

Value comparatorValue(const object::ComparatorPtr& c) {
    return Value(std::dynamic_pointer_cast<runtime::Object>(c));
}

}  // namespace

TreeSet::TreeSet(Owned, object::ComparatorPtr comparator) : m(TreeMap::create(std::move(comparator))) {}

TreeSet::TreeSet(Owned, NavigableMapPtr m) : m(std::move(m)) {}

int32_t TreeSet::size() const { return m->size(); }
bool TreeSet::isEmpty() const { return m->isEmpty(); }
bool TreeSet::contains(const Value& value) const { return m->containsKey(value); }
// put gives back the value stored before. The stored value is true and so never nullish, which
// makes a nullish result mean that the element was new.
bool TreeSet::add(const Value& value) { return m->put(value, present()).isNullish(); }
bool TreeSet::remove(const Value& value) { return !m->removeKey(value).isNullish(); }
void TreeSet::clear() { m->clear(); }

bool TreeSet::addAll(const Collection& c) {
    if (m->size() == 0 && c.size() > 0) {
        auto* set = dynamic_cast<const SortedSet*>(&c);
        auto* map = dynamic_cast<TreeMap*>(m.get());
        if (set && map) {
            object::ComparatorPtr cc = set->comparator();
            object::ComparatorPtr mc = map->comparator();
            // The bulk build takes the source's order as it comes. Elements 3, 2, 1 from a
            // descending set would end up in the wrong places of a natural-order tree, where
            // searches miss them, so the comparators have to agree. Two null comparators agree as
            // well: both mean natural order.
            if (cc == mc || (cc && ObjectUtil::equals(comparatorValue(cc), comparatorValue(mc)))) {
                map->addAllForTreeSet(*set, present());
                return true;
            }
        }
    }
    return AbstractSet::addAll(c);
}

iterator::IteratorPtr TreeSet::iterator() const { return m->navigableKeySet()->iterator(); }
iterator::IteratorPtr TreeSet::descendingIterator() const { return m->descendingNavigableKeySet()->iterator(); }

object::ComparatorPtr TreeSet::comparator() const { return m->comparator(); }
Value TreeSet::first() const { return m->firstKey(); }
Value TreeSet::last() const { return m->lastKey(); }
Value TreeSet::lower(const Value& e) const { return m->lowerKey(e); }
Value TreeSet::floor(const Value& e) const { return m->floorKey(e); }
Value TreeSet::ceiling(const Value& e) const { return m->ceilingKey(e); }
Value TreeSet::higher(const Value& e) const { return m->higherKey(e); }

Value TreeSet::pollFirst() {
    MapEntryPtr e = m->pollFirstEntry();
    // An empty set gives null here, whereas first and last raise an error.
    return e ? e->getKey() : Value(nullptr);
}

Value TreeSet::pollLast() {
    MapEntryPtr e = m->pollLastEntry();
    return e ? e->getKey() : Value(nullptr);
}

NavigableSetPtr TreeSet::descendingNavigableSet() const {
    return TreeSet::create(m->descendingNavigableMap());
}

NavigableSetPtr TreeSet::subNavigableSet(const Value& fromElement, bool fromInclusive, const Value& toElement,
                                         bool toInclusive) const {
    return TreeSet::create(m->subNavigableMap(fromElement, fromInclusive, toElement, toInclusive));
}

NavigableSetPtr TreeSet::headNavigableSet(const Value& toElement, bool inclusive) const {
    return TreeSet::create(m->headNavigableMap(toElement, inclusive));
}

NavigableSetPtr TreeSet::tailNavigableSet(const Value& fromElement, bool inclusive) const {
    return TreeSet::create(m->tailNavigableMap(fromElement, inclusive));
}

SortedSetPtr TreeSet::subSet(const Value& fromElement, const Value& toElement) const {
    // The lower bound is included and the upper one is not: of 1 to 5, subSet(2, 4) holds 2 and 3.
    return subNavigableSet(fromElement, true, toElement, false);
}

SortedSetPtr TreeSet::headSet(const Value& toElement) const {
    return headNavigableSet(toElement, false);
}

SortedSetPtr TreeSet::tailSet(const Value& fromElement) const {
    return tailNavigableSet(fromElement, true);
}

runtime::ObjectPtr TreeSet::clone(object::CloningContext* context) const {
    Value me(self());
    // Reached again while its own clone is under way, the set answers with the registered copy and
    // does not start another round.
    if (context && context->isBeingCloned(me)) {
        Value registered = context->fetchClone(me);
        return registered.isObject() ? registered.object() : nullptr;
    }
    TreeSetPtr copy;
    // A copy that is already registered gets filled in place, so references others hold to it stay
    // good.
    if (context && context->isCloneRegistered(me)) copy = context->fetchClone(me).cast<TreeSet>();
    if (!copy) {
        copy = TreeSet::create(comparator());
        // Registered before any element is cloned, so an element that leads back to this set finds
        // the copy.
        if (context) context->registerClone(me, Value(copy));
    }
    auto it = iterator();
    while (it->hasNext()) {
        Value element = it->next();
        copy->m->put(context ? ObjectUtil::clone(element, context) : element, present());
    }
    return copy;
}

void TreeSet::readObject(object::ObjectInputStream& input) {
    int32_t n = input.readInt("size");
    // Filled on the side and swapped in at the end, so a read that throws never leaves a
    // half-filled set. Each put compares anew in natural order: elements that a comparator had
    // kept apart become one if they compare 0 here.
    auto map = TreeMap::create();
    for (int32_t i = 0; i < n; ++i) map->put(input.readObject(std::to_string(i)), present());
    m = std::move(map);
}

void TreeSet::writeObject(object::ObjectOutputStream& output) const {
    // The size goes first because the reader uses it to know how many numbered elements to ask
    // for.
    output.writeInt(size(), "size");
    int32_t i = 0;
    auto it = iterator();
    while (it->hasNext()) output.writeObject(it->next(), std::to_string(i++));
}

}  // namespace orvik::collection
