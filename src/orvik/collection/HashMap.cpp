/*
 * Keeps key-value mappings in an array of buckets, each a chain of entries linked by next. A
 * lookup turns no value into null, mixes the key's hash code with hash, picks the bucket by the
 * low bits and walks the chain. The table length stays a power of two, an entry stands in bucket
 * hash & (length - 1), and inMap is true while it is linked. New mappings enter through addEntry,
 * single removals go through unlink, and modCount counts both. Cloning and reading build a
 * complete table first and swap it in last.
 */
#include "orvik/collection/HashMap.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "orvik/collection/CollectionSupport.h"
#include "orvik/collection/CollectionUtil.h"
#include "orvik/collection/HashMapEntrySet.h"
#include "orvik/collection/HashMapItr.h"
#include "orvik/collection/HashMapKeySet.h"
#include "orvik/collection/HashMapValues.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/enum/Enum.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

namespace orvik::collection {

using object::ObjectUtil;
using runtime::Value;
using runtime::error::RangeError;

ORVIK_DEFINE_CLASS(HashMap, "orvik.collection::HashMap", AbstractMap,
                   .creator([] { return runtime::ObjectPtr(HashMap::create()); }))

namespace {

const Value& nullValue() {
    static const Value v(nullptr);
    return v;
}

// No value as a key is the null key.
const Value& keyOf(const Value& key) {
    // The reference is either the caller's key or the shared static null, so it must not outlive
    // the key passed in.
    return key.isUndefined() ? nullValue() : key;
}

// Thresholds and target capacities count only when the real result is a
// whole number that fits 32 bits; anything else counts as 0.
int32_t wholeOrZero(double x) {
    // 16 * 0.75 gives 12, while 1 * 0.75 is no whole number and gives 0. NaN fails the first test
    // because it differs from itself, and an infinity fails the range tests, so the cast below
    // sees only values that fit.
    if (std::trunc(x) != x || x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max()) {
        return 0;
    }
    return static_cast<int32_t>(x);
}

// A borrowed pointer for walks that keep nothing; headPtrOf shares ownership instead. The cast is
// unchecked, so a slot may hold no object other than a HashMapEntry, which checkStoredTable makes
// sure of for tables read from a stream.
HashMapEntry* headOf(const Value& slot) {
    return static_cast<HashMapEntry*>(slot.get());
}

HashMapEntryPtr headPtrOf(const Value& slot) {
    return slot.isObject() ? std::static_pointer_cast<HashMapEntry>(slot.object()) : nullptr;
}

// The three iterators share the walk in nextEntry and differ only in what they hand out: the key,
// the value, or the map's live entry itself, not a copy.
class KeyIterator : public HashMapItr {
public:
    using HashMapItr::HashMapItr;
    Value next() override { return nextEntry()->getKey(); }
};

class ValueIterator : public HashMapItr {
public:
    using HashMapItr::HashMapItr;
    Value next() override { return nextEntry()->getValue(); }
};

class EntryIterator : public HashMapItr {
public:
    using HashMapItr::HashMapItr;
    Value next() override { return Value(nextEntry()); }
};

}  // namespace

HashMap::HashMap(Owned, int32_t initialCapacity, double loadFactor) {
    if (initialCapacity < 0) {
        throw runtime::error::ArgumentError("Illegal initial capacity: " + std::to_string(initialCapacity));
    }
    // Capped before the loop below, which doubles from 1 to the first power of two that is large
    // enough: 10 becomes 16, and 0 stays at 1.
    if (initialCapacity > MAXIMUM_CAPACITY) initialCapacity = MAXIMUM_CAPACITY;
    // NaN needs its own test, since every ordered comparison with it is false.
    if (loadFactor <= 0 || std::isnan(loadFactor)) {
        throw runtime::error::ArgumentError("Illegal load factor: " + runtime::Number::toString(loadFactor));
    }
    int32_t capacity = 1;
    while (capacity < initialCapacity) capacity <<= 1;
    _loadFactor = loadFactor;
    _threshold = wholeOrZero(capacity * loadFactor);
    table = std::make_shared<runtime::Array>(static_cast<size_t>(capacity));
}

HashMap::~HashMap() {
    releaseTable(*table);
}

// Takes the chain apart link by link. Dropping the head alone would destroy each entry from within
// the destructor of the one before it, which nests as deep as the chain is long. An entry still
// held elsewhere survives, but without followers and with inMap false. A cyclic chain ends too, as
// an entry already visited has no next left.
void HashMap::releaseChain(HashMapEntryPtr head) noexcept {
    while (head) {
        HashMapEntryPtr following = std::move(head->next);
        head->inMap = false;
        head = std::move(following);
    }
}

void HashMap::releaseTable(runtime::Array& t) noexcept {
    for (Value& slot : t.items()) {
        if (slot.isObject()) {
            releaseChain(headPtrOf(slot));
            slot = Value(nullptr);
        }
    }
}

// Mixes high bits into the low ones that choose the bucket; the unsigned type makes the shifts
// bring in zeros for negative codes as well. A code of 0x100000 becomes 0x100101 and then
// 0x112113, so in a table of 16 it goes to bucket 3 instead of 0. A code of 0 stays 0.
int32_t HashMap::hash(int32_t h) noexcept {
    auto x = static_cast<uint32_t>(h);
    x ^= (x >> 20) ^ (x >> 12);
    return static_cast<int32_t>(x ^ (x >> 7) ^ (x >> 4));
}

// Null and no value count as the same key. Otherwise objects and classes match by identity, and
// numbers, booleans and strings by value.
bool HashMap::sameKey(const Value& a, const Value& b) noexcept {
    using Kind = Value::Kind;
    Kind ka = a.kind();
    Kind kb = b.kind();
    if (a.isNullish() || b.isNullish()) return a.isNullish() && b.isNullish();
    if (ka == kb) {
        switch (ka) {
            case Kind::Object: return a.get() == b.get();
            case Kind::Number: return a.number() == b.number();
            case Kind::Boolean: return a.boolean() == b.boolean();
            case Kind::String: return a.string() == b.string();
            case Kind::Class: return &a.classInfo() == &b.classInfo();
            default: return false;
        }
    }
    // true matches 1 and false matches 0, in either order. The lookups compare hashes first, so
    // this takes effect only where both keys hash alike.
    if (ka == Kind::Boolean && kb == Kind::Number) return b.number() == (a.boolean() ? 1.0 : 0.0);
    if (ka == Kind::Number && kb == Kind::Boolean) return a.number() == (b.boolean() ? 1.0 : 0.0);
    return false;
}

// Identity is tried first to spare the call of equals. An object against a primitive falls through
// to sameKey, which answers false for the differing kinds.
bool HashMap::keysMatch(const Value& given, const Value& stored) {
    if (given.isObject() && stored.isObject()) {
        return given.get() == stored.get() || ObjectUtil::equals(given, stored);
    }
    // Between primitives ObjectUtil's equality adds nothing to identity.
    return sameKey(given, stored);
}

// Leaves index one past the bucket found, so the next call resumes there: with chains in buckets 3
// and 7, a call from 0 gives the head of 3 and leaves 4, the next gives the head of 7 and leaves
// 8. The rest of a chain is the caller's to follow.
HashMapEntryPtr HashMap::firstEntryFrom(size_t& index) const {
    const auto& slots = table->items();
    while (index < slots.size()) {
        const runtime::Value& slot = slots[index++];
        if (slot.isObject()) {
            return std::static_pointer_cast<HashMapEntry>(slot.object());
        }
    }
    return nullptr;
}

void HashMap::throwConcurrentModification() {
    throw error::ConcurrentModificationError();
}

// Comparing the stored hash first spares most calls of equals. The pointer is borrowed: it holds
// only as long as the entry stays owned by the map or someone else.
HashMapEntry* HashMap::findEntry(const Value& key) const {
    const Value& k = keyOf(key);
    int32_t h = hash(ObjectUtil::hashCode(k));
    const auto& slots = table->items();
    for (HashMapEntry* e = headOf(slots[static_cast<size_t>(indexFor(h, capacity()))]); e; e = e->next.get()) {
        if (e->hash == h && keysMatch(k, e->key)) return e;
    }
    return nullptr;
}

HashMapEntryPtr HashMap::getEntry(const Value& key) const {
    HashMapEntry* e = findEntry(key);
    return e ? std::static_pointer_cast<HashMapEntry>(e->self()) : nullptr;
}

// Null stands both for a missing key and for a stored null; containsKey tells them apart.
Value HashMap::get(const Value& key) const {
    HashMapEntry* e = findEntry(key);
    return e ? e->value : Value(nullptr);
}

bool HashMap::containsKey(const Value& key) const {
    return findEntry(key) != nullptr;
}

// Nothing indexes the values, so this walks every chain. A sought null or no value matches either
// of the two.
bool HashMap::containsValue(const Value& value) const {
    bool wantNull = value.isNullish();
    for (const Value& slot : table->items()) {
        for (HashMapEntry* e = headOf(slot); e; e = e->next.get()) {
            if (wantNull ? e->value.isNullish() : ObjectUtil::equals(value, e->value)) return true;
        }
    }
    return false;
}

// For a key already present only the value changes: the stored key, the size and modCount stay,
// and the old value is returned. A new key raises the counter and gives null.
Value HashMap::put(const Value& key, const Value& value) {
    const Value& k = keyOf(key);
    int32_t h = hash(ObjectUtil::hashCode(k));
    int32_t i = indexFor(h, capacity());
    for (HashMapEntry* e = headOf(table->items()[static_cast<size_t>(i)]); e; e = e->next.get()) {
        if (e->hash == h && keysMatch(k, e->key)) {
            Value old = e->value;
            e->value = value;
            return old;
        }
    }
    modCount = CollectionSupport::wrapAdd(modCount, 1);
    addEntry(h, k, value, i);
    return Value(nullptr);
}

// Puts the new entry in front of its chain. bucketIndex must have been worked out for the current
// capacity, and the entry is linked before any resize so that it moves along with the others.
void HashMap::addEntry(int32_t hash, const Value& key, const Value& value, int32_t bucketIndex) {
    Value& slot = table->items()[static_cast<size_t>(bucketIndex)];
    auto e = std::make_shared<HashMapEntry>(hash, key, value, headPtrOf(slot));
    e->inMap = true;
    slot = Value(e);
    // The size before the insertion is compared: with threshold 12 the 13th entry doubles a table
    // of 16 to 32. The slot reference above belongs to the old table from here on.
    if (_size++ >= _threshold) resize(capacity() >= MAXIMUM_CAPACITY ? MAXIMUM_CAPACITY : capacity() * 2);
}

void HashMap::resize(int32_t newCapacity) {
    // A table at its largest is not replaced; the highest threshold stops further attempts to grow
    // it.
    if (capacity() == MAXIMUM_CAPACITY) {
        _threshold = std::numeric_limits<int32_t>::max();
        return;
    }
    // Allocated before anything moves, so a failed allocation leaves the chains as they were.
    auto newTable = std::make_shared<runtime::Array>(static_cast<size_t>(newCapacity));
    transfer(*newTable);
    table = std::move(newTable);
    _threshold = wholeOrZero(newCapacity * _loadFactor);
}

// Relinks the existing entries by their stored hash without asking the keys again. Hashes 5 and 21
// share bucket 5 of 16; in a table of 32 they go to 5 and 21. Entries that stay together end up in
// reverse order, as each goes to the front.
void HashMap::transfer(runtime::Array& newTable) {
    auto& source = table->items();
    auto& target = newTable.items();
    auto mask = static_cast<int32_t>(target.size()) - 1;
    for (Value& slot : source) {
        HashMapEntryPtr e = headPtrOf(slot);
        if (!e) continue;
        slot = Value(nullptr);
        while (e) {
            // The follower is taken out first, because next is overwritten two lines below.
            HashMapEntryPtr following = std::move(e->next);
            Value& bucket = target[static_cast<size_t>(e->hash & mask)];
            e->next = headPtrOf(bucket);
            bucket = Value(std::move(e));
            e = std::move(following);
        }
    }
}

// Takes e out of bucket i; prev must be its direct predecessor, or null when e is the head. The
// returned pointer keeps the entry and its key and value alive after the map has let go of it.
HashMapEntryPtr HashMap::unlink(int32_t i, HashMapEntry* prev, HashMapEntry* e) {
    Value& slot = table->items()[static_cast<size_t>(i)];
    // Ownership is secured before the links are rewritten; otherwise the assignment below could
    // free e while its next is being read.
    HashMapEntryPtr removed = prev ? std::move(prev->next) : headPtrOf(slot);
    if (prev) {
        prev->next = std::move(e->next);
    } else {
        slot = e->next ? Value(std::move(e->next)) : Value(nullptr);
    }
    e->next = nullptr;
    e->inMap = false;
    modCount = CollectionSupport::wrapAdd(modCount, 1);
    --_size;
    return removed;
}

HashMapEntryPtr HashMap::removeEntryForKey(const Value& key) {
    const Value& k = keyOf(key);
    int32_t h = hash(ObjectUtil::hashCode(k));
    int32_t i = indexFor(h, capacity());
    HashMapEntry* prev = nullptr;
    for (HashMapEntry* e = headOf(table->items()[static_cast<size_t>(i)]); e; prev = e, e = e->next.get()) {
        if (e->hash == h && keysMatch(k, e->key)) return unlink(i, prev, e);
    }
    return nullptr;
}

HashMapEntryPtr HashMap::removeMapping(const Value& entry) {
    auto sought = entry.as<MapEntry>();
    if (!sought) return nullptr;
    // A copy and not a reference, so the key does not depend on how long the result of getKey
    // lives.
    const Value k = keyOf(sought->getKey());
    int32_t h = hash(ObjectUtil::hashCode(k));
    int32_t i = indexFor(h, capacity());
    HashMapEntry* prev = nullptr;
    for (HashMapEntry* e = headOf(table->items()[static_cast<size_t>(i)]); e; prev = e, e = e->next.get()) {
        // The entry's own equals decides here, where removeEntryForKey looks at the key alone.
        if (e->hash == h && e->equals(entry)) return unlink(i, prev, e);
    }
    return nullptr;
}

// Finds the entry by identity and asks no key for equality. A target that is not in its bucket
// leaves the map and its counter unchanged.
void HashMap::removeEntry(const HashMapEntry* target) {
    int32_t i = indexFor(target->hash, capacity());
    HashMapEntry* prev = nullptr;
    for (HashMapEntry* e = headOf(table->items()[static_cast<size_t>(i)]); e; prev = e, e = e->next.get()) {
        if (e == target) {
            unlink(i, prev, e);
            return;
        }
    }
}

Value HashMap::removeKey(const Value& key) {
    HashMapEntryPtr e = removeEntryForKey(key);
    return e ? e->value : Value(nullptr);
}

void HashMap::putAll(const Map& map) {
    int32_t n = map.size();
    if (n == 0) return;
    if (n > _threshold) {
        // Grows once ahead of the insertions: 15 mappings at 0.75 give 15 / 0.75 + 1 = 21, so a
        // table of 16 goes to 32. When the quotient is not whole, as for 13, the target is 0 and
        // the growth is left to addEntry.
        int32_t target = wholeOrZero(n / _loadFactor + 1);
        if (target > MAXIMUM_CAPACITY) target = MAXIMUM_CAPACITY;
        int32_t newCapacity = capacity();
        while (newCapacity < target) newCapacity <<= 1;
        if (newCapacity > capacity()) resize(newCapacity);
    }
    if (auto* other = dynamic_cast<const HashMap*>(&map)) {
        // The other map's iteration order, read straight from its table.
        // The walk holds each entry, so nothing it reaches can vanish.
        const auto source = other->table;
        for (const Value& slot : source->items()) {
            for (HashMapEntryPtr e = headPtrOf(slot); e; e = e->next) put(e->key, e->value);
        }
        return;
    }
    // The set is a temporary here; the iterator keeps alive what it walks.
    auto it = map.entrySet()->iterator();
    while (it->hasNext()) {
        auto e = entryOf(it->next());
        put(e->getKey(), e->getValue());
    }
}

// Keeps the table's length and the threshold, and raises the counter even when the map was already
// empty.
void HashMap::clear() {
    modCount = CollectionSupport::wrapAdd(modCount, 1);
    for (Value& slot : table->items()) {
        if (slot.isObject()) releaseChain(headPtrOf(slot));
        slot = Value(nullptr);
    }
    _size = 0;
}

// Each view is made at the first request and reused. It is given a bare pointer to the map,
// because an owning one held in the map's own field would keep the map alive for ever; callers
// receive what shareView makes of it.
SetPtr HashMap::keySet() const {
    if (!_keySet) _keySet = std::make_shared<HashMapKeySet>(const_cast<HashMap*>(this));
    return shareView(_keySet);
}

CollectionPtr HashMap::values() const {
    if (!_values) _values = std::make_shared<HashMapValues>(const_cast<HashMap*>(this));
    return shareView(_values);
}

SetPtr HashMap::entrySet() const {
    if (!_entrySet) _entrySet = std::make_shared<HashMapEntrySet>(const_cast<HashMap*>(this));
    return shareView(_entrySet);
}

iterator::IteratorPtr HashMap::newKeyIterator() const {
    return std::make_shared<KeyIterator>(selfAs<HashMap>());
}

iterator::IteratorPtr HashMap::newValueIterator() const {
    return std::make_shared<ValueIterator>(selfAs<HashMap>());
}

iterator::IteratorPtr HashMap::newEntryIterator() const {
    return std::make_shared<EntryIterator>(selfAs<HashMap>());
}

runtime::ObjectPtr HashMap::clone(object::CloningContext* context) const {
    Value me(self());
    if (context && context->isBeingCloned(me)) {
        Value registered = context->fetchClone(me);
        return registered.isObject() ? registered.object() : nullptr;
    }
    HashMapPtr copy;
    if (context && context->isCloneRegistered(me)) copy = context->fetchClone(me).cast<HashMap>();
    if (!copy) {
        copy = newEmptyCopy();
        // Registered before the contents are copied, so that a map reached again through its own
        // keys or values is answered with this copy by the test at the top.
        if (context) context->registerClone(me, Value(copy));
    }
    copy->copyTableFrom(*this, context);
    return copy;
}

HashMapPtr HashMap::newEmptyCopy() const {
    // The smallest table will do, since copyTableFrom replaces it together with the threshold.
    return HashMap::create(1, _loadFactor);
}

void HashMap::copyTableFrom(const HashMap& sourceMap, object::CloningContext* context) {
    // The chains are copied here, entry by entry, rather than through the
    // context: entries compare by value, so the context would hand equal
    // entries of two maps one shared copy and tie their chains together.
    // Keys and values go through the context.
    const auto source = sourceMap.table;
    // The same length as the source, so each chain is copied into the bucket of the same index,
    // and appending at the tail keeps its order.
    auto newTable = std::make_shared<runtime::Array>(source->length());
    for (size_t i = 0; i < source->length(); ++i) {
        const Value& slot = source->items()[i];
        if (!slot.isObject()) {
            newTable->items()[i] = slot;
            continue;
        }
        HashMapEntry* tail = nullptr;
        for (HashMapEntryPtr e = headPtrOf(slot); e; e = e->next) {
            auto link = std::make_shared<HashMapEntry>(e->hash);
            link->inMap = true;
            if (tail) {
                tail->next = link;
            } else {
                newTable->items()[i] = Value(link);
            }
            tail = link.get();
            link->key = context ? ObjectUtil::clone(e->key, context) : e->key;
            link->value = context ? ObjectUtil::clone(e->value, context) : e->value;
        }
    }
    // The old entries go only now: an error while a key or value is cloned leaves this map as it
    // was.
    releaseTable(*table);
    table = std::move(newTable);
    _size = sourceMap._size;
    _threshold = sourceMap._threshold;
    _loadFactor = sourceMap._loadFactor;
    modCount = 0;
}

void HashMap::writeObject(object::ObjectOutputStream& output) const {
    output.writeObject(Value(table), "table");
    output.writeInt(_size, "size");
    output.writeInt(_threshold, "threshold");
    output.writeNumber(_loadFactor, "loadFactor");
}

// Checks the shape of a table read from a stream and gives the number of its entries. Keys are not
// compared here; checkStoredKeys does that and relies on the chains being finite and made of
// entries.
int64_t HashMap::checkStoredTable(const runtime::Array& stored) {
    const size_t length = stored.length();
    // A power of two shares no bit with its predecessor: 16 & 15 is 0, but 12 & 11 is 8. Bucket
    // masks work only with such lengths.
    if (length < 1 || length > static_cast<size_t>(MAXIMUM_CAPACITY) || (length & (length - 1)) != 0) {
        throw RangeError("table length " + std::to_string(length) + " is not a power of two from 1 to " +
                         std::to_string(MAXIMUM_CAPACITY));
    }
    const auto mask = static_cast<int32_t>(length) - 1;
    int64_t count = 0;
    for (size_t i = 0; i < length; ++i) {
        const Value& slot = stored.items()[i];
        if (slot.isNullish()) continue;
        if (!slot.isObject() || !slot.as<HashMapEntry>()) {
            throw runtime::error::TypeError("table slot " + std::to_string(i) + " does not hold a HashMapEntry");
        }
        HashMapEntryPtr head = headPtrOf(slot);
        // Floyd's walk first, so the checks below always end.
        const HashMapEntry* slow = head.get();
        const HashMapEntry* fast = head.get();
        // fast takes two steps for each one of slow, so in a ring it catches up with slow, and in
        // an open chain it runs into the end.
        while (fast && fast->next) {
            slow = slow->next.get();
            fast = fast->next->next.get();
            if (slow == fast) {
                // Break the ring so that the discarded document can be freed.
                releaseChain(head);
                throw RangeError("the chain of bucket " + std::to_string(i) + " is cyclic");
            }
        }
        for (const HashMapEntry* e = head.get(); e; e = e->next.get()) {
            // In a table of 16 an entry with hash 21 must stand in bucket 5, or lookups would miss
            // it. It also means that no entry can be reached from two buckets.
            if ((e->hash & mask) != static_cast<int32_t>(i)) {
                throw RangeError("an entry with hash " + std::to_string(e->hash) + " stands in bucket " +
                                 std::to_string(i) + " of a table of length " + std::to_string(length));
            }
            // The flag is still set on entries linked in a live map; taking one over would tie the
            // chains of both maps together.
            if (e->inMap) throw RangeError("an entry in bucket " + std::to_string(i) + " belongs to another map");
            ++count;
        }
    }
    return count;
}

namespace {

// Keys whose hash is the same on every run and device: primitives and
// enumeration constants. Other objects may hash by identity, so their
// stored hash is taken as it stands.
bool hashesByValue(const Value& key) {
    return !key.isObject() || key.is<enum_::Enum>();
}

// Most keys of one stored hash, compared pair by pair; no map that the
// system builds comes near it.
constexpr size_t kMaxEqualHashKeys = 64;

}  // namespace

void HashMap::checkStoredKeys(const runtime::Array& stored) {
    // Equal keys have equal hashes once the hashes are checked, so a key
    // stored twice stands twice in one chain under one hash: the entries of
    // a chain are compared pair by pair among those of one hash (a long
    // chain sorted by hash first).
    std::vector<const HashMapEntry*> chain;
    for (const Value& slot : stored.items()) {
        chain.clear();
        for (const HashMapEntry* e = headOf(slot); e; e = e->next.get()) {
            const Value& key = e->key;
            if (hashesByValue(key)) {
                // Lookups find an entry only by the hash worked out from the key, so a differing
                // stored hash would make the entry unreachable.
                int32_t expected = key.isNullish() ? 0 : hash(ObjectUtil::hashCode(key));
                if (e->hash != expected) {
                    throw RangeError("an entry's hash " + std::to_string(e->hash) + " is not its key's hash " +
                                     std::to_string(expected));
                }
            }
            chain.push_back(e);
        }
        if (chain.size() > 8) {
            CollectionUtil::sortVector(chain, [](const HashMapEntry* a, const HashMapEntry* b) {
                // Compared rather than subtracted, as the difference of two 32-bit hashes can
                // overflow.
                return a->hash < b->hash ? -1 : a->hash > b->hash ? 1 : 0;
            });
        }
        for (size_t from = 0; from < chain.size();) {
            size_t to = from + 1;
            if (chain.size() > 8) {
                while (to < chain.size() && chain[to]->hash == chain[from]->hash) ++to;
                // The limit bounds the pairwise work below: 64 keys make at most 64 * 63 / 2 =
                // 2016 pairs.
                if (to - from > kMaxEqualHashKeys) {
                    throw RangeError("more than " + std::to_string(kMaxEqualHashKeys) +
                                     " keys of the table share the hash " + std::to_string(chain[from]->hash));
                }
            } else {
                // A chain of up to 8 entries is taken as one unsorted group; the hash test in the
                // inner loop skips pairs that differ.
                to = chain.size();
            }
            for (size_t i = from + 1; i < to; ++i) {
                for (size_t j = from; j < i; ++j) {
                    if (chain[i]->hash == chain[j]->hash && keysMatch(chain[i]->key, chain[j]->key)) {
                        const Value& key = chain[i]->key;
                        throw RangeError("the key " +
                                         (key.isObject() ? "[object " + key.get()->getClass().name() + "]"
                                                         : key.isNullish() ? std::string("null") : key.toString()) +
                                         " stands twice in the table");
                    }
                }
            }
            from = to;
        }
    }
}

void HashMap::readObject(object::ObjectInputStream& input) {
    // Everything is read and checked before anything changes, so a corrupt
    // document leaves the map as it was.
    auto stored = input.readObject("table").as<runtime::Array>();
    if (!stored) throw runtime::error::TypeError("value for key 'table' is not an Array");
    int32_t size = input.readInt("size");
    int32_t threshold = input.readInt("threshold");
    double loadFactor = input.readNumber("loadFactor");
    if (loadFactor <= 0 || std::isnan(loadFactor)) {
        throw runtime::error::ArgumentError("Illegal load factor: " + runtime::Number::toString(loadFactor));
    }
    int64_t count = checkStoredTable(*stored);
    // size comes from its own field of the document, so it is held against the entries actually
    // counted.
    if (count != size) {
        throw RangeError("size " + std::to_string(size) + " does not match the " + std::to_string(count) +
                         " entries of the table");
    }
    // A factor whose thresholds are not whole numbers from the default
    // capacity on (0.4, 0.74) gives threshold 0 at every capacity, so the
    // table would double on every insertion: refused like a factor of 0.
    const auto capacity = static_cast<int64_t>(stored->length());
    // Small tables are measured at the default capacity, because a table of length 1 with factor
    // 0.75 rightly has threshold 0.
    if (wholeOrZero(static_cast<double>(std::max<int64_t>(capacity, DEFAULT_INITIAL_CAPACITY)) * loadFactor) < 1) {
        throw runtime::error::ArgumentError("Illegal load factor: " + runtime::Number::toString(loadFactor));
    }
    const int32_t expected = wholeOrZero(static_cast<double>(capacity) * loadFactor);
    // A table of 16 at 0.75 must come with threshold 12. The one exception is the value that
    // resize sets once the table has reached its largest length.
    if (threshold != expected &&
        !(capacity == MAXIMUM_CAPACITY && threshold == std::numeric_limits<int32_t>::max())) {
        throw RangeError("threshold " + std::to_string(threshold) + " does not follow from a table of length " +
                         std::to_string(capacity) + " and load factor " + runtime::Number::toString(loadFactor));
    }
    checkStoredKeys(*stored);
    // A table of our own: nothing else in the document can reach it.
    auto newTable = std::make_shared<runtime::Array>(stored->items());
    // Marked only after every check has passed. From here on checkStoredTable refuses these
    // entries to a second map that reads the same stored table.
    for (const Value& slot : newTable->items()) {
        for (HashMapEntry* e = headOf(slot); e; e = e->next.get()) e->inMap = true;
    }
    releaseTable(*table);
    table = std::move(newTable);
    _size = size;
    _threshold = threshold;
    _loadFactor = loadFactor;
    modCount = 0;
}

}  // namespace orvik::collection
