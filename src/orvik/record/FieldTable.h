#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/CollectionSupport.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/TypedList.h"
#include "orvik/collection/TypedMap.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassInfo.h"
#include "runtime/Value.h"
#include "runtime/error/TypeError.h"

namespace orvik::record {

// The stored fields of a record class R, declared once in key order, each
// with its kind and the value a new record holds. The table gives the
// record's stored form (write), a read that reads and checks every key
// before it assigns anything (a refused document leaves the record as it
// was), equality field by field, and the defaults.
//
// Declared in the record's own .cpp, as a function-local static that the
// record's members reach (member pointers to private fields):
//
//     const FieldTable<Fleet>& Fleet::fields() {
//         static const FieldTable<Fleet> table = FieldTable<Fleet>()
//             .intField("currentID", &Fleet::_currentID)
//             .map("fleetUnits", &Fleet::_fleetUnits);
//         return table;
//     }
//
// Errors name the key and what it needs: the stream's "value for key '<key>'
// is not an int" (also for a boolean, a number, a text), "value for key
// '<key>' is not a <Class>" for an object of the wrong class, "... is not a
// list", "... is not a HashMap", the typed list's and map's element errors,
// and the stream's "object for key '<key>' does not exist" for a missing key.
template <class R>
class FieldTable {
public:
    // Numbers and flags; a field stored as an int must hold a 32-bit integer.
    FieldTable& intField(std::string key, int32_t R::*member, int32_t initial = 0) {
        return plain(std::move(key), member, initial, &object::ObjectOutputStream::writeInt,
                     &object::ObjectInputStream::readInt);
    }
    FieldTable& number(std::string key, double R::*member, double initial = 0) {
        return plain(std::move(key), member, initial, &object::ObjectOutputStream::writeNumber,
                     &object::ObjectInputStream::readNumber);
    }
    FieldTable& boolean(std::string key, bool R::*member, bool initial = false) {
        return plain(std::move(key), member, initial, &object::ObjectOutputStream::writeBoolean,
                     &object::ObjectInputStream::readBoolean);
    }
    FieldTable& text(std::string key, std::string R::*member, std::string initial = {}) {
        Field f;
        f.key = key;
        f.write = [member, key](const R& r, object::ObjectOutputStream& out) {
            out.writeString(runtime::Value(r.*member), key);
        };
        f.read = [member, key](const R&, object::ObjectInputStream& in) -> Assign {
            return [member, v = in.readString(key)](R& r) { r.*member = v; };
        };
        f.equals = [member](const R& a, const R& b) { return a.*member == b.*member; };
        f.reset = [member, initial](R& r) { r.*member = initial; };
        return add(std::move(f));
    }
    // One int per element, stored under the prefix and the decimal index
    // ("resources0", "resources1", ...).
    template <size_t N>
    FieldTable& indexedInts(std::string prefix, std::array<int32_t, N> R::*member) {
        Field f;
        f.key = prefix;
        auto keys = indexedKeys<N>(prefix);
        f.write = [member, keys](const R& r, object::ObjectOutputStream& out) {
            for (size_t i = 0; i < N; ++i) out.writeInt((r.*member)[i], (*keys)[i]);
        };
        f.read = [member, keys](const R&, object::ObjectInputStream& in) -> Assign {
            std::array<int32_t, N> values{};
            for (size_t i = 0; i < N; ++i) values[i] = in.readInt((*keys)[i]);
            return [member, values](R& r) { r.*member = values; };
        };
        f.equals = [member](const R& a, const R& b) { return a.*member == b.*member; };
        f.reset = [member](R& r) { r.*member = {}; };
        return add(std::move(f));
    }

