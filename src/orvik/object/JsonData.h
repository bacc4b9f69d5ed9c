#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <rapidjson/fwd.h>

namespace orvik::object {

// An object stream document as plain data: the JSON tree itself, a RapidJSON
// document that owns its own memory pool. It is what a writer builds and a
// reader reads, so an in-process deep copy or a worker message needs no text
// step. One thread owns it at a time; it crosses to another thread by move or
// as a copy, never shared.
//
// Numbers print in the system's text form (whole values without a fraction,
// shortest text that reads back as the same real) and parse exactly; members
// print in the order they were added, so one graph always gives the same text.
class JsonData {
public:
    // Deepest nesting of JSON arrays and objects that parse accepts. Stream
    // documents nest five levels deep; anything far deeper is refused before
    // it can exhaust the stack.
    static constexpr int kMaxDepth = 64;

    // The empty object stream document {"serializedObjects": [], "globalKeys": {}}.
    JsonData();
    // A deep copy with its own memory pool.
    JsonData(const JsonData& other);
    JsonData& operator=(const JsonData& other);
    // A moved-from JsonData holds nothing; using it is an illegal-operation error.
    JsonData(JsonData&& other) noexcept;
    JsonData& operator=(JsonData&& other) noexcept;
    ~JsonData();

    // Parses one JSON text (nothing but whitespace may follow it). Text that
    // is not JSON, or nests deeper than kMaxDepth, is a syntax error.
    static JsonData parse(std::string_view text);

    std::string toJSONString() const;

    rapidjson::Document& document();
    const rapidjson::Document& document() const;

private:
    explicit JsonData(std::unique_ptr<rapidjson::Document> document) noexcept;
    std::unique_ptr<rapidjson::Document> _document;
};

}  // namespace orvik::object
