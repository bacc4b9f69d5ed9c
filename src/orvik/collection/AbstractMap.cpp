#include "orvik/collection/AbstractMap.h"

#include "orvik/collection/AbstractMapKeySet.h"
#include "orvik/collection/AbstractMapValuesCollection.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/DefinitionError.h"
#include "runtime/error/TypeError.h"

namespace orvik::collection {

using object::ObjectUtil;
using runtime::Value;

ORVIK_DEFINE_CLASS(AbstractMap, "orvik.collection::AbstractMap", runtime::Object, .implements<Map>())

void AbstractMap::notImplemented() {
    throw runtime::error::DefinitionError("This method is not implemented");
}

MapEntryPtr AbstractMap::entryOf(const Value& element) {
    auto entry = element.as<MapEntry>();
    if (!entry) throw runtime::error::TypeError("entry set element " + element.toString() + " is not a MapEntry");
    return entry;
}

namespace {

// The skeleton's key and value test: a sought null matches only null.
bool matches(const Value& sought, const Value& candidate) {
    if (sought.isNullish()) return candidate.isNullish();
    return ObjectUtil::equals(sought, candidate);
}

}  // namespace

bool AbstractMap::containsKey(const Value& key) const {
    auto it = entrySet()->iterator();
    while (it->hasNext()) {
        if (matches(key, entryOf(it->next())->getKey())) return true;
    }
    return false;
}

bool AbstractMap::containsValue(const Value& value) const {
    auto it = entrySet()->iterator();
    while (it->hasNext()) {
        if (matches(value, entryOf(it->next())->getValue())) return true;
    }
    return false;
}

Value AbstractMap::get(const Value& key) const {
    auto it = entrySet()->iterator();
    while (it->hasNext()) {
        auto e = entryOf(it->next());
        if (matches(key, e->getKey())) return e->getValue();
    }
    return Value(nullptr);
}

SetPtr AbstractMap::keySet() const {
    if (!_keySet) _keySet = std::make_shared<AbstractMapKeySet>(const_cast<AbstractMap*>(this));
    return shareView(_keySet);
}

SetPtr AbstractMap::entrySet() const { notImplemented(); }
Value AbstractMap::put(const Value&, const Value&) { notImplemented(); }

Value AbstractMap::removeKey(const Value& key) {
    auto it = entrySet()->iterator();
    while (it->hasNext()) {
        auto e = entryOf(it->next());
        if (matches(key, e->getKey())) {
            Value old = e->getValue();
            it->remove();
            return old;
        }
    }
    return Value(nullptr);
}

void AbstractMap::putAll(const Map& map) {
    auto it = map.entrySet()->iterator();
    while (it->hasNext()) {
        auto e = entryOf(it->next());
        put(e->getKey(), e->getValue());
    }
}

CollectionPtr AbstractMap::values() const {
    if (!_values) _values = std::make_shared<AbstractMapValuesCollection>(const_cast<AbstractMap*>(this));
    return shareView(_values);
}

void AbstractMap::clear() {
    entrySet()->clear();
}

bool AbstractMap::isEmpty() const {
    return size() == 0;
}

int32_t AbstractMap::size() const {
    return entrySet()->size();
}

bool AbstractMap::equals(const Value& other) const {
    if (other.get() == static_cast<const runtime::Object*>(this)) return true;
    auto map = other.as<Map>();
    if (!map) return false;
    if (map->size() != size()) return false;
    auto it = entrySet()->iterator();
    while (it->hasNext()) {
        auto e = entryOf(it->next());
        Value key = e->getKey();
        Value value = e->getValue();
        if (value.isNullish()) {
            if (!(map->get(key).isNullish() && map->containsKey(key))) return false;
        } else if (!ObjectUtil::equals(value, map->get(key))) {
            return false;
        }
    }
    return true;
}

int32_t AbstractMap::hashCode() const {
    uint32_t h = 0;
    auto it = entrySet()->iterator();
    while (it->hasNext()) h += static_cast<uint32_t>(ObjectUtil::hashCode(it->next()));
    return static_cast<int32_t>(h);
}

runtime::ObjectPtr AbstractMap::clone(object::CloningContext*) const { notImplemented(); }
void AbstractMap::readObject(object::ObjectInputStream&) { notImplemented(); }
void AbstractMap::writeObject(object::ObjectOutputStream&) const { notImplemented(); }

std::string AbstractMap::toString() const {
    auto it = entrySet()->iterator();
    if (!it->hasNext()) return "{}";
    const runtime::Object* me = this;
    auto text = [me](const Value& v) { return v.get() == me ? std::string("(this Map)") : v.isNullish() ? std::string("null") : v.toString(); };
    std::string out = "{";
    for (;;) {
        auto e = entryOf(it->next());
        out += text(e->getKey());
        out += '=';
        out += text(e->getValue());
        if (!it->hasNext()) return out + "}";
        out += ", ";
    }
}

}  // namespace orvik::collection