    // One object (a T or null) per element, stored under the prefix and the
    // decimal index, as indexedInts stores numbers.
    template <class T, size_t N>
    FieldTable& indexedObjects(std::string prefix, std::array<std::shared_ptr<T>, N> R::*member) {
        Field f;
        f.key = prefix;
        auto keys = indexedKeys<N>(prefix);
        f.write = [member, keys](const R& r, object::ObjectOutputStream& out) {
            for (size_t i = 0; i < N; ++i) out.writeObject(runtime::Value((r.*member)[i]), (*keys)[i]);
        };
        f.read = [member, keys](const R&, object::ObjectInputStream& in) -> Assign {
            std::array<std::shared_ptr<T>, N> values{};
            for (size_t i = 0; i < N; ++i) values[i] = readTypedObject<T>(in, (*keys)[i]);
            return [member, values](R& r) { r.*member = values; };
        };
        f.equals = [member](const R& a, const R& b) {
            for (size_t i = 0; i < N; ++i) {
                if (!sameValue(runtime::Value((a.*member)[i]), runtime::Value((b.*member)[i]))) return false;
            }
            return true;
        };
        f.reset = [member](R& r) { r.*member = {}; };
        return add(std::move(f));
    }

    // An object of class T (subclasses included) or null; an enumeration
    // constant is one too. New records hold null.
    template <class T>
    FieldTable& object(std::string key, std::shared_ptr<T> R::*member) {
        Field f = objectField(key, member,
                              [key](object::ObjectInputStream& in) { return readTypedObject<T>(in, key); });
        return add(std::move(f));
    }
    // An object of class T that the record always holds: a stored null is
    // refused like another class ("value for key '<key>' is not a <T>").
    template <class T>
    FieldTable& ownedObject(std::string key, std::shared_ptr<T> R::*member) {
        Field f = objectField(key, member, [key](object::ObjectInputStream& in) {
            auto typed = readTypedObject<T>(in, key);
            if (!typed) notA(key, T::staticClass().name());
            return typed;
        });
        return add(std::move(f));
    }
    template <class E>
    FieldTable& enumConstant(std::string key, std::shared_ptr<E> R::*member) {
        return object(std::move(key), member);
    }

    // A list the record always owns: a new record holds a new empty one, a
    // stored null or another kind is refused ("... is not a list"), and so
    // is an element that is not a T.
    template <class T>
    FieldTable& ownedList(std::string key, collection::TypedListPtr<T> R::*member) {
        return typedList(std::move(key), member, false);
    }
    // A list the record may hold as none (null, also in a new record).
    template <class T>
    FieldTable& optionalList(std::string key, collection::TypedListPtr<T> R::*member) {
        return typedList(std::move(key), member, true);
    }
    // The same for a list of values of any kind (numbers of a pattern).
    FieldTable& ownedList(std::string key, collection::ArrayListPtr R::*member) {
        return untypedList(std::move(key), member, false);
    }
    FieldTable& optionalList(std::string key, collection::ArrayListPtr R::*member) {
        return untypedList(std::move(key), member, true);
    }

    // Maps: owned (a new record holds a new empty one; null is refused) or
    // optional (null allowed, and a new record holds none).
    template <class K, class V>
    FieldTable& ownedMap(std::string key, collection::TypedMapPtr<K, V> R::*member) {
        return typedMap(std::move(key), member, false);
    }
    template <class K, class V>
    FieldTable& optionalMap(std::string key, collection::TypedMapPtr<K, V> R::*member) {
        return typedMap(std::move(key), member, true);
    }
    FieldTable& ownedMap(std::string key, collection::HashMapPtr R::*member) {
        return untypedMap(std::move(key), member, false);
    }
    FieldTable& optionalMap(std::string key, collection::HashMapPtr R::*member) {
        return untypedMap(std::move(key), member, true);
    }

    // The fields of a base class's table, at this place in the order.
    template <class B>
    FieldTable& inherit(const FieldTable<B>& base) {
        static_assert(std::is_base_of_v<B, R>);
        for (const auto& b : base._fields) {
            Field f;
            f.key = b.key;
            f.compared = b.compared;
            f.write = [w = b.write](const R& r, object::ObjectOutputStream& out) { w(static_cast<const B&>(r), out); };
            f.read = [rd = b.read](const R& current, object::ObjectInputStream& in) -> Assign {
                return [a = rd(static_cast<const B&>(current), in)](R& r) { a(static_cast<B&>(r)); };
            };
            f.equals = [e = b.equals](const R& x, const R& y) {
                return e(static_cast<const B&>(x), static_cast<const B&>(y));
            };
            f.reset = [s = b.reset](R& r) { s(static_cast<B&>(r)); };
            _fields.push_back(std::move(f));
        }
        return *this;
    }

