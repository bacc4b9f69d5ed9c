#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <typeinfo>

#include "orvik/object/DirectCopy.h"
#include "orvik/object/JsonData.h"
#include "runtime/Value.h"

namespace orvik::object {

// Turns an object stream document back into an equal graph with the same
// sharing. Inside a Serializable's readObject the keys read are members of
// its own record; at the top level they are the document's global keys.
//
// Documents may come from files or other devices, so everything in them is
// checked: a malformed document gives an error of the runtime's kinds, never
// a crash, and only registered classes are ever created. Every text and key
// must be valid UTF-8 and every number a real; unset array places are
// bounded by a small allowance plus four per value of the document; a
// record that fails to read is never handed out (a later reference to it is
// an error too); and a record reached again while it is being read, through
// members read as owned, is refused: it would own itself. Members that
// lead back to an owner are read with readBackLink.
class ObjectInputStream {
public:
    // Records built inside one another (the writer's limit as well).
    static constexpr int kMaxDepth = 1000;
    // Longest array a document may describe; unset places across one
    // document are bounded by the same number.
    static constexpr uint32_t kMaxArrayLength = 1u << 24;

    // A reader over a document given as plain data (a type error when it is
    // not an object stream document).
    explicit ObjectInputStream(JsonData jsonData);
    ~ObjectInputStream();
    ObjectInputStream(const ObjectInputStream&) = delete;
    ObjectInputStream& operator=(const ObjectInputStream&) = delete;

    // Parses JSON text (a syntax error when it is not JSON).
    static std::unique_ptr<ObjectInputStream> readFromJSONString(const std::string& text);
    // Reads the file form at the stream's position: the 4-byte big-endian
    // length, then exactly that many bytes of UTF-8 JSON text (fewer bytes
    // is the end-of-file error). Closes a file stream when closeStream is true.
    static std::unique_ptr<ObjectInputStream> readFromFileStream(std::istream& stream, bool closeStream = true);
    // Opens the file and reads it as above: an input-output error when it
    // cannot be opened or is no regular file (a FIFO, a device, a folder).
    static std::unique_ptr<ObjectInputStream> readFromFile(const std::filesystem::path& file);

    // The document being read.
    const JsonData& jsonData() const;

    // True when the current record holds a value under the key; the null
    // marker counts, a missing key or a JSON null does not.
    bool hasKey(const std::string& key) const;
    bool readBoolean(const std::string& key);
    int32_t readInt(const std::string& key);
    uint32_t readUnsignedInt(const std::string& key);
    double readNumber(const std::string& key);
    std::string readString(const std::string& key);
    runtime::Value readObject(const std::string& key);
    // readObject for a member that the caller holds weakly (a back link to
    // an owner), so it may lead back to an object still being read.
    runtime::Value readBackLink(const std::string& key);
    // readObject as class T: null stays null; another class is a type error.
    template <class T>
    std::shared_ptr<T> readObjectAs(const std::string& key) {
        return readObject(key).template cast<T>();
    }

    // The typed form of an object this stream has read (a stored list that a
    // record's field table adopts as a typed list): made by make once per
    // source and kind, so a list that several records share stays one list.
    template <class T, class Make>
    std::shared_ptr<T> adopted(const runtime::ObjectPtr& source, Make make) {
        if (auto known = adoptedFor(source, typeid(T))) return std::static_pointer_cast<T>(known);
        std::shared_ptr<T> made = make();
        rememberAdopted(source, typeid(T), made);
        return made;
    }

private:
    friend class DirectCopy;
    // The reader a direct copy hands to readObject: members come from the
    // record being copied, and there is no document (asking for one is an
    // illegal operation).
    explicit ObjectInputStream(DirectCopy::State& direct) noexcept;

    runtime::ObjectPtr adoptedFor(const runtime::ObjectPtr& source, const std::type_info& kind) const;
    void rememberAdopted(const runtime::ObjectPtr& source, const std::type_info& kind, runtime::ObjectPtr made);

    struct State;
    std::unique_ptr<State> _state;
    DirectCopy::State* _direct = nullptr;
};

}  // namespace orvik::object
