/*
 * Counts occurrences by storing each element as a key of an inner map with its count as the value.
 * Raising or lowering a count looks up the entry and rewrites its value in place; the map gains or
 * loses a key when an element first appears or its last occurrence goes. Bulk operations first
 * find out whether the other collection carries counts too, and treat it as a plain collection
 * when it does not.
 */
#include "orvik/collection/HashMultiSet.h"

#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

namespace orvik::collection {

using object::ObjectUtil;
using runtime::Value;

ORVIK_DEFINE_CLASS(HashMultiSet, "orvik.collection::HashMultiSet", AbstractSet, .implements<MultiSet>()
                   .creator([] { return runtime::ObjectPtr(HashMultiSet::create()); }))

namespace {

// The entry's value must be a number. The writes in this class store numbers, and readObject
// checks those that come from a stream; changes made through innerMap() have to keep to this.
int32_t countOf(const MapEntry& e) {
    return runtime::Number::toInt32(e.getValue().number());
}

// Sums of counts are kept as reals, as the stored documents hold them;
// reading a count cuts it to 32 bits.
Value sum(int32_t a, int32_t b) {
    // Widened before the addition, since a signed 32-bit sum could overflow: 2147483647 plus 1 is
    // stored as 2147483648.
    return Value(static_cast<double>(a) + static_cast<double>(b));
}

}  // namespace

HashMultiSet::HashMultiSet(Owned, int32_t initialCapacity, double loadFactor)
    : map(HashMap::create(initialCapacity, loadFactor)) {}

bool HashMultiSet::add(const Value& value) {
    if (HashMapEntryPtr e = map->getEntry(value)) {
        // The entry belongs to the map, so setting its value changes the stored count without a
        // second lookup, and the key stored first stays.
        e->setValue(sum(countOf(*e), 1));
    } else {
        map->put(value, Value(1));
    }
    return true;
}

bool HashMultiSet::addCount(const Value& value, int32_t count) {
    // Without this exit an absent element would be stored with a count of 0, and contains and size
    // would report it.
    if (count == 0) return false;
    if (HashMapEntryPtr e = map->getEntry(value)) {
        e->setValue(sum(countOf(*e), count));
    } else {
        map->put(value, Value(count));
    }
    return true;
}

bool HashMultiSet::remove(const Value& value) {
    HashMapEntryPtr e = map->getEntry(value);
    if (!e) return false;
    int32_t c = countOf(*e);
    // At 2 the entry stays with 1; at 1 it leaves the map, so no key is left behind with a count
    // of 0.
    if (c > 1) {
        e->setValue(sum(c, -1));
    } else {
        map->removeEntryForKey(value);
    }
    return true;
}

bool HashMultiSet::removeCount(const Value& value, int32_t count) {
    if (count == 0) return false;
    HashMapEntryPtr e = map->getEntry(value);
    if (!e) return false;
    int32_t c = countOf(*e);
    // With 5 held, removing 3 leaves 2, while removing 5 or 7 drops the element. The subtraction
    // is done in double because a negative count raises the result, possibly past 32 bits.
    if (c > count) {
        e->setValue(Value(static_cast<double>(c) - count));
    } else {
        map->removeEntryForKey(value);
    }
    return true;
}

bool HashMultiSet::setCount(const Value& value, int32_t count) {
    // Zero is a removal and not a stored value, because contains and size go by the keys in the
    // map and not by their counts.
    if (count == 0) return map->removeEntryForKey(value) != nullptr;
    HashMapEntryPtr e = map->getEntry(value);
    if (!e) {
        map->put(value, Value(count));
        return true;
    }
    // Compared before the write, after which the old count is gone.
    bool changed = countOf(*e) != count;
    e->setValue(Value(count));
    return changed;
}

// An absent element reads as 0, which lets the bulk operations compare counts without asking for
// membership first.
int32_t HashMultiSet::elementCount(const Value& value) const {
    HashMapEntryPtr e = map->getEntry(value);
    return e ? countOf(*e) : 0;
}

bool HashMultiSet::contains(const Value& value) const { return map->containsKey(value); }
int32_t HashMultiSet::size() const { return map->size(); }
bool HashMultiSet::isEmpty() const { return map->isEmpty(); }
void HashMultiSet::clear() { map->clear(); }
iterator::IteratorPtr HashMultiSet::iterator() const { return map->newKeyIterator(); }

bool HashMultiSet::containsAll(const Collection& c) const {
    auto* counts = dynamic_cast<const MultiSet*>(&c);
    if (!counts) return AbstractSet::containsAll(c);
    auto it = c.iterator();
    while (it->hasNext()) {
        Value element = it->next();
        // Holding an element twice fails against three there, and an element absent here counts 0
        // and fails against a positive count.
        if (elementCount(element) < counts->elementCount(element)) return false;
    }
    return true;
}

bool HashMultiSet::addAll(const Collection& c) {
    auto* counts = dynamic_cast<const MultiSet*>(&c);
    bool any = false;
    auto it = c.iterator();
    while (it->hasNext()) {
        Value element = it->next();
        // Counts add up: a twice, joined with a three times and b once, gives a five times and b
        // once. A plain collection adds one for each item its iterator yields, so a list holding a
        // twice raises it by 2.
        if (counts) {
            addCount(element, counts->elementCount(element));
        } else {
            add(element);
        }
        any = true;
    }
    return any;
}

bool HashMultiSet::removeAll(const Collection& c) {
    auto* counts = dynamic_cast<const MultiSet*>(&c);
    if (!counts) return AbstractSet::removeAll(c);
    bool any = false;
    auto it = c.iterator();
    while (it->hasNext()) {
        Value element = it->next();
        HashMapEntryPtr e = map->getEntry(element);
        if (!e) continue;
        any = true;
        // With 5 here and 3 there, 2 are left; with 3 here and 5 there the entry goes. Double
        // keeps the difference from overflowing.
        double left = static_cast<double>(countOf(*e)) - counts->elementCount(element);
        if (left <= 0) {
            map->removeEntryForKey(element);
        } else {
            e->setValue(Value(left));
        }
    }
    return any;
}

bool HashMultiSet::retainAll(const Collection& c) {
    auto* counts = dynamic_cast<const MultiSet*>(&c);
    bool modified = false;
    // Entries are walked because each count is read and lowered in place. Removal must go through
    // the iterator, which then takes over the map's new modification count; a removal made on the
    // map directly would make the next step throw.
    auto it = map->newEntryIterator();
    while (it->hasNext()) {
        auto e = it->next().as<HashMapEntry>();
        if (counts) {
            int32_t theirs = counts->elementCount(e->getKey());
            // The smaller count wins: 5 here and 2 there becomes 2, while 1 here and 2 there
            // stays.
            if (countOf(*e) > theirs) {
                if (theirs == 0) {
                    it->remove();
                } else {
                    e->setValue(Value(theirs));
                }
                modified = true;
            }
        } else if (!c.contains(e->getKey())) {
            it->remove();
            modified = true;
        } else if (countOf(*e) != 1) {
            e->setValue(Value(1));
            modified = true;
        }
    }
    return modified;
}

bool HashMultiSet::equals(const Value& other) const {
    if (other.get() == static_cast<const runtime::Object*>(this)) return true;
    // This must come before the test for a Set, since a multiset can be a Set as well and would
    // then be compared without its counts.
    if (auto counts = other.as<MultiSet>()) {
        if (counts->size() != size()) return false;
        auto it = map->newEntryIterator();
        while (it->hasNext()) {
            auto e = it->next().as<HashMapEntry>();
            // Equal sizes and a matching count for each element here are enough, as the other side
            // then has no room for a further element.
            if (counts->elementCount(e->getKey()) != countOf(*e)) return false;
        }
        return true;
    }
    if (auto set = other.as<Set>()) {
        if (set->size() != size()) return false;
        auto it = set->iterator();
        while (it->hasNext()) {
            if (elementCount(it->next()) != 1) return false;
        }
        return true;
    }
    return false;
}

runtime::ObjectPtr HashMultiSet::clone(object::CloningContext* context) const {
    Value me(self());
    if (context && context->isBeingCloned(me)) {
        Value registered = context->fetchClone(me);
        return registered.isObject() ? registered.object() : nullptr;
    }
    HashMultiSetPtr copy;
    if (context && context->isCloneRegistered(me)) copy = context->fetchClone(me).cast<HashMultiSet>();
    if (!copy) {
        copy = HashMultiSet::create(map->size());
        // Registered before the elements are cloned, so that an element leading back to this set
        // finds the copy instead of starting another.
        if (context) context->registerClone(me, Value(copy));
    }
    auto it = map->newEntryIterator();
    while (it->hasNext()) {
        auto e = it->next().as<HashMapEntry>();
        // Elements are cloned under a context and shared without one; the counts are plain numbers
        // and carry over as they are.
        copy->map->put(context ? ObjectUtil::clone(e->getKey(), context) : e->getKey(), e->getValue());
    }
    return copy;
}

void HashMultiSet::readObject(object::ObjectInputStream& input) {
    auto stored = input.readObject("map").as<HashMap>();
    if (!stored) throw runtime::error::TypeError("value for key 'map' is not a HashMap");
    // Every element is held with a positive count.
    for (const Value& e : *stored->entrySet()) {
        Value count = e.as<MapEntry>()->getValue();
        // A count of 2.5 is a type error, while 0 or -1 passes here and fails the range test
        // below.
        if (!count.isNumber() || !runtime::Number::isInt(count.number())) {
            throw runtime::error::TypeError("the count of an element is not an int");
        }
        if (count.number() < 1) {
            throw runtime::error::RangeError("the count " + runtime::Number::toString(count.number()) +
                                             " of an element is not positive");
        }
    }
    // Taken over only after each count has passed, so a throw above leaves the current map in
    // place.
    map = std::move(stored);
}

void HashMultiSet::writeObject(object::ObjectOutputStream& output) const {
    output.writeObject(Value(map), "map");
}

}  // namespace orvik::collection