    // A field of its own kind: how to write it, how to read and check it
    // (from the record as it is, which it must not change, giving what
    // assigns the value read), how to compare it and its initial value.
    using Assign = std::function<void(R&)>;
    FieldTable& custom(std::string key, std::function<void(const R&, object::ObjectOutputStream&)> write,
                       std::function<Assign(const R&, object::ObjectInputStream&)> read,
                       std::function<bool(const R&, const R&)> equals, std::function<void(R&)> reset = nullptr) {
        Field f;
        f.key = std::move(key);
        f.write = std::move(write);
        f.read = std::move(read);
        f.equals = std::move(equals);
        f.reset = reset ? std::move(reset) : [](R&) {};
        return add(std::move(f));
    }

    // The same with a read that needs nothing of the record.
    FieldTable& custom(std::string key, std::function<void(const R&, object::ObjectOutputStream&)> write,
                       std::function<Assign(object::ObjectInputStream&)> read,
                       std::function<bool(const R&, const R&)> equals, std::function<void(R&)> reset = nullptr) {
        return custom(
            std::move(key), std::move(write),
            [read = std::move(read)](const R&, object::ObjectInputStream& in) { return read(in); }, std::move(equals),
            std::move(reset));
    }

    // The last declared field takes no part in equals.
    FieldTable& notCompared() {
        _fields.back().compared = false;
        return *this;
    }

    // Every field at its initial value (owned lists and maps new and empty).
    void setDefaults(R& record) const {
        for (const auto& f : _fields) f.reset(record);
    }
    void write(const R& record, object::ObjectOutputStream& output) const {
        for (const auto& f : _fields) f.write(record, output);
    }
    // Reads and checks every key first, then assigns them all.
    void read(R& record, object::ObjectInputStream& input) const {
        std::vector<Assign> assigns;
        assigns.reserve(_fields.size());
        for (const auto& f : _fields) assigns.push_back(f.read(record, input));
        for (const auto& a : assigns) a(record);
    }
    bool equals(const R& a, const R& b) const {
        for (const auto& f : _fields) {
            if (f.compared && !f.equals(a, b)) return false;
        }
        return true;
    }

    // The keys in stored order (an indexed int field counts once, by prefix).
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const auto& f : _fields) out.push_back(f.key);
        return out;
    }

