#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Value.h"

namespace orvik::object {

// Turns an object stream document back into an equal graph with the same
// sharing. Inside a Serializable's readObject the keys read are members of
// its own record; at the top level they are the document's global keys.
class ObjectInputStream {
public:
    ~ObjectInputStream();
    ObjectInputStream(const ObjectInputStream&) = delete;
    ObjectInputStream& operator=(const ObjectInputStream&) = delete;

    // Parses JSON text (a syntax error when it is not JSON).
    static std::unique_ptr<ObjectInputStream> readFromJSONString(const std::string& text);

    bool hasKey(const std::string& key) const;
    bool readBoolean(const std::string& key);
    int32_t readInt(const std::string& key);
    uint32_t readUnsignedInt(const std::string& key);
    double readNumber(const std::string& key);
    std::string readString(const std::string& key);
    runtime::Value readObject(const std::string& key);
    // readObject as class T: null stays null; another class is a type error.
    template <class T>
    std::shared_ptr<T> readObjectAs(const std::string& key) {
        return readObject(key).template cast<T>();
    }

private:
    ObjectInputStream();
    struct State;
    State* _state;
};

}  // namespace orvik::object
