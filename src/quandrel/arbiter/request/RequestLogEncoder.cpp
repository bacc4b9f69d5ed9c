/*
 * Builds the JSON document of a request log while encoding only the answers it has not encoded
 * before. encode first drops the cached entries that no longer match the log, then encodes the new
 * ones, and assemble joins the cached texts with freshly computed record numbers. Each cached text
 * has its reference numbers cut out, because a record's number shifts when an earlier seat gains
 * answers. If two answers share an object, the cache is given up and encodeWhole does the work
 * from then on.
 */
#include "quandrel/arbiter/request/RequestLogEncoder.h"

#include <charconv>
#include <cstring>
#include <utility>

#include "orvik/object/RapidJson.h"

#include "orvik/object/JsonTextWriter.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/request/RequestLog.h"
#include "runtime/Array.h"
#include "runtime/ClassInfo.h"
#include "runtime/PlainObject.h"

namespace quandrel::arbiter::request {

namespace {

// assemble spells this key out in its closing text, so the two have to agree.
constexpr const char* kRequestsKey = "requests";

// Prints one record of a document as the document's text prints it, and
// notes where the number of each record it refers to goes: the value of a
// member that is an object whose first key is "objectIndex" (markers have
// other keys, and a plain number under that key is no reference).
class RecordPrinter {
public:
    RecordPrinter(orvik::object::JsonTextWriter& writer, rapidjson::StringBuffer& buffer,
                  std::vector<std::pair<uint32_t, uint32_t>>& references)
        : _writer(writer), _buffer(buffer), _references(references) {}

    bool Null() { return plain() && _writer.Null(); }
    bool Bool(bool b) { return plain() && _writer.Bool(b); }
    // Every number callback has this fork, since the parsed document may deliver a record number
    // through any of them; a number that is no reference is printed as it is.
    bool Int(int i) { return _reference ? reference(static_cast<uint64_t>(i)) : _writer.Int(i); }
    bool Uint(unsigned u) { return _reference ? reference(u) : _writer.Uint(u); }
    bool Int64(int64_t i) { return _reference ? reference(static_cast<uint64_t>(i)) : _writer.Int64(i); }
    bool Uint64(uint64_t u) { return _reference ? reference(u) : _writer.Uint64(u); }
    bool Double(double d) { return _reference ? reference(static_cast<uint64_t>(d)) : _writer.Double(d); }
    bool String(const char* s, rapidjson::SizeType n, bool copy) { return plain() && _writer.String(s, n, copy); }
    // Clears a pending reference through plain(), so an object under "objectIndex" is printed
    // normally. The depth falls back to 0 at the end of each record, which lets one printer serve
    // several records.
    bool StartObject() {
        plain();
        ++_depth;
        _firstKey = true;
        return _writer.StartObject();
    }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) {
        // Depth 1 is the record, 2 its members, 3 the value of a member.
        _reference = _depth == 3 && _firstKey && n == 11 && std::memcmp(s, "objectIndex", 11) == 0;
        _firstKey = false;
        return _writer.Key(s, n, copy);
    }
    bool EndObject(rapidjson::SizeType n) {
        --_depth;
        return _writer.EndObject(n);
    }
    // Arrays do not count towards the depth; only objects do.
    bool StartArray() { return plain() && _writer.StartArray(); }
    bool EndArray(rapidjson::SizeType n) { return _writer.EndArray(n); }

private:
    bool plain() {
        _reference = false;
        return true;
    }
    bool reference(uint64_t record) {
        _reference = false;
        // Writes what stands before the value (the colon) and leaves the number out.
        _writer.RawValue("", 0, rapidjson::kNumberType);
        // The place is taken after the colon has been written, so it is exactly where the number
        // belongs. It counts from the start of the entry's whole text, not of the current record.
        _references.emplace_back(static_cast<uint32_t>(_buffer.GetSize()), static_cast<uint32_t>(record));
        return true;
    }

