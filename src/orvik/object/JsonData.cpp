/*
 * Parses JSON text into a RapidJSON tree, copies such trees and prints them as text. In parse, a
 * Reader sends its events to a BuildHandler, which checks numbers and nesting before passing them
 * to the Document. Copying and printing reach the tree through document(), which throws once a
 * move has left the pointer null.
 */
#include "orvik/object/JsonData.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "orvik/object/RapidJson.h"

#include "orvik/object/JsonTextWriter.h"

#include "runtime/Number.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/SyntaxError.h"

namespace orvik::object {

namespace {

const char* const kInvalidJSON = "Error #1132: Invalid JSON parse input.";

// A number token of valid JSON grammar, read as the nearest real.
double readNumber(const char* s, size_t n) {
    double v = 0;
    auto res = std::from_chars(s, s + n, v);
    if (res.ec == std::errc() && res.ptr == s + n) {
        return v;
    }
    // Out of range: strtod gives the infinity or zero (or subnormal) it rounds to.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
    // strtod_l needs a terminated string, and the token comes as a pointer and a length. The C
    // locale keeps the point as the decimal sign whatever locale the program has set.
    std::string copy(s, n);
    return strtod_l(copy.c_str(), nullptr, cLocale);
}

// Builds the document from the reader's events: numbers parsed exactly, and
// nesting counted so that a deep text stops the parse instead of the program.
class BuildHandler {
public:
    explicit BuildHandler(rapidjson::Document& d) : _d(d) {}
    bool tooDeep() const noexcept { return _tooDeep; }

    bool Null() { return _d.Null(); }
    bool Bool(bool b) { return _d.Bool(b); }
    bool Int(int i) { return _d.Int(i); }
    bool Uint(unsigned u) { return _d.Uint(u); }
    bool Int64(int64_t i) { return _d.Int64(i); }
    bool Uint64(uint64_t u) { return _d.Uint64(u); }
    bool Double(double x) { return _d.Double(x); }
    // A number beyond the reals (2e308) is no JSON number this system can hold.
    bool RawNumber(const char* s, rapidjson::SizeType n, bool) {
        double v = readNumber(s, n);
        // Returning false stops the reader, so 2e308 ends as the syntax error in parse, while
        // 1e-400 is stored as 0.
        return std::isfinite(v) && _d.Double(v);
    }
    // The true argument has the document copy the characters into its own pool, since the reader's
    // buffer does not outlive the parse.
    bool String(const char* s, rapidjson::SizeType n, bool) { return _d.String(s, n, true); }
    bool Key(const char* s, rapidjson::SizeType n, bool) { return _d.Key(s, n, true); }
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

private:
    bool enter() {
        // Arrays and objects share one count, so 64 open levels pass and the 65th stops the parse;
        // the flag lets parse tell this from bad grammar.
        if (++_depth > JsonData::kMaxDepth) {
            _tooDeep = true;
            return false;
        }
        return true;
    }
    rapidjson::Document& _d;
    int _depth = 0;
    bool _tooDeep = false;
};

// Iterative parsing keeps the reader's state off the call stack; numbers as strings sends each
// number to RawNumber instead of RapidJSON's own conversion.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;

}  // namespace

JsonData::JsonData() : _document(std::make_unique<rapidjson::Document>()) {
    rapidjson::Document& d = *_document;
    auto& a = d.GetAllocator();
    d.SetObject();
    d.AddMember("serializedObjects", rapidjson::Value(rapidjson::kArrayType), a);
    d.AddMember("globalKeys", rapidjson::Value(rapidjson::kObjectType), a);
}

JsonData::JsonData(std::unique_ptr<rapidjson::Document> document) noexcept : _document(std::move(document)) {}

JsonData::JsonData(const JsonData& other) : _document(std::make_unique<rapidjson::Document>()) {
    _document->CopyFrom(other.document(), _document->GetAllocator());
}

JsonData& JsonData::operator=(const JsonData& other) {
    if (this != &other) {
        // The copy is made first, so if it throws, this object still has its old tree.
        JsonData copy(other);
        *this = std::move(copy);
    }
    return *this;
}

JsonData::JsonData(JsonData&& other) noexcept = default;
JsonData& JsonData::operator=(JsonData&& other) noexcept = default;
JsonData::~JsonData() = default;

rapidjson::Document& JsonData::document() {
    if (!_document) {
        throw runtime::error::IllegalOperationError("the JSON data was moved away");
    }
    return *_document;
}

const rapidjson::Document& JsonData::document() const {
    return const_cast<JsonData*>(this)->document();
}

JsonData JsonData::parse(std::string_view text) {
    auto d = std::make_unique<rapidjson::Document>();
    rapidjson::MemoryStream in(text.data(), text.size());
    rapidjson::Reader reader;
    BuildHandler handler(*d);
    bool ok = false;
    // Populate takes the root value from the document's stack only when this returns true. The
    // handler already writes to the same document, so the argument goes unused.
    auto generate = [&](rapidjson::Document&) {
        ok = static_cast<bool>(reader.Parse<kParseFlags>(in, handler));
        return ok;
    };
    d->Populate(generate);
    if (handler.tooDeep()) {
        throw runtime::error::SyntaxError("JSON text nested deeper than " + std::to_string(kMaxDepth) + " levels", 1132);
    }
    // The reader takes a zero byte for the end of the text: anything after one is not JSON.
    if (!ok || in.Tell() != text.size()) {
        throw runtime::error::SyntaxError(kInvalidJSON, 1132);
    }
    return JsonData(std::move(d));
}

std::string JsonData::toJSONString() const {
    rapidjson::StringBuffer buffer;
    JsonTextWriter writer(buffer);
    // Accept is a template on the writer's type, so JsonTextWriter's Double is called although it
    // is not virtual: a parsed 5 is held as a real and prints as 5.
    document().Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace orvik::object
