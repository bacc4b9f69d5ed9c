#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "orvik/collection/CollectionSupport.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/MapEntry.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassInfo.h"
#include "runtime/Number.h"
#include "runtime/error/TypeError.h"

namespace orvik::collection {

// How a key or value type of a TypedMap sits in the map's values: int32_t
// as a number that is a 32-bit integer, std::string as a text,
// std::shared_ptr<T> as a T or null.
template <class X>
struct MapSlot;

template <>
struct MapSlot<int32_t> {
    static runtime::Value toValue(int32_t v) { return runtime::Value(v); }
    static bool fits(const runtime::Value& v) { return v.isNumber() && runtime::Number::isInt(v.number()); }
    static int32_t from(const runtime::Value& v) { return runtime::Number::toInt32(v.number()); }
    static std::string name() { return "int"; }
};

template <>
struct MapSlot<std::string> {
    static runtime::Value toValue(const std::string& v) { return runtime::Value(v); }
    static bool fits(const runtime::Value& v) { return v.isString(); }
    static std::string from(const runtime::Value& v) { return v.string(); }
    static std::string name() { return "String"; }
};

template <class T>
struct MapSlot<std::shared_ptr<T>> {
    static_assert(std::is_base_of_v<runtime::Object, T>, "a typed map holds objects, ints or texts");
    static runtime::Value toValue(const std::shared_ptr<T>& v) { return runtime::Value(v); }
    static bool fits(const runtime::Value& v) { return v.isNull() || v.template is<T>(); }
    static std::shared_ptr<T> from(const runtime::Value& v) { return v.template as<T>(); }
    static std::string name() { return T::staticClass().name(); }
};

// A HashMap whose keys are all K and whose values are all V (see MapSlot),
// read and written typed. To the streams and to code that holds values of
// any kind it is an "orvik.collection::HashMap": the same stored form, hash
// order, growth and counters. Its entries keep values (the hash order is a
// function of them), so a typed read converts the one entry it finds; every
// put is checked, and a typed read of an entry changed behind the map's
// back (an entry set's setValue) is a type error, never a wrong cast.
//
// A stored map reads back as a plain HashMap; adopt turns one into a typed
// map after checking every entry (what a record's field table does).
template <class K, class V>
class TypedMap final : public HashMap {
public:
    TypedMap(Owned key, int32_t initialCapacity, double loadFactor) : HashMap(key, initialCapacity, loadFactor) {}
    // Collections are only made owned (see Owned.h).
    static std::shared_ptr<TypedMap> create(int32_t initialCapacity = DEFAULT_INITIAL_CAPACITY,
                                            double loadFactor = DEFAULT_LOAD_FACTOR) {
        return makeOwned<TypedMap>(initialCapacity, loadFactor);
    }

    // The source itself when it is a TypedMap<K, V>; otherwise a new typed
    // map with the same table, chains and order (it writes the same bytes).
    // Refuses a map holding another kind with the type error "value for key
    // '<key>' is not a map of <K> to <V> (<what> is a <Class>)".
    static std::shared_ptr<TypedMap> adopt(const HashMap& source, std::string_view key) {
        if (auto* typed = dynamic_cast<const TypedMap*>(&source)) {
            return std::static_pointer_cast<TypedMap>(typed->self());
        }
        for (const runtime::Value& e : *source.entrySet()) {
            auto entry = e.template as<MapEntry>();
            runtime::Value k = entry->getKey();
            runtime::Value v = entry->getValue();
            if (!MapSlot<K>::fits(k)) {
                throwNotAMap(key, "key " + k.toString() + " is " + CollectionSupport::withArticle(className(k)));
            }
            if (!MapSlot<V>::fits(v)) {
                throwNotAMap(key, "value for " + k.toString() + " is " + CollectionSupport::withArticle(className(v)));
            }
        }
        auto map = create(1, source.loadFactor());
        map->copyTableFrom(source, nullptr);
        return map;
    }

    // Typed access.
    bool has(const K& key) const { return containsKey(MapSlot<K>::toValue(key)); }
    // The value under key, or absent when the map has none.
    V valueFor(const K& key, V absent = V{}) const {
        HashMapEntryPtr entry = getEntry(MapSlot<K>::toValue(key));
        return entry ? typedValue(entry->getValue()) : absent;
    }
    void set(const K& key, const V& value) { HashMap::put(MapSlot<K>::toValue(key), MapSlot<V>::toValue(value)); }
    // Calls f(key, value) for every entry in the map's order.
    void forEach(const std::function<void(const K&, const V&)>& f) const {
        forEachEntry([&f](const runtime::Value& key, const runtime::Value& value) {
            f(typedKey(key), typedValue(value));
        });
    }

    // The Map operations, checked: another kind is the runtime's type
    // coercion error, and nothing changes.
    runtime::Value put(const runtime::Value& key, const runtime::Value& value) override {
        if (!MapSlot<K>::fits(key)) throwCoercion(key);
        if (!MapSlot<V>::fits(value)) throwCoercion(value);
        return HashMap::put(key, value);
    }
    void putAll(const Map& map) override {
        // Checked first: a refused map leaves this one as it was.
        for (const runtime::Value& e : *map.entrySet()) {
            auto entry = e.template as<MapEntry>();
            if (!MapSlot<K>::fits(entry->getKey())) throwCoercion(entry->getKey());
            if (!MapSlot<V>::fits(entry->getValue())) throwCoercion(entry->getValue());
        }
        HashMap::putAll(map);
    }
    // Reads a stored HashMap and adopts it (the entries checked as adopt
    // does, under the key "table"); nothing changes when it is refused.
    void readObject(object::ObjectInputStream& input) override {
        auto plain = HashMap::create();
        plain->readObject(input);
        auto typed = adopt(*plain, "table");
        copyTableFrom(*typed, nullptr);
    }

protected:
    std::shared_ptr<HashMap> newEmptyCopy() const override { return create(1, loadFactor()); }

private:
    static std::string className(const runtime::Value& v) { return object::ObjectUtil::getClass(v).name(); }
    [[noreturn]] static void throwNotAMap(std::string_view key, const std::string& why) {
        throw runtime::error::TypeError("value for key '" + std::string(key) + "' is not a map of " +
                                        MapSlot<K>::name() + " to " + MapSlot<V>::name() + " (" + why + ")");
    }
    [[noreturn]] static void throwCoercion(const runtime::Value& v) {
        throw runtime::error::TypeError("Type Coercion failed: cannot convert " + v.toString() + " (" + className(v) +
                                        ") to the requested class");
    }
    static K typedKey(const runtime::Value& v) {
        if (!MapSlot<K>::fits(v)) throwCoercion(v);
        return MapSlot<K>::from(v);
    }
    static V typedValue(const runtime::Value& v) {
        if (!MapSlot<V>::fits(v)) throwCoercion(v);
        return MapSlot<V>::from(v);
    }
};

template <class K, class V>
using TypedMapPtr = std::shared_ptr<TypedMap<K, V>>;

}  // namespace orvik::collection
