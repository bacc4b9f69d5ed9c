/*
 * Keeps counted elements in order by pairing a count set with a list that holds each distinct
 * element once. The two must change together: an element joins the end of the list when it is
 * first counted and leaves it when its count is dropped. Counts and membership are read from the
 * count set, while positions, size and iteration follow the list. Positional methods fetch the
 * element from the list and then use it as the key into the counts. Raising the count of a present
 * element does not move it.
 */
#include "orvik/collection/HashOrderedMultiSet.h"

#include <vector>

#include "orvik/collection/HashMap.h"
#include "orvik/collection/HashOrderedMultiSetItr.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

namespace orvik::collection {

using object::ObjectUtil;
using runtime::Value;
using runtime::error::RangeError;

ORVIK_DEFINE_CLASS(HashOrderedMultiSet, "orvik.collection::HashOrderedMultiSet", runtime::Object,
                   .implements<OrderedMultiSet>()
                   .creator([] { return runtime::ObjectPtr(HashOrderedMultiSet::create()); }))

namespace {

// No value is kept as null, as the counts keep it.
Value normalized(const Value& value) {
    // Otherwise the list would hold undefined where the counts hold null, and the two would no
    // longer carry the same element.
    return value.isUndefined() ? Value(nullptr) : value;
}

// Marked as not returning, so the refused operations that declare a result need no return
// statement.
[[noreturn]] void notSupported() {
    throw runtime::error::Error("operation not supported");
}

}  // namespace

// The capacity is meant in distinct elements for both parts, as repeated occurrences take no
// further room in either.
HashOrderedMultiSet::HashOrderedMultiSet(Owned, int32_t initialCapacity, double loadFactor)
    : _set(HashMultiSet::create(initialCapacity, loadFactor)),
      _list(ArrayList::create(initialCapacity)) {}

void HashOrderedMultiSet::checkPosition(int32_t index) const {
    // Only the lower bound is tested here; an index at or past the size goes on to the list call
    // that follows.
    if (index < 0) throw RangeError("Index: " + std::to_string(index) + ", Size: " + std::to_string(_list->size()));
}

void HashOrderedMultiSet::removeFromOrder(const Value& storedKey) {
    // By the counts' own key, identically: an element merely equal to it
    // (another array with the same content) keeps its place.
    int32_t n = _list->size();
    // This search is linear in the number of distinct elements. Removals that already know the
    // position go to the list directly and skip it.
    for (int32_t i = 0; i < n; ++i) {
        if (HashMap::sameKey(storedKey, _list->get(i))) {
            _list->removeAt(i);
            // One match is enough because the list holds an element once. Going on would also run
            // past the end, since n is the size from before the removal.
            return;
        }
    }
}

bool HashOrderedMultiSet::add(const Value& value) {
    Value v = normalized(value);
    // Asked before the count goes up; afterwards the element would be contained in either case and
    // a new one would never reach the list.
    if (!_set->contains(v)) _list->add(v);
    _set->add(v);
    return true;
}

bool HashOrderedMultiSet::addCount(const Value& value, int32_t count) {
    // This has to come before the list is touched: the counts ignore an addition of 0, so a new
    // element would get a place in the order without a count.
    if (count == 0) return false;
    Value v = normalized(value);
    if (!_set->contains(v)) _list->add(v);
    _set->addCount(v, count);
    return true;
}

bool HashOrderedMultiSet::remove(const Value& value) {
    // The entry is fetched for its key, because the order is searched by the stored key and the
    // given value may be merely equal to it.
    HashMapEntryPtr e = _set->innerMap()->getEntry(value);
    if (!e) return false;
    // The counts drop the element at a count of 1 or less; the order follows.
    if (_set->elementCount(value) <= 1) removeFromOrder(e->getKey());
    // Comes after the test above, which needs the old count: at 2 the element keeps its place and
    // drops to 1, at 1 it leaves both parts.
    _set->remove(value);
    return true;
}

bool HashOrderedMultiSet::removeCount(const Value& value, int32_t count) {
    if (count == 0) return false;
    HashMapEntryPtr e = _set->innerMap()->getEntry(value);
    if (!e) return false;
    // The same bound as in the counts' own removeCount, so both parts agree: with 3 held, removing
    // 2 keeps the place with a count of 1, and removing 3 or more gives it up.
    if (count >= _set->elementCount(value)) removeFromOrder(e->getKey());
    _set->removeCount(value, count);
    return true;
}

bool HashOrderedMultiSet::setCount(const Value& value, int32_t count) {
    Value v = normalized(value);
    // Looked up before the count is set, so that e still tells further down whether the element
    // was new.
    HashMapEntryPtr e = _set->innerMap()->getEntry(v);
    if (count == 0) {
        if (!e) return false;
        removeFromOrder(e->getKey());
        return _set->setCount(v, 0);
    }
    bool result = _set->setCount(v, count);
    if (!e && count > 0) _list->add(v);
    return result;
}

int32_t HashOrderedMultiSet::elementCount(const Value& value) const {
    return _set->elementCount(value);
}

Value HashOrderedMultiSet::get(int32_t index) const {
    checkPosition(index);
    return _list->get(index);
}

int32_t HashOrderedMultiSet::elementCountAt(int32_t index) const {
    return _set->elementCount(get(index));
}

bool HashOrderedMultiSet::addCountAt(int32_t index, int32_t count) {
    // Read before the test for 0, so a negative index throws even when there is nothing to add.
    // The element already has its place, so only the count changes.
    Value element = get(index);
    if (count == 0) return false;
    return _set->addCount(element, count);
}

bool HashOrderedMultiSet::removeCountAt(int32_t index, int32_t count) {
    Value element = get(index);
    if (count == 0) return false;
    if (count >= _set->elementCount(element)) {
        // The position is known, so the element leaves without the search by key that removeCount
        // makes. The copy taken above still serves to clear its count.
        _list->removeAt(index);
        _set->setCount(element, 0);
        return true;
    }
    return _set->removeCount(element, count);
}

bool HashOrderedMultiSet::setCountAt(int32_t index, int32_t count) {
    Value element = get(index);
    bool result = _set->setCount(element, count);
    // A count of 0 takes the element out of the counts, so its place must go too; any other count
    // leaves the order alone.
    if (count == 0) _list->removeAt(index);
    return result;
}

Value HashOrderedMultiSet::removeAt(int32_t index) {
    checkPosition(index);
    // All occurrences go at once: an element counted 4 times leaves with its whole count, and the
    // returned value does not tell how many there were.
    Value element = _list->removeAt(index);
    _set->setCount(element, 0);
    return element;
}

void HashOrderedMultiSet::removeRange(int32_t fromIndex, int32_t toIndex) {
    // The range is half-open: 1 to 3 takes positions 1 and 2, and equal bounds take nothing. The
    // three tests establish 0 <= fromIndex <= toIndex <= size before anything changes.
    if (fromIndex < 0) throw RangeError("fromIndex = " + std::to_string(fromIndex));
    if (toIndex > _list->size()) throw RangeError("toIndex = " + std::to_string(toIndex));
    if (fromIndex > toIndex) {
        throw RangeError("fromIndex(" + std::to_string(fromIndex) + ") > toIndex(" + std::to_string(toIndex) + ")");
    }
    // Copied out first, because once the list has dropped the range its elements can no longer be
    // read to clear their counts.
    std::vector<Value> leaving;
    for (int32_t i = fromIndex; i < toIndex; ++i) leaving.push_back(_list->get(i));
    _list->removeRange(fromIndex, toIndex);
    for (const Value& element : leaving) _set->setCount(element, 0);
}

int32_t HashOrderedMultiSet::indexOf(const Value& value) const { return _list->indexOf(value); }
int32_t HashOrderedMultiSet::lastIndexOf(const Value& value) const { return _list->lastIndexOf(value); }
int32_t HashOrderedMultiSet::indexOfClass(const runtime::ClassInfo* c) const { return _list->indexOfClass(c); }
int32_t HashOrderedMultiSet::lastIndexOfClass(const runtime::ClassInfo* c) const { return _list->lastIndexOfClass(c); }

// Asked of the counts, which look the element up by key instead of walking the list.
bool HashOrderedMultiSet::contains(const Value& value) const { return _set->contains(value); }
bool HashOrderedMultiSet::containsAll(const Collection& c) const { return _set->containsAll(c); }
bool HashOrderedMultiSet::isEmpty() const { return _set->isEmpty(); }
int32_t HashOrderedMultiSet::size() const { return _list->size(); }

iterator::IteratorPtr HashOrderedMultiSet::iterator() const {
    return listIterator(0);
}

iterator::ListIteratorPtr HashOrderedMultiSet::listIterator(int32_t index) const {
    // The list's own iterator knows nothing of the counts, so the wrapper is given this set as
    // well.
    return std::make_shared<HashOrderedMultiSetItr>(selfAs<HashOrderedMultiSet>(), _list->listIterator(index));
}

runtime::ArrayPtr HashOrderedMultiSet::toArray() const { return _list->toArray(); }

bool HashOrderedMultiSet::addAll(const Collection& c) {
    auto* counts = dynamic_cast<const MultiSet*>(&c);
    bool any = false;
    auto it = c.iterator();
    while (it->hasNext()) {
        Value element = it->next();
        // New elements join in the order c yields them: adding the list a, b, c to a set holding b
        // gives b, a, c with b counted twice. An element that the other multiset counts 0 times
        // changes nothing and does not make the result true.
        if (counts) {
            if (addCount(element, counts->elementCount(element))) any = true;
        } else {
            add(element);
            any = true;
        }
    }
    return any;
}

bool HashOrderedMultiSet::removeAll(const Collection& c) {
    auto* counts = dynamic_cast<const MultiSet*>(&c);
    bool any = false;
    auto it = c.iterator();
    while (it->hasNext()) {
        Value element = it->next();
        // Another multiset takes away as many occurrences as it counts, a plain collection one for
        // each item it yields: 3 held against a list with the element twice leaves 1.
        if (counts ? removeCount(element, counts->elementCount(element)) : remove(element)) any = true;
    }
    return any;
}

bool HashOrderedMultiSet::retainAll(const Collection& c) {
    auto* counts = dynamic_cast<const MultiSet*>(&c);
    bool changed = false;
    int32_t i = 0;
    // The size is read anew each round because removals shorten the list. After a removal the loop
    // continues without raising i, since the following element has moved into that position and
    // would otherwise be skipped.
    while (i < _list->size()) {
        Value element = _list->get(i);
        int32_t mine = _set->elementCount(element);
        if (counts) {
            int32_t theirs = counts->elementCount(element);
            // The smaller count wins and the place is kept: 5 here and 2 there becomes 2. With 0
            // there, the element leaves both parts.
            if (theirs < mine) {
                changed = true;
                if (theirs <= 0) {
                    _list->removeAt(i);
                    _set->setCount(element, 0);
                    continue;
                }
                _set->setCount(element, theirs);
            }
        } else if (!c.contains(element)) {
            changed = true;
            if (mine <= 1) {
                _list->removeAt(i);
                _set->setCount(element, 0);
                continue;
            }
            _set->remove(element);
        }
        ++i;
    }
    return changed;
}

void HashOrderedMultiSet::clear() {
    _set->clear();
    _list->clear();
}

bool HashOrderedMultiSet::equals(const Value& other) const {
    // Only another OrderedMultiSet can be equal, because the order matters: a, b differs from b, a
    // even when the counts agree.
    auto ordered = other.as<OrderedMultiSet>();
    if (!ordered) return false;
    if (ordered.get() == static_cast<const OrderedMultiSet*>(this)) return true;
    int32_t n = size();
    if (ordered->size() != n) return false;
    for (int32_t i = 0; i < n; ++i) {
        if (!ObjectUtil::equals(_list->get(i), ordered->get(i))) return false;
        if (elementCountAt(i) != ordered->elementCountAt(i)) return false;
    }
    return true;
}

// Taken from the counts, without the list. Sets that differ only in order may share a hash, which
// a hash code permits.
int32_t HashOrderedMultiSet::hashCode() const { return _set->hashCode(); }

std::string HashOrderedMultiSet::toString() const {
    int32_t n = _list->size();
    if (n == 0) return "[]";
    std::string out = "[";
    const runtime::Object* me = this;
    for (int32_t i = 0; i < n; ++i) {
        if (i > 0) out += ", ";
        Value e = _list->get(i);
        // The test for this set itself prevents endless recursion when it is its own element.
        // Counts are not shown, so an element held twice appears once.
        out += e.get() == me ? std::string("(this Collection)") : e.isNullish() ? std::string("null") : e.toString();
    }
    return out + "]";
}

void HashOrderedMultiSet::addAt(int32_t, const Value&) { notSupported(); }
bool HashOrderedMultiSet::addAllAt(int32_t, const Collection&) { notSupported(); }
Value HashOrderedMultiSet::set(int32_t, const Value&) { notSupported(); }
std::shared_ptr<List> HashOrderedMultiSet::subList(int32_t, int32_t) { notSupported(); }

runtime::ObjectPtr HashOrderedMultiSet::clone(object::CloningContext* context) const {
    Value me(self());
    // A set the context reports as already being cloned is answered with its registered clone,
    // which ends the recursion when the elements form a cycle.
    if (context && context->isBeingCloned(me)) {
        Value registered = context->fetchClone(me);
        return registered.isObject() ? registered.object() : nullptr;
    }
    HashOrderedMultiSetPtr copy;
    if (context && context->isCloneRegistered(me)) copy = context->fetchClone(me).cast<HashOrderedMultiSet>();
    if (!copy) {
        copy = HashOrderedMultiSet::create(size());
        // Registered while still empty, before any element is cloned, so a reference back to this
        // set resolves to this copy.
        if (context) context->registerClone(me, Value(copy));
    }
    for (int32_t i = 0; i < _list->size(); ++i) {
        Value element = _list->get(i);
        int32_t count = _set->elementCount(element);
        // Going through addCount in list order fills both parts of the copy and repeats the order;
        // the whole count is carried over in one step.
        copy->addCount(context ? ObjectUtil::clone(element, context) : element, count);
    }
    return copy;
}

void HashOrderedMultiSet::readObject(object::ObjectInputStream& input) {
    auto counts = input.readObject("set").as<HashMultiSet>();
    if (!counts) throw runtime::error::TypeError("value for key 'set' is not a HashMultiSet");
    auto order = input.readObject("list").as<ArrayList>();
    if (!order) throw runtime::error::TypeError("value for key 'list' is not an ArrayList");
    // The order holds exactly the counted elements, each once.
    if (order->size() != counts->size()) {
        throw runtime::error::RangeError("the order holds " + std::to_string(order->size()) + " elements for " +
                                         std::to_string(counts->size()) + " counted ones");
    }
    // Equal sizes alone would let a duplicate through: with a and b counted, the order a, a has
    // the right size. The second put of a returns the earlier true instead of null and is refused.
    // With no duplicates and each element counted, none can be missing.
    auto seen = HashMap::create(order->size());
    for (int32_t i = 0; i < order->size(); ++i) {
        Value element = order->get(i);
        if (counts->elementCount(element) < 1 || !seen->put(element, true).isNullish()) {
            throw runtime::error::RangeError("element " + std::to_string(i) +
                                             " of the order is not a counted element held once");
        }
    }
    // Both parts are replaced only after the last check, so a throw above leaves the set with its
    // old pair.
    _set = std::move(counts);
    _list = std::move(order);
}

void HashOrderedMultiSet::writeObject(object::ObjectOutputStream& output) const {
    // Both parts are written because neither can be rebuilt from the other: one lacks the order,
    // the other the counts.
    output.writeObject(Value(_set), "set");
    output.writeObject(Value(_list), "list");
}

}  // namespace orvik::collection