private:
    template <class>
    friend class FieldTable;

    struct Field {
        std::string key;
        bool compared = true;
        std::function<void(const R&, object::ObjectOutputStream&)> write;
        std::function<Assign(const R&, object::ObjectInputStream&)> read;
        std::function<bool(const R&, const R&)> equals;
        std::function<void(R&)> reset;
    };

    FieldTable& add(Field f) {
        _fields.push_back(std::move(f));
        return *this;
    }

    static bool sameValue(const runtime::Value& a, const runtime::Value& b) { return object::ObjectUtil::equals(a, b); }
    // An indexed field's keys, made once with the table and never changed
    // after: every write and read of a record uses them.
    template <size_t N>
    static std::shared_ptr<const std::array<std::string, N>> indexedKeys(const std::string& prefix) {
        auto keys = std::make_shared<std::array<std::string, N>>();
        for (size_t i = 0; i < N; ++i) (*keys)[i] = prefix + std::to_string(i);
        return keys;
    }

    template <class X, class W, class Rd>
    FieldTable& plain(std::string key, X R::*member, X initial, W write, Rd read) {
        Field f;
        f.key = key;
        f.write = [member, key, write](const R& r, object::ObjectOutputStream& out) { (out.*write)(r.*member, key); };
        f.read = [member, key, read](const R&, object::ObjectInputStream& in) -> Assign {
            X v = (in.*read)(key);
            return [member, v](R& r) { r.*member = v; };
        };
        f.equals = [member](const R& a, const R& b) { return a.*member == b.*member; };
        f.reset = [member, initial](R& r) { r.*member = initial; };
        return add(std::move(f));
    }

    // A field held as a shared pointer, read by readTyped, compared by
    // ObjectUtil equality; initial gives a new record's value.
    template <class P, class ReadTyped>
    static Field objectField(const std::string& key, P R::*member, ReadTyped readTyped,
                             std::function<P()> initial = nullptr) {
        Field f;
        f.key = key;
        f.write = [member, key](const R& r, object::ObjectOutputStream& out) {
            out.writeObject(runtime::Value(r.*member), key);
        };
        f.read = [member, readTyped](const R&, object::ObjectInputStream& in) -> Assign {
            return [member, v = readTyped(in)](R& r) { r.*member = v; };
        };
        f.equals = [member](const R& a, const R& b) {
            return sameValue(runtime::Value(a.*member), runtime::Value(b.*member));
        };
        f.reset = [member, initial](R& r) { r.*member = initial ? initial() : P(); };
        return f;
    }

    template <class T>
    static std::shared_ptr<T> readTypedObject(object::ObjectInputStream& in, const std::string& key) {
        runtime::Value v = in.readObject(key);
        if (v.isNullish()) return nullptr;
        auto typed = v.template as<T>();
        if (!typed) {
            throw runtime::error::TypeError("value for key '" + key + "' is not " +
                                            collection::CollectionSupport::withArticle(T::staticClass().name()));
        }
        return typed;
    }

    [[noreturn]] static void notA(const std::string& key, const std::string& what) {
        throw runtime::error::TypeError("value for key '" + key + "' is not " +
                                        collection::CollectionSupport::withArticle(what));
    }

    static collection::ArrayListPtr readArrayList(object::ObjectInputStream& in, const std::string& key,
                                                  bool optional) {
        runtime::Value v = in.readObject(key);
        if (optional && v.isNull()) return nullptr;
        auto list = v.template as<collection::ArrayList>();
        if (!list) notA(key, "list");
        return list;
    }
    static collection::HashMapPtr readHashMap(object::ObjectInputStream& in, const std::string& key, bool optional) {
        runtime::Value v = in.readObject(key);
        if (optional && v.isNull()) return nullptr;
        auto map = v.template as<collection::HashMap>();
        if (!map) notA(key, "HashMap");
        return map;
    }

    template <class T>
    FieldTable& typedList(std::string key, collection::TypedListPtr<T> R::*member, bool optional) {
        using List = collection::TypedList<T>;
        std::function<std::shared_ptr<List>()> initial;
        if (!optional) initial = [] { return List::create(); };
        return add(objectField(
            key, member,
            [key, optional](object::ObjectInputStream& in) {
                auto list = readArrayList(in, key, optional);
                return list ? in.adopted<List>(list, [&] { return List::adopt(*list, key); }) : nullptr;
            },
            initial));
    }
    FieldTable& untypedList(std::string key, collection::ArrayListPtr R::*member, bool optional) {
        std::function<collection::ArrayListPtr()> initial;
        if (!optional) initial = [] { return collection::ArrayList::create(); };
        return add(objectField(
            key, member, [key, optional](object::ObjectInputStream& in) { return readArrayList(in, key, optional); },
            initial));
    }
    template <class K, class V>
    FieldTable& typedMap(std::string key, collection::TypedMapPtr<K, V> R::*member, bool optional) {
        using Map = collection::TypedMap<K, V>;
        std::function<std::shared_ptr<Map>()> initial;
        if (!optional) initial = [] { return Map::create(); };
        return add(objectField(
            key, member,
            [key, optional](object::ObjectInputStream& in) {
                auto map = readHashMap(in, key, optional);
                return map ? in.adopted<Map>(map, [&] { return Map::adopt(*map, key); }) : nullptr;
            },
            initial));
    }
    FieldTable& untypedMap(std::string key, collection::HashMapPtr R::*member, bool optional) {
        std::function<collection::HashMapPtr()> initial;
        if (!optional) initial = [] { return collection::HashMap::create(); };
        return add(objectField(
            key, member, [key, optional](object::ObjectInputStream& in) { return readHashMap(in, key, optional); },
            initial));
    }

    std::vector<Field> _fields;
};

}  // namespace orvik::record
