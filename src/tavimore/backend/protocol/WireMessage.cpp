/*
 * Turns JSON text into an object message and back, with limits on length, depth and number of
 * values. Text passes through parseDocument, where the reader feeds LimitingHandler and the
 * handler feeds the document. Each message owns its document, and the strings and arrays set on it
 * live in that document's allocator. The setters build a value there and hand it to adopt, which
 * replaces or adds the member. The typed getters go through findMember and give none when a member
 * is absent or of another type. A message that was moved from throws on use until it is assigned
 * again.
 */
#include "tavimore/backend/protocol/WireMessage.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "orvik/object/RapidJson.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/SyntaxError.h"

namespace tavimore::backend::protocol {

namespace {

// Builds the document while it counts depth and values, so a hostile text
// is refused before it grows a deep or huge tree.
class LimitingHandler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, LimitingHandler> {
public:
    // Keeps a reference, so the document must outlive the handler.
    explicit LimitingHandler(rapidjson::Document& d) : _d(d) {}

    // Each value is counted before it reaches the document, and a false result makes the reader
    // stop.
    bool Null() { return count() && _d.Null(); }
    bool Bool(bool b) { return count() && _d.Bool(b); }
    bool Int(int i) { return count() && _d.Int(i); }
    bool Uint(unsigned u) { return count() && _d.Uint(u); }
    bool Int64(int64_t i) { return count() && _d.Int64(i); }
    bool Uint64(uint64_t u) { return count() && _d.Uint64(u); }
    bool Double(double v) { return count() && std::isfinite(v) && _d.Double(v); }
    // The reader has checked the number's form. Whole numbers that fit stay
    // whole, as the reader would keep them; the rest is the nearest double.
    bool RawNumber(const char* s, rapidjson::SizeType n, bool) {
        const std::string_view text(s, n);
        const char* end = s + n;
        // "12" is kept whole, "12.0" and "1e3" are read as doubles, and 18446744073709551616, one
        // more than 64 bits hold, falls through to the double below.
        if (text.find_first_of(".eE") == std::string_view::npos) {
            if (text.front() == '-') {
                int64_t i = 0;
                auto [p, ec] = std::from_chars(s, end, i);
                if (ec == std::errc() && p == end) return Int64(i);
            } else {
                uint64_t u = 0;
                auto [p, ec] = std::from_chars(s, end, u);
                if (ec == std::errc() && p == end) return Uint64(u);
            }
        }
        double d = 0;
        auto [p, ec] = std::from_chars(s, end, d);
        // A number outside the range of double ends the parse without a fault text, so
        // parseDocument reports it as not JSON.
        return ec == std::errc() && p == end && Double(d);
    }
    bool String(const char* s, rapidjson::SizeType n, bool copy) {
        return count() && wholeText(s, n) && _d.String(s, n, copy);
    }
    // Keys are checked for surrogates but not counted as values.
    bool Key(const char* s, rapidjson::SizeType n, bool copy) { return wholeText(s, n) && _d.Key(s, n, copy); }
    bool StartObject() { return enter() && _d.StartObject(); }
    bool EndObject(rapidjson::SizeType n) {
        --_depth;
        return _d.EndObject(n);
    }
    bool StartArray() { return enter() && _d.StartArray(); }
    bool EndArray(rapidjson::SizeType n) {
        --_depth;
        return _d.EndArray(n);
    }

    const char* fault() const { return _fault; }

private:
    // The reader checks the bytes it is given, not what an escape decodes
    // to: a lone "\uDC00"..."\uDFFF" comes out as a surrogate's bytes, text
    // that no reader (ours included) takes back.
    bool wholeText(const char* s, rapidjson::SizeType n) {
        for (rapidjson::SizeType i = 0; i + 1 < n; ++i) {
            if (static_cast<unsigned char>(s[i]) == 0xED && static_cast<unsigned char>(s[i + 1]) >= 0xA0) {
                _fault = "a text holds a lone surrogate";
                return false;
            }
        }
        return true;
    }
    bool count() {
        // Exactly kMaxValues values pass. Objects and arrays count too, so {"a":[1,2]} makes four:
        // the object, the array and two numbers.
        if (++_values > WireMessage::kMaxValues) {
            _fault = "too many values";
            return false;
        }
        return true;
    }
    // Pairs with the decrement in EndObject and EndArray, so _depth is the number of containers
    // open now, not the number seen.
    bool enter() {
        if (!count()) return false;
        if (++_depth > WireMessage::kMaxDepth) {
            _fault = "nested too deep";
            return false;
        }
        return true;
    }

