#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "orvik/collection/AbstractMap.h"
#include "orvik/collection/HashMapEntry.h"
#include "orvik/collection/Owned.h"
#include "orvik/collection/iterator/Iterator.h"
#include "runtime/Array.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

class HashMapItr;
class HashMapKeySet;
class HashMapValues;
class HashMapEntrySet;

// The chained hash map ("orvik.collection::HashMap" in object stream
// documents). Its iteration order is behaviour that games replay: bucket 0
// upward, each chain from its head, where a new entry becomes the head of
// its bucket and growth (doubling when an insertion finds the size at the
// threshold) reverses the chains it splits. The same history of puts and
// removals gives the same order on every run, after copies and after a
// round trip through a stream.
//
// Keys: the hash code of ObjectUtil spread by hash(); a key matches an
// entry with the same spread hash whose key is identical (the same object;
// equal primitives, where null and no value are one, and true and false are
// the numbers 1 and 0) or equal by ObjectUtil with the given key first.
// No value as a key is the null key. A NaN key never matches.
//
// Stored form: "table" (the bucket array: its length is the capacity, the
// member under index i the head of bucket i; a slot never assigned since
// the table was made has no member, an emptied one holds the null object),
// "size", "threshold" (writeInt) and "loadFactor" (writeNumber). Reading
// takes them as stored, after checking that they describe a sound table.
class HashMap : public AbstractMap {
    ORVIK_CLASS(HashMap)
public:
    static constexpr int32_t DEFAULT_INITIAL_CAPACITY = 16;
    static constexpr int32_t MAXIMUM_CAPACITY = 1 << 30;
    static constexpr double DEFAULT_LOAD_FACTOR = 0.75;

    // Capacity: the smallest power of two at least initialCapacity (never
    // below 1; above MAXIMUM_CAPACITY it is lowered to it). Argument errors
    // "Illegal initial capacity: " (negative) and "Illegal load factor: "
    // (0, below 0 or NaN).
    explicit HashMap(Owned, int32_t initialCapacity = DEFAULT_INITIAL_CAPACITY,
                     double loadFactor = DEFAULT_LOAD_FACTOR);
    // Collections are only made owned (see Owned.h).
    template <class... Args>
    static std::shared_ptr<HashMap> create(Args&&... args) {
        return makeOwned<HashMap>(std::forward<Args>(args)...);
    }
    ~HashMap() override;
    HashMap(const HashMap&) = delete;
    HashMap& operator=(const HashMap&) = delete;

    int32_t size() const override { return _size; }
    bool isEmpty() const override { return _size == 0; }
    runtime::Value get(const runtime::Value& key) const override;
    bool containsKey(const runtime::Value& key) const override;
    // For null: some value is null or no value; otherwise ObjectUtil equality
    // with the argument first, in iteration order.
    bool containsValue(const runtime::Value& value) const override;
    runtime::Value put(const runtime::Value& key, const runtime::Value& value) override;
    runtime::Value removeKey(const runtime::Value& key) override;
    // Grows once up front when the other map's size exceeds the threshold
    // and size / loadFactor + 1 is a whole number; then puts every entry in
    // the other map's iteration order.
    void putAll(const Map& map) override;
    // Empties every slot; capacity and threshold stay.
    void clear() override;
    SetPtr keySet() const override;
    CollectionPtr values() const override;
    SetPtr entrySet() const override;
    // Same capacity, threshold, load factor, chains and order, with new
    // entries; keys and values shared without a context, cloned through it
    // otherwise. The counter starts at 0 and no view is shared.
    runtime::ObjectPtr clone(object::CloningContext* context = nullptr) const override;
    // Reads the stored form as stored. A table whose length is not a power
    // of two from 1 to MAXIMUM_CAPACITY, a slot or link that is no entry, an
    // entry outside its bucket, a cyclic chain, an entry that another map
    // holds, an entry count other than "size", a load factor that is not
    // positive or whose thresholds are not whole from 16 buckets on (the
    // table would double on every insertion), a threshold other than the
    // one the table and factor give, an entry whose key hashes by value
    // under another hash, or a key stored twice fails with an error naming
    // the fault, and the map stays as it was.
    void readObject(object::ObjectInputStream& input) override;
    void writeObject(object::ObjectOutputStream& output) const override;