    orvik::object::JsonTextWriter& _writer;
    rapidjson::StringBuffer& _buffer;
    std::vector<std::pair<uint32_t, uint32_t>>& _references;
    int _depth = 0;
    bool _firstKey = false;
    bool _reference = false;
};

std::string jsonText(const std::string& text) {
    rapidjson::StringBuffer buffer;
    orvik::object::JsonTextWriter writer(buffer);
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return std::string(buffer.GetString(), buffer.GetSize());
}

void appendNumber(std::string& out, uint64_t n) {
    // The largest uint64_t has 20 digits, so to_chars always has room.
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

void appendReference(std::string& out, uint64_t record) {
    out += "{\"objectIndex\":";
    appendNumber(out, record);
    out += '}';
}

}  // namespace

RequestLogEncoder::RequestLogEncoder() = default;
RequestLogEncoder::~RequestLogEncoder() = default;

const std::string& RequestLogEncoder::encode(const RequestLog& log) {
    // Nothing resets this flag, so an encoder that has met a shared object stays with whole
    // encodings even after that answer is cut from the log.
    if (_wholeOnly) return encodeWhole(log);
    keepCommonPrefix(log);
    for (size_t s = 0; s < log.players().size(); ++s) {
        const RequestLog::PlayerEntries& player = log.players()[s];
        EncodedSeat& seat = _seats[s];
        // After keepCommonPrefix the cached seats match the log's one for one and hold a prefix of
        // their entries, so this starts at the first answer not yet encoded.
        for (size_t e = seat.entries.size(); e < player.entries.size(); ++e) {
            EncodedEntry encoded;
            if (!encodeEntry(player.entries[e].index, player.entries[e].request, encoded)) {
                _wholeOnly = true;
                _seats.clear();
                _objects.clear();
                return encodeWhole(log);
            }
            seat.entries.push_back(std::move(encoded));
        }
    }
    assemble(log.requestCount());
    return _text;
}

// Matches seats by position and name, and entries by index and request object, up to the first
// difference. If a log of five answers from one seat is cut to three and a new one is appended,
// three cached entries stay and two are dropped. From the first differing seat name on, all cached
// seats go, even if a later name would match, because the order of the seats is part of the text.
void RequestLogEncoder::keepCommonPrefix(const RequestLog& log) {
    const auto& players = log.players();
    size_t kept = 0;
    while (kept < _seats.size() && kept < players.size() && _seats[kept].name == players[kept].playerName) {
        EncodedSeat& seat = _seats[kept];
        const auto& entries = players[kept].entries;
        size_t same = 0;
        while (same < seat.entries.size() && same < entries.size() &&
               seat.entries[same].index == entries[same].index &&
               seat.entries[same].request == entries[same].request.get()) {
            ++same;
        }
        dropEntries(seat, same);
        ++kept;
    }
    for (size_t s = kept; s < _seats.size(); ++s) dropEntries(_seats[s], 0);
    _seats.resize(kept);
    for (size_t s = kept; s < players.size(); ++s) {
        // A new seat starts without entries; encode fills them in.
        _seats.push_back(EncodedSeat{players[s].playerName, jsonText(players[s].playerName), {}});
    }
}

void RequestLogEncoder::dropEntries(EncodedSeat& seat, size_t from) {
    for (size_t e = from; e < seat.entries.size(); ++e) {
        // Has to happen before the resize releases the objects: an address left in the set could
        // later belong to a new object, which would then look shared.
        for (const runtime::ObjectPtr& object : seat.entries[e].objects) _objects.erase(object.get());
    }
    seat.entries.resize(std::min(from, seat.entries.size()));
}

// Encodes one entry as a small document of its own, where the entry object is record 0 and
// references count from there. Returns false when the answer contains an object of an already
// cached answer; at that point neither the cache nor the set of objects has been changed.
bool RequestLogEncoder::encodeEntry(int32_t index, const runtime::ObjectPtr& request, EncodedEntry& out) {
    // The entry exactly as the log's stored form makes it.
    auto entry = std::make_shared<runtime::PlainObject>(std::initializer_list<std::pair<std::string, runtime::Value>>{
        {RequestLog::INDEX, runtime::Value(index)}, {RequestLog::REQUEST, runtime::Value(request)}});
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(entry), kRequestsKey);
    const std::vector<runtime::ObjectPtr>& written = output.writtenObjects();
    // Starts at 1 because the first written object is the entry made above, which is new on every
    // call and cannot be shared.
    for (size_t i = 1; i < written.size(); ++i) {
        if (_objects.count(written[i].get())) return false;
    }
    const rapidjson::Value& records = output.jsonData().document()["serializedObjects"];
    rapidjson::StringBuffer buffer;
    orvik::object::JsonTextWriter writer(buffer);
    RecordPrinter printer(writer, buffer, out.references);
    for (rapidjson::SizeType r = 0; r < records.Size(); ++r) {
        if (r) buffer.Put(',');
        // A RapidJSON writer takes one root value; the reset readies it for the next record, and
        // the text already in the buffer stays.
        writer.Reset(buffer);
        records[r].Accept(printer);
    }
    out.index = index;
    out.request = request.get();
    out.text.assign(buffer.GetString(), buffer.GetSize());
    out.recordCount = records.Size();
    // The temporary entry object is left out; only the answer's own objects need to stay alive.
    out.objects.assign(written.begin() + 1, written.end());
    for (const runtime::ObjectPtr& object : out.objects) _objects.insert(object.get());
    return true;
}

