/*
 * Implements the chain link that a HashMap stores: its value semantics, its copying, its stream
 * form and its teardown. Equality, hash code and text are computed from the key and value alone;
 * the stored spread hash is only carried along by copies and streams. Successors are owned through
 * next, so whatever drops or copies an entry must also deal with the rest of its chain, and both
 * the destructor and clone do this in loops.
 */
#include "orvik/collection/HashMapEntry.h"

#include "orvik/collection/HashMap.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace orvik::collection {

using object::ObjectUtil;
using runtime::Value;

ORVIK_DEFINE_CLASS(HashMapEntry, "orvik.collection::HashMapEntry", runtime::Object, .implements<MapEntry>())

HashMapEntry::HashMapEntry(int32_t hash, Value key, Value value, std::shared_ptr<HashMapEntry> next)
    : key(std::move(key)), value(std::move(value)), next(std::move(next)), hash(hash) {}

HashMapEntry::~HashMapEntry() {
    // Detaching next first leaves no link for the member destructors to follow. The loop stops at
    // a link with another owner, because taking that link's next would cut the chain the other
    // owner still uses.
    std::shared_ptr<HashMapEntry> link = std::move(next);
    while (link && link.use_count() == 1) {
        std::shared_ptr<HashMapEntry> following = std::move(link->next);
        link = std::move(following);
    }
}

// Changes neither the chain nor the map's modification counter, so a running iteration goes on
// undisturbed.
Value HashMapEntry::setValue(const Value& newValue) {
    Value old = value;
    value = newValue;
    return old;
}

namespace {

// The identity test comes first because it also settles null against no value; past it, a null on
// this side can only mean a mismatch.
bool agree(const Value& mine, const Value& theirs) {
    if (HashMap::sameKey(mine, theirs)) return true;
    return !mine.isNullish() && ObjectUtil::equals(mine, theirs);
}

std::string textOf(const Value& v) {
    return v.isNullish() ? std::string("null") : v.toString();
}

}  // namespace

bool HashMapEntry::equals(const Value& other) const {
    auto entry = other.as<MapEntry>();
    if (!entry) return false;
    return agree(key, entry->getKey()) && agree(value, entry->getValue());
}

// Uses the plain key hash, not the spread one. Hashes 6 and 3 give 5, while a key and value with
// equal hashes cancel to 0.
int32_t HashMapEntry::hashCode() const {
    int32_t k = key.isNullish() ? 0 : ObjectUtil::hashCode(key);
    int32_t v = value.isNullish() ? 0 : ObjectUtil::hashCode(value);
    return k ^ v;
}

std::string HashMapEntry::toString() const {
    return textOf(key) + "=" + textOf(value);
}

runtime::ObjectPtr HashMapEntry::clone(object::CloningContext* context) const {
    Value me(self());
    // A cycle leading back here gets the registered copy, which may still be partly filled.
    if (context && context->isBeingCloned(me)) {
        Value registered = context->fetchClone(me);
        return registered.isObject() ? registered.object() : nullptr;
    }
    HashMapEntryPtr copy;
    if (context && context->isCloneRegistered(me)) copy = context->fetchClone(me).cast<HashMapEntry>();
    if (!copy) {
        copy = std::make_shared<HashMapEntry>(hash);
        // Registered before key and value are cloned, so that a reference from either back to this
        // entry finds this copy.
        if (context) context->registerClone(me, Value(copy));
    }
    copy->hash = hash;
    copy->key = context ? ObjectUtil::clone(key, context) : key;
    copy->value = context ? ObjectUtil::clone(value, context) : value;
    cloneChainInto(*copy, context);
    return copy;
}

void HashMapEntry::cloneChainInto(HashMapEntry& copy, object::CloningContext* context) const {
    HashMapEntry* tail = &copy;
    for (HashMapEntryPtr source = next; source; source = source->next) {
        auto link = std::make_shared<HashMapEntry>(source->hash);
        tail->next = link;
        tail = link.get();
        link->key = context ? ObjectUtil::clone(source->key, context) : source->key;
        link->value = context ? ObjectUtil::clone(source->value, context) : source->value;
    }
    // Matters when a reused copy still has an old chain and this entry has no successor.
    tail->next = nullptr;
}

void HashMapEntry::readObject(object::ObjectInputStream& input) {
    // Everything is read and checked before anything changes.
    Value k = input.readObject("key");
    Value v = input.readObject("value");
    Value n = input.readObject("next");
    HashMapEntryPtr following = n.as<HashMapEntry>();
    // The cast yields null both for a stored null, which ends the chain, and for a wrong type;
    // only the latter is an error.
    if (!n.isNullish() && !following) throw runtime::error::TypeError("value for key 'next' is not a HashMapEntry");
    int32_t h = input.readInt("hash");
    key = std::move(k);
    value = std::move(v);
    next = std::move(following);
    hash = h;
}

void HashMapEntry::writeObject(object::ObjectOutputStream& output) const {
    output.writeObject(key, "key");
    output.writeObject(value, "value");
    output.writeObject(Value(next), "next");
    output.writeInt(hash, "hash");
}

}  // namespace orvik::collection
