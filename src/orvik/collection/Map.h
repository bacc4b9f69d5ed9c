#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/Collection.h"
#include "orvik/collection/Set.h"
#include "orvik/object/Cloneable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Hashable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace orvik::collection {

// Keys of any kind to values of any kind. Keys are matched by hash and
// equality of ObjectUtil; get of a missing key gives null.
class Map : public object::Cloneable,
            public object::Equalable,
            public object::Hashable,
            public object::Serializable {
    ORVIK_INTERFACE(Map)
public:
    virtual bool isEmpty() const = 0;
    virtual int32_t size() const = 0;
    virtual void clear() = 0;
    virtual bool containsKey(const runtime::Value& key) const = 0;
    virtual bool containsValue(const runtime::Value& value) const = 0;
    // The value stored under the key; null when none is.
    virtual runtime::Value get(const runtime::Value& key) const = 0;
    // Live views of the keys and of the entries (MapEntry objects); made on
    // first request. They keep the map alive.
    virtual SetPtr keySet() const = 0;
    virtual SetPtr entrySet() const = 0;
    // Gives the value replaced, or null when the key was new.
    virtual runtime::Value put(const runtime::Value& key, const runtime::Value& value) = 0;
    // Gives the value removed, or null when no entry matched.
    virtual runtime::Value removeKey(const runtime::Value& key) = 0;
    virtual void putAll(const Map& map) = 0;
    // A live view of the values.
    virtual CollectionPtr values() const = 0;

    // get as class T: null stays null, another kind is a type error.
    template <class T>
    std::shared_ptr<T> getAs(const runtime::Value& key) const {
        return get(key).template cast<T>();
    }
    // get read as a 32-bit integer: a missing key (or null) gives 0, a
    // number is cut to 32 bits, a boolean gives 1 or 0; anything else is a
    // type error.
    int32_t getInt(const runtime::Value& key) const;
};

using MapPtr = std::shared_ptr<Map>;

}  // namespace orvik::collection
