#pragma once

#include <cstdint>
#include <string>

#include "runtime/Value.h"

namespace orvik::object {

// Turns values and object graphs into an object stream document: records of
// every distinct object in order of discovery, shared objects and cycles by
// index, global keys at the top level. While a Serializable's writeObject
// runs, the keys it writes are members of its own record.
class ObjectOutputStream {
public:
    ObjectOutputStream();
    ~ObjectOutputStream();
    ObjectOutputStream(const ObjectOutputStream&) = delete;
    ObjectOutputStream& operator=(const ObjectOutputStream&) = delete;

    void writeBoolean(bool value, const std::string& key);
    void writeInt(int32_t value, const std::string& key);
    void writeUnsignedInt(uint32_t value, const std::string& key);
    void writeNumber(double value, const std::string& key);
    // A text, or null (written as the null marker).
    void writeString(const runtime::Value& value, const std::string& key);
    void writeObject(const runtime::Value& value, const std::string& key);

    // The document as JSON text.
    std::string saveToJSONString() const;

private:
    struct State;
    State* _state;  // implementation detail of the stream; replaced by the stream's own representation
};

}  // namespace orvik::object
