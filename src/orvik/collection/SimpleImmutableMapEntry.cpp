/*
 * Implements a key-value pair that refuses setValue; its fields change only while a copy is being
 * filled or a stored entry is read. Equality and hash work on the key and value alone, so an entry
 * of another class can match. Cloning with a context keeps one copy per entry, even when the key
 * or value leads back to it.
 */
#include "orvik/collection/SimpleImmutableMapEntry.h"

#include <utility>

#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/IllegalOperationError.h"

namespace orvik::collection {

using object::ObjectUtil;
using runtime::Value;

ORVIK_DEFINE_CLASS(SimpleImmutableMapEntry, "orvik.collection::SimpleImmutableMapEntry", runtime::Object,
                   .implements<MapEntry>())

SimpleImmutableMapEntry::SimpleImmutableMapEntry(Value key, Value value) : key(std::move(key)), value(std::move(value)) {}

Value SimpleImmutableMapEntry::setValue(const Value&) {
    throw runtime::error::IllegalOperationError("This operation is not supported");
}

bool SimpleImmutableMapEntry::equals(const Value& other) const {
    auto entry = other.as<MapEntry>();
    if (!entry) return false;
    // The other entry is read through its getters, as it may be of any MapEntry class.
    return ObjectUtil::equals(key, entry->getKey()) && ObjectUtil::equals(value, entry->getValue());
}

int32_t SimpleImmutableMapEntry::hashCode() const {
    int32_t k = key.isNullish() ? 0 : ObjectUtil::hashCode(key);
    int32_t v = value.isNullish() ? 0 : ObjectUtil::hashCode(value);
    // Key hash 5 and value hash 3 give 6; exchanging key and value gives the same hash.
    return k ^ v;
}

std::string SimpleImmutableMapEntry::toString() const {
    return key.toString() + "=" + value.toString();
}

runtime::ObjectPtr SimpleImmutableMapEntry::clone(object::CloningContext* context) const {
    if (!context) return std::make_shared<SimpleImmutableMapEntry>(key, value);
    Value me(self());
    // Reached again while its own cloning is still under way, the entry answers with the
    // registered copy, which ends the cycle; that copy may not have its key and value yet.
    if (context->isBeingCloned(me)) {
        Value registered = context->fetchClone(me);
        return registered.isObject() ? registered.object() : nullptr;
    }
    std::shared_ptr<SimpleImmutableMapEntry> copy;
    if (context->isCloneRegistered(me)) copy = context->fetchClone(me).cast<SimpleImmutableMapEntry>();
    if (!copy) {
        copy = std::make_shared<SimpleImmutableMapEntry>();
        // Registering must come before the key and value are cloned, or a reference back to this
        // entry would not find the copy.
        context->registerClone(me, Value(copy));
    }
    copy->key = ObjectUtil::clone(key, context);
    copy->value = ObjectUtil::clone(value, context);
    return copy;
}

void SimpleImmutableMapEntry::readObject(object::ObjectInputStream& input) {
    Value k = input.readObject("key");
    Value v = input.readObject("value");
    // Both reads finish before either field is assigned, so a read that throws leaves the entry as
    // it was.
    key = std::move(k);
    value = std::move(v);
}

void SimpleImmutableMapEntry::writeObject(object::ObjectOutputStream& output) const {
    output.writeObject(key, "key");
    output.writeObject(value, "value");
}

}  // namespace orvik::collection
