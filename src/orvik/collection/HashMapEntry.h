#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/MapEntry.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace orvik::collection {

class HashMap;
class HashMapItr;

// One entry of a HashMap chain ("orvik.collection::HashMapEntry" in object
// stream documents): the key, its value, the next entry of the same bucket
// and the key's spread hash, fixed when the entry is made and never
// recomputed (not by growth, copies or streams).
//
// Stored form: "key", "value", "next" (the next entry or the null object)
// and "hash" (writeInt), in this order.
class HashMapEntry : public runtime::Object, public MapEntry {
    ORVIK_CLASS(HashMapEntry)
public:
    explicit HashMapEntry(int32_t hash = 0, runtime::Value key = nullptr, runtime::Value value = nullptr,
                          std::shared_ptr<HashMapEntry> next = nullptr);
    // Frees the rest of a chain that nothing else holds link by link, so a
    // long chain outside any map (a stored document can make one) never
    // unwinds recursively.
    ~HashMapEntry() override;

    runtime::Value getKey() const override { return key; }
    runtime::Value getValue() const override { return value; }
    runtime::Value setValue(const runtime::Value& value) override;

    // The stored spread hash.
    int32_t storedHash() const noexcept { return hash; }

    // A MapEntry whose key and value each agree with this one's: identical
    // by the map's key rule, or equal by ObjectUtil with this side first
    // (a null side only agrees with null).
    bool equals(const runtime::Value& other) const override;
    // Key hash XOR value hash (0 for null).
    int32_t hashCode() const override;
    // "key=value"; null is written "null".
    std::string toString() const override;
    // A new entry with the same hash; key and value cloned through the
    // context when one is given, shared otherwise; the rest of the chain is
    // copied along with it. Only this entry is recorded with the context.
    runtime::ObjectPtr clone(object::CloningContext* context = nullptr) const override;
    void readObject(object::ObjectInputStream& input) override;
    void writeObject(object::ObjectOutputStream& output) const override;

private:
    // Copies this entry's successors behind copy, one by one (never by
    // recursion, so long chains copy as safely as short ones).
    void cloneChainInto(HashMapEntry& copy, object::CloningContext* context) const;

    runtime::Value key;
    runtime::Value value;
    std::shared_ptr<HashMapEntry> next;
    int32_t hash;
    // Set while a map's table reaches the entry, so a stored document
    // cannot make two maps share one chain.
    bool inMap = false;

    friend class HashMap;
    friend class HashMapItr;
};

using HashMapEntryPtr = std::shared_ptr<HashMapEntry>;

}  // namespace orvik::collection
