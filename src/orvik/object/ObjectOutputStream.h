#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "orvik/object/DirectCopy.h"
#include "orvik/object/JsonData.h"
#include "runtime/Value.h"

namespace orvik::object {

// Turns values and object graphs into an object stream document: records of
// every distinct object in order of discovery, shared objects and cycles by
// index, global keys at the top level. While a Serializable's writeObject
// runs, the keys it writes are members of its own record. Members stand in
// the order they were first written, so one graph always gives the same bytes.
class ObjectOutputStream {
public:
    // Records nested inside one another while they are written; a deeper
    // graph path is a range error rather than a stack overflow (the reader
    // keeps the same limit, so nothing written is unreadable for its depth).
    static constexpr int kMaxDepth = 1000;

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

    // The document as plain data: the writer's own document, not a copy, so
    // later writes change it. Copy it to send it to another thread.
    const JsonData& jsonData() const;
    // Hands the document over without a copy; the writer then starts afresh
    // (an empty document, no object remembered).
    JsonData takeJsonData();

    // The document as JSON text.
    std::string saveToJSONString() const;
    // Writes the file form (4-byte big-endian length, then the UTF-8 text) at
    // the stream's position; closes a file stream when closeStream is true
    // (any other stream is flushed). A failing stream is an input-output error.
    void saveToFileStream(std::ostream& stream, bool closeStream = true) const;
    // Replaces the file whole: the file form goes to a temporary file beside
    // it, which is flushed to disk and then renamed over the file, so a crash
    // leaves either the old file or the new one. A directory is an argument
    // error "file cannot be a directory" and writes nothing.
    void saveToFile(const std::filesystem::path& file) const;
    // Replaces the file whole, as saveToFile does, with the file form of a
    // document given as its JSON text.
    static void saveTextToFile(const std::filesystem::path& file, std::string_view text);
    // The same with `prefix` (fields of a file format's own) before the file
    // form, written through the given temporary file, which is made or
    // emptied (a link there is replaced, not followed) and renamed over the
    // file; it must lie in the file's folder.
    static void saveTextToFile(const std::filesystem::path& file, std::string_view text, std::string_view prefix,
                               const std::filesystem::path& temporary);
    // Replaces the file whole, as saveToFile does, with exactly these bytes
    // (a plain file of no stream format: a log, a copied page).
    static void saveBytesToFile(const std::filesystem::path& file, std::string_view bytes);

    // Every object that has a record in the document, in record order.
    const std::vector<runtime::ObjectPtr>& writtenObjects() const;

private:
    friend class DirectCopy;
    // The writer a direct copy hands to writeObject: each member goes to the
    // copy, and there is no document (asking for one is an illegal operation).
    explicit ObjectOutputStream(DirectCopy::State& direct) noexcept;
    struct State;
    State& document() const;

    std::unique_ptr<State> _state;
    DirectCopy::State* _direct = nullptr;
};

}  // namespace orvik::object