    // The spreading function: h ^= (h >>> 20) ^ (h >>> 12); h ^ (h >>> 7) ^ (h >>> 4).
    static int32_t hash(int32_t h) noexcept;
    // The bucket of a spread hash: h & (length - 1).
    static int32_t indexFor(int32_t h, int32_t length) noexcept { return h & (length - 1); }
    // Identical keys (see above); used by the sets for their order lists too.
    static bool sameKey(const runtime::Value& a, const runtime::Value& b) noexcept;
    // The key rule: identical, or both objects and equal by ObjectUtil (a first).
    static bool keysMatch(const runtime::Value& given, const runtime::Value& stored);

    // The table's state, for diagnostics and tests.
    int32_t capacity() const noexcept { return static_cast<int32_t>(table->length()); }
    int32_t threshold() const noexcept { return _threshold; }
    double loadFactor() const noexcept { return _loadFactor; }
    int32_t modificationCount() const noexcept { return modCount; }

    // Library-internal operations (the views, iterators and hash sets).
    HashMapEntryPtr getEntry(const runtime::Value& key) const;
    HashMapEntryPtr removeEntryForKey(const runtime::Value& key);
    // Removes the entry that equals the given MapEntry, in the bucket of its key.
    HashMapEntryPtr removeMapping(const runtime::Value& entry);
    iterator::IteratorPtr newKeyIterator() const;
    iterator::IteratorPtr newValueIterator() const;
    iterator::IteratorPtr newEntryIterator() const;
    // Calls f(key, value) for each entry in the order of the entry iterator,
    // as a walk over entrySet() would, without its iterator objects and
    // casts. A change of the map by f is the iterator's concurrent
    // modification error when the iterator would meet it: before the next
    // entry, not after the last.
    template <class F>
    void forEachEntry(F&& f) const {
        if (_size == 0) return;
        auto keep = self();
        const int32_t expected = modCount;
        size_t index = 0;
        HashMapEntryPtr next = firstEntryFrom(index);
        while (next) {
            HashMapEntryPtr e = std::move(next);
            next = e->next ? e->next : firstEntryFrom(index);
            f(e->key, e->value);
            if (next && modCount != expected) throwConcurrentModification();
        }
    }

protected:
    // The empty map that clone fills (a subclass gives one of its own class).
    virtual std::shared_ptr<HashMap> newEmptyCopy() const;
    // Takes the other map's capacity, threshold, load factor, chains and
    // order with new entries (keys and values cloned through the context
    // when one is given); the counter starts at 0.
    void copyTableFrom(const HashMap& source, object::CloningContext* context);
    // Links a new entry at the head of its bucket and grows the table when
    // the size before the insertion was at least the threshold.
    virtual void addEntry(int32_t hash, const runtime::Value& key, const runtime::Value& value, int32_t bucketIndex);
    void resize(int32_t newCapacity);
    void transfer(runtime::Array& newTable);

private:
    // The entry heading the first filled bucket at index or after it (index
    // moves past it), or null.
    HashMapEntryPtr firstEntryFrom(size_t& index) const;
    [[noreturn]] static void throwConcurrentModification();
    HashMapEntry* findEntry(const runtime::Value& key) const;
    // Unlinks e (whose predecessor is prev, or none when it heads bucket i).
    HashMapEntryPtr unlink(int32_t i, HashMapEntry* prev, HashMapEntry* e);
    // Unlinks this very entry (the iterators' removal).
    void removeEntry(const HashMapEntry* target);
    // Drops a chain link by link, so a long chain never unwinds recursively.
    static void releaseChain(HashMapEntryPtr head) noexcept;
    static void releaseTable(runtime::Array& table) noexcept;
    // Checks a stored table (see readObject) and gives its entry count.
    static int64_t checkStoredTable(const runtime::Array& stored);
    // Checks the keys of a sound stored table: every key that hashes by
    // value (primitives, enumeration constants) under its own hash, no key
    // twice, and at most 64 keys of one hash.
    static void checkStoredKeys(const runtime::Array& stored);

    runtime::ArrayPtr table;
    int32_t _size = 0;
    int32_t _threshold = 0;
    double _loadFactor = DEFAULT_LOAD_FACTOR;
    int32_t modCount = 0;
    mutable std::shared_ptr<Set> _entrySet;

    friend class HashMapItr;
};

using HashMapPtr = std::shared_ptr<HashMap>;

}  // namespace orvik::collection
