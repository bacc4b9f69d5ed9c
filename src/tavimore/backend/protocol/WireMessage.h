#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/fwd.h>

namespace tavimore::backend::protocol {

// One message of the back-end protocol: a JSON object, as the client library
// and the game server exchange them over the WebSocket. Parsing is hardened
// for messages from a peer: the text must be valid UTF-8 JSON of one object,
// at most `maxBytes` long, nested at most kMaxDepth levels and holding at
// most kMaxValues values; anything else is the syntax error "malformed
// message: ..." and nothing is built.
//
// The readers answer none for a member that is missing or of another kind,
// so a handler tests each field it needs and refuses the message itself.
class WireMessage {
public:
    static constexpr int kMaxDepth = 32;
    static constexpr size_t kMaxValues = 200000;

    // An empty object.
    WireMessage();
    WireMessage(const WireMessage& other);
    WireMessage& operator=(const WireMessage& other);
    WireMessage(WireMessage&&) noexcept;
    WireMessage& operator=(WireMessage&&) noexcept;
    ~WireMessage();

    static WireMessage parse(std::string_view text, size_t maxBytes);
    std::string toJSONString() const;

    rapidjson::Document& document();
    const rapidjson::Document& document() const;
    rapidjson::Value& root();
    const rapidjson::Value& root() const;
    rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>& allocator();

    // Readers of the root object's members.
    std::optional<std::string> string(std::string_view key) const;
    std::optional<int64_t> integer(std::string_view key) const;
    std::optional<double> number(std::string_view key) const;
    std::optional<bool> boolean(std::string_view key) const;
    const rapidjson::Value* member(std::string_view key) const;
    bool has(std::string_view key) const { return member(key) != nullptr; }

    // Writers of the root object's members (a member set twice keeps the last).
    WireMessage& set(std::string_view key, std::string_view value);
    WireMessage& set(std::string_view key, const char* value) { return set(key, std::string_view(value)); }
    WireMessage& set(std::string_view key, int64_t value);
    WireMessage& set(std::string_view key, int32_t value) { return set(key, static_cast<int64_t>(value)); }
    WireMessage& set(std::string_view key, double value);
    WireMessage& set(std::string_view key, bool value);
    WireMessage& setStrings(std::string_view key, const std::vector<std::string>& values);
    // A deep copy of the value (from any document).
    WireMessage& setValue(std::string_view key, const rapidjson::Value& value);
    // Moves the value in (it must use this message's allocator).
    WireMessage& adopt(std::string_view key, rapidjson::Value& value);
    WireMessage& setNull(std::string_view key);
    // Parses the JSON text into the member; the syntax error of parse.
    WireMessage& setJSON(std::string_view key, std::string_view text, size_t maxBytes);

private:
    std::unique_ptr<rapidjson::Document> _document;
};

// Readers of members of any object value.
std::optional<std::string> stringMember(const rapidjson::Value& object, std::string_view key);
std::optional<int64_t> integerMember(const rapidjson::Value& object, std::string_view key);
std::optional<bool> booleanMember(const rapidjson::Value& object, std::string_view key);
const rapidjson::Value* findMember(const rapidjson::Value& object, std::string_view key);
// The text of one JSON value.
std::string jsonText(const rapidjson::Value& value);

}  // namespace tavimore::backend::protocol