    rapidjson::Document& _d;
    int _depth = 0;
    size_t _values = 0;
    const char* _fault = nullptr;
};

// Numbers come to the handler as their text and are read there (RawNumber):
// the reader's own fast conversion can be a last digit off, so a message
// written back would not read to the same text, and its full-precision one
// has undefined behaviour on some inputs ("0E-7").
constexpr unsigned kParseFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;

// Copies the key into the allocator, so the caller's text need not outlive the call.
rapidjson::Value keyValue(std::string_view key, rapidjson::Document::AllocatorType& a) {
    return rapidjson::Value(key.data(), static_cast<rapidjson::SizeType>(key.size()), a);
}

std::unique_ptr<rapidjson::Document> parseDocument(std::string_view text, size_t maxBytes) {
    // Checked before any parsing, so an overlong text costs nothing more than this comparison.
    if (text.size() > maxBytes) {
        throw runtime::error::SyntaxError("malformed message: longer than " + std::to_string(maxBytes) + " bytes");
    }
    auto d = std::make_unique<rapidjson::Document>();
    rapidjson::MemoryStream in(text.data(), text.size());
    rapidjson::Reader reader;
    LimitingHandler handler(*d);
    bool ok = false;
    // Populate runs this and then moves the finished root from the document's internal stack into
    // the document. That is why the handler's events go to the document only from inside it.
    auto generate = [&](rapidjson::Document&) {
        ok = static_cast<bool>(reader.Parse<kParseFlags>(in, handler));
        return ok;
    };
    d->Populate(generate);
    // A fault also makes the parse fail, so it is looked at first to give the more exact reason.
    if (handler.fault()) throw runtime::error::SyntaxError(std::string("malformed message: ") + handler.fault());
    // The stream reports its end as a zero byte, so a zero byte within the text looks like the end
    // to the reader. Comparing the position refuses "{}" followed by a zero byte and more text,
    // where the reader stops at 2.
    if (!ok || in.Tell() != text.size()) throw runtime::error::SyntaxError("malformed message: not JSON");
    return d;
}

}  // namespace

WireMessage::WireMessage() : _document(std::make_unique<rapidjson::Document>()) {
    _document->SetObject();
}

WireMessage::WireMessage(const WireMessage& other) : _document(std::make_unique<rapidjson::Document>()) {
    // A deep copy into the new document's own allocator; the two messages share no nodes
    // afterwards.
    _document->CopyFrom(other.document(), _document->GetAllocator());
}

WireMessage& WireMessage::operator=(const WireMessage& other) {
    if (this != &other) {
        // The copy is made first, so if copying throws this message keeps its old content.
        WireMessage copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// Moving hands over the document and leaves the source with a null pointer, the state that
// document() tests for.
WireMessage::WireMessage(WireMessage&&) noexcept = default;
WireMessage& WireMessage::operator=(WireMessage&&) noexcept = default;
WireMessage::~WireMessage() = default;

WireMessage WireMessage::parse(std::string_view text, size_t maxBytes) {
    WireMessage message;
    message._document = parseDocument(text, maxBytes);
    // Valid JSON such as "[1]" is refused here, because the member functions need an object at the
    // root.
    if (!message._document->IsObject()) throw runtime::error::SyntaxError("malformed message: not an object");
    return message;
}

std::string WireMessage::toJSONString() const {
    return jsonText(document());
}

rapidjson::Document& WireMessage::document() {
    if (!_document) throw runtime::error::IllegalOperationError("the message was moved away");
    return *_document;
}

const rapidjson::Document& WireMessage::document() const {
    // Shares the check for a moved-from message; the call changes nothing, so the cast is harmless
    // to a const message.
    return const_cast<WireMessage*>(this)->document();
}

rapidjson::Value& WireMessage::root() {
    // A rapidjson document is itself the root value.
    return document();
}

const rapidjson::Value& WireMessage::root() const {
    return document();
}

rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>& WireMessage::allocator() {
    return document().GetAllocator();
}

// The pointer leads into this message's document. Adding a member can move the members in memory,
// so don't keep it across a setter call.
const rapidjson::Value* WireMessage::member(std::string_view key) const {
    return findMember(root(), key);
}

std::optional<std::string> WireMessage::string(std::string_view key) const {
    return stringMember(root(), key);
}

std::optional<int64_t> WireMessage::integer(std::string_view key) const {
    return integerMember(root(), key);
}

std::optional<double> WireMessage::number(std::string_view key) const {
    const rapidjson::Value* v = member(key);
    if (!v || !v->IsNumber()) return std::nullopt;
    // Whole numbers are converted too; beyond 2^53 the result may be rounded.
    return v->GetDouble();
}

std::optional<bool> WireMessage::boolean(std::string_view key) const {
    return booleanMember(root(), key);
}

WireMessage& WireMessage::set(std::string_view key, std::string_view value) {
    auto& a = allocator();
    rapidjson::Value v(value.data(), static_cast<rapidjson::SizeType>(value.size()), a);
    return adopt(key, v);
}

WireMessage& WireMessage::set(std::string_view key, int64_t value) {
    rapidjson::Value v(value);
    return adopt(key, v);
}

WireMessage& WireMessage::set(std::string_view key, double value) {
    rapidjson::Value v(value);
    return adopt(key, v);
}

WireMessage& WireMessage::set(std::string_view key, bool value) {
    rapidjson::Value v(value);
    return adopt(key, v);
}

WireMessage& WireMessage::setNull(std::string_view key) {
    // A default value is null. The member then exists, so member() finds it, while the typed
    // getters give none.
    rapidjson::Value v;
    return adopt(key, v);
}

WireMessage& WireMessage::setStrings(std::string_view key, const std::vector<std::string>& values) {
    auto& a = allocator();
    // An empty list still sets the member, to an empty array.
    rapidjson::Value array(rapidjson::kArrayType);
    for (const std::string& s : values) {
        array.PushBack(rapidjson::Value(s.data(), static_cast<rapidjson::SizeType>(s.size()), a), a);
    }
    return adopt(key, array);
}

WireMessage& WireMessage::setValue(std::string_view key, const rapidjson::Value& value) {
    // Copied before adopt touches the root, so the value may come from this same message.
    rapidjson::Value copy(value, allocator());
    return adopt(key, copy);
}

WireMessage& WireMessage::adopt(std::string_view key, rapidjson::Value& value) {
    auto& r = root();
    // Found through the const reader: C++20 finds rapidjson's comparison of
    // mutable member iterators ambiguous.
    if (const rapidjson::Value* found = findMember(r, key)) {
        *const_cast<rapidjson::Value*>(found) = value;
    } else {
        r.AddMember(keyValue(key, allocator()), value, allocator());
    }
    return *this;
}

WireMessage& WireMessage::setJSON(std::string_view key, std::string_view text, size_t maxBytes) {
    // Any JSON value is taken here, not just an object. The text is parsed first, so a malformed
    // one throws before the message changes, and its depth and values are counted on their own.
    auto parsed = parseDocument(text, maxBytes);
    return setValue(key, *parsed);
}

const rapidjson::Value* findMember(const rapidjson::Value& object, std::string_view key) {
    // Lookups on a value that is no object give null instead of failing, so nested data can be
    // searched without a check first.
    if (!object.IsObject()) return nullptr;
    // The key is only referred to during the search. Where a name occurs twice, the first one is
    // found.
    auto found = object.FindMember(rapidjson::StringRef(key.data(), static_cast<rapidjson::SizeType>(key.size())));
    return found == object.MemberEnd() ? nullptr : &found->value;
}

std::optional<std::string> stringMember(const rapidjson::Value& object, std::string_view key) {
    const rapidjson::Value* v = findMember(object, key);
    if (!v || !v->IsString()) return std::nullopt;
    // The stored length is used, so a text with a zero byte inside comes back whole.
    return std::string(v->GetString(), v->GetStringLength());
}

std::optional<int64_t> integerMember(const rapidjson::Value& object, std::string_view key) {
    const rapidjson::Value* v = findMember(object, key);
    if (!v) return std::nullopt;
    if (v->IsInt64()) return v->GetInt64();
    if (v->IsDouble()) {
        const double d = v->GetDouble();
        // A double counts as an integer when it has no fraction: 12.0 gives 12 and 12.5 gives
        // none. The bound lies just under 2^53, about 9.007e15, up to which doubles hold every
        // whole number exactly. Values stored whole took the branch above and are not bound by it.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) return static_cast<int64_t>(d);
    }
    return std::nullopt;
}

std::optional<bool> booleanMember(const rapidjson::Value& object, std::string_view key) {
    const rapidjson::Value* v = findMember(object, key);
    if (!v || !v->IsBool()) return std::nullopt;
    return v->GetBool();
}

std::string jsonText(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    // Built with its size, so the text is taken without searching for a terminator.
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace tavimore::backend::protocol