// Numbers the records first, then writes the text with those numbers. With the log as record 0 and
// a first seat of two answers of two records each, that seat's array is record 1, its entries
// start at 2 and 4, and the next seat's array is record 6.
void RequestLogEncoder::assemble(int32_t requestCount) {
    // Records in the order a whole encoding discovers them: the log, then
    // each seat's array followed by the records of its answers.
    std::vector<uint64_t> arrays;
    arrays.reserve(_seats.size());
    uint64_t next = 1;
    // Only an estimate for reserve; if it is too low the string grows by itself.
    size_t bytes = 256;
    for (const EncodedSeat& seat : _seats) {
        arrays.push_back(next++);
        for (const EncodedEntry& e : seat.entries) {
            next += e.recordCount;
            bytes += e.text.size() + 48 + 8 * e.references.size();
        }
    }
    static const std::string plainClass = jsonText(runtime::Object::staticClass().qualifiedName());
    static const std::string arrayClass = jsonText(runtime::Array::staticClass().qualifiedName());
    _text.clear();
    _text.reserve(bytes);
    _text += "{\"serializedObjects\":[{\"className\":";
    _text += plainClass;
    _text += ",\"members\":{\"requestCount\":";
    appendNumber(_text, static_cast<uint64_t>(requestCount));
    for (size_t s = 0; s < _seats.size(); ++s) {
        _text += ',';
        _text += _seats[s].keyText;
        _text += ':';
        appendReference(_text, arrays[s]);
    }
    _text += "}}";
    for (size_t s = 0; s < _seats.size(); ++s) {
        const EncodedSeat& seat = _seats[s];
        _text += ",{\"className\":";
        _text += arrayClass;
        _text += ",\"members\":{\"arrLength\":";
        appendNumber(_text, seat.entries.size());
        // An entry's first record is its entry object, so the array refers to that number, and
        // each step adds the records of the entry just passed.
        uint64_t base = arrays[s] + 1;
        for (size_t e = 0; e < seat.entries.size(); ++e) {
            _text += ",\"";
            appendNumber(_text, e);
            _text += "\":";
            appendReference(_text, base);
            base += seat.entries[e].recordCount;
        }
        _text += "}}";
        base = arrays[s] + 1;
        for (const EncodedEntry& e : seat.entries) {
            _text += ',';
            size_t from = 0;
            // Copies the text up to each gap and puts the absolute number there: relative record 1
            // in an entry that starts at 4 becomes 5. The places ascend because the printer noted
            // them while writing, and the subtraction at - from relies on that.
            for (const auto& [at, record] : e.references) {
                _text.append(e.text, from, at - from);
                appendNumber(_text, base + record);
                from = at;
            }
            _text.append(e.text, from, std::string::npos);
            base += e.recordCount;
        }
    }
    // The global key points at record 0, the log itself, which is why the arrays are numbered from
    // 1.
    _text += "],\"globalKeys\":{\"requests\":{\"objectIndex\":0}}}";
}

// Encodes everything anew from the log's stored form. This output defines the text that assemble
// has to match.
const std::string& RequestLogEncoder::encodeWhole(const RequestLog& log) {
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(log.toPlainObject()), kRequestsKey);
    _text = output.saveToJSONString();
    return _text;
}

}  // namespace quandrel::arbiter::request
