#include "orvik/object/ObjectInputStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <istream>
#include <limits>
#include <map>
#include <typeindex>
#include <utility>
#include <vector>

#include "orvik/object/RapidJson.h"

#include "orvik/enum/Enum.h"
#include "orvik/object/MemberIndex.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/Serializable.h"
#include "runtime/Array.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Dictionary.h"
#include "runtime/Number.h"
#include "runtime/Object.h"
#include "runtime/PlainObject.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/EOFError.h"
#include "runtime/error/Error.h"
#include "runtime/error/IOError.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

using runtime::Value;
using JsonValue = rapidjson::Value;

namespace orvik::object {

static_assert(ObjectInputStream::kMaxDepth == ObjectOutputStream::kMaxDepth,
              "the writer must not write what the reader refuses for its depth");

namespace {

const char* const kMalformed = "malformed object stream document: ";
const char* const kFileIOError = "Error #2038: File I/O Error.";

[[noreturn]] void malformed(const std::string& what) {
    throw runtime::error::TypeError(kMalformed + what);
}

std::string_view nameOf(const JsonValue& s) {
    return {s.GetString(), s.GetStringLength()};
}

// The member of a JSON object under key, or null (linear: for the few keys
// of a record's frame and of markers; members go through the key index).
const JsonValue* member(const JsonValue& object, std::string_view key) {
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it) {
        if (nameOf(it->name) == key) return &it->value;
    }
    return nullptr;
}

// A JSON value in a message: its text form for scalars, its kind otherwise.
std::string describe(const JsonValue* v) {
    if (!v) return "undefined";
    if (v->IsNumber()) return runtime::Number::toString(v->GetDouble());
    if (v->IsString()) return std::string(nameOf(*v));
    if (v->IsBool()) return v->GetBool() ? "true" : "false";
    if (v->IsNull()) return "null";
    return v->IsArray() ? "an array" : "an object";
}

// The index that an array member's key names: decimal digits below the
// length limit; anything else is not an index.
bool parseIndex(std::string_view key, uint32_t& index) {
    if (key.empty()) return false;
    uint64_t n = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + static_cast<uint64_t>(c - '0');
        if (n >= ObjectInputStream::kMaxArrayLength) return false;
    }
    index = static_cast<uint32_t>(n);
    return true;
}

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong
// form, no surrogate code point, nothing above U+10FFFF.
bool validUtf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const unsigned char* end = p + s.size();
    while (p < end) {
        // Eight ASCII bytes at a time: most texts and keys are ASCII.
        uint64_t word;
        if (end - p >= 8 && (std::memcpy(&word, p, 8), (word & 0x8080808080808080u) == 0)) {
            p += 8;
            continue;
        }
        unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        size_t n;
        unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            n = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 3;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 4;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        if (static_cast<size_t>(end - p) < n) return false;
        if (p[1] < lo || p[1] > hi) return false;
        for (size_t i = 2; i < n; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
        }
        p += n;
    }
    return true;
}

// Checks every text, key and number of a document once, before anything is
// built, and gives the number of JSON values it holds.
uint64_t checkDocument(const JsonValue& root) {
    uint64_t values = 0;
    std::vector<const JsonValue*> pending{&root};
    while (!pending.empty()) {
        const JsonValue* v = pending.back();
        pending.pop_back();
        ++values;
        switch (v->GetType()) {
            case rapidjson::kStringType:
                if (!validUtf8(nameOf(*v))) malformed("a text is not valid UTF-8");
                break;
            case rapidjson::kNumberType:
                if (!std::isfinite(v->GetDouble())) malformed("a number lies beyond the reals");
                break;
            case rapidjson::kArrayType:
                for (auto it = v->Begin(); it != v->End(); ++it) pending.push_back(&*it);
                break;
            case rapidjson::kObjectType:
                for (auto it = v->MemberBegin(); it != v->MemberEnd(); ++it) {
                    if (!validUtf8(nameOf(it->name))) malformed("a key is not valid UTF-8");
                    pending.push_back(&it->value);
                }
                break;
            default: break;
        }
    }
    return values;
}

}  // namespace

struct ObjectInputStream::State {
    State(ObjectInputStream& owner, JsonData&& d) : owner(owner), data(std::move(d)) {
        const rapidjson::Document& doc = data.document();
        if (!doc.IsObject()) {
            malformed("the document is not a JSON object");
        }
        records = member(doc, "serializedObjects");
        globals = member(doc, "globalKeys");
        if (!records || !records->IsArray() || !globals || !globals->IsObject()) {
            malformed("it needs the array \"serializedObjects\" and the object \"globalKeys\"");
        }
        // Unset array places may hold a few values' worth of memory per
        // value of the document, beyond a small allowance.
        unsetBudget = std::min<uint64_t>(kMaxArrayLength, kUnsetAllowance + 4 * checkDocument(doc));
        loaded.resize(records->Size());
        status.resize(records->Size(), Status::Unbuilt);
        stackPos.resize(records->Size(), -1);
        reachHigh.resize(records->Size(), -1);
        reachLow.resize(records->Size(), -1);
    }

    static constexpr uint64_t kUnsetAllowance = 4096;
    enum class Status : uint8_t { Unbuilt, Building, Built, Failed };
    // A record being built, and the deepest position at or above it on the
    // stack that was entered through a back link (or from the top level).
    struct Frame {
        size_t index;
        size_t lastUnowned;
    };

    ObjectInputStream& owner;
    JsonData data;
    const JsonValue* records = nullptr;
    const JsonValue* globals = nullptr;
    const JsonValue* context = nullptr;  // members of the record being read; null at the top level
    std::vector<Value> loaded;           // the object built for each record; no value until then
    int depth = 0;
    uint64_t unsetPlaces = 0;  // unset array places made so far, bounded so a short text cannot claim much memory
    uint64_t unsetBudget = 0;
    std::vector<Status> status;
    std::vector<int32_t> stackPos;  // position of a record on the stack while it is built
    std::vector<int32_t> reachHigh, reachLow;  // see reachOf
    std::vector<Frame> frames;
    std::vector<size_t> registered;  // records in the order their objects were registered
    std::vector<Value> discarded;    // objects of records that failed, kept until the stream goes
    std::map<std::string, const runtime::ClassInfo*, std::less<>> classes;
    // Typed forms made of objects read (see adopted); looked up, never walked.
    std::map<std::pair<const runtime::Object*, std::type_index>, runtime::ObjectPtr> adopted;

    const JsonValue& current() const { return context ? *context : *globals; }

    // The members of the record being read at each depth, indexed by key on
    // first use, so that reading a record costs what its keys cost.
    mutable std::vector<std::pair<const JsonValue*, MemberIndex>> keyLevels;

    const JsonValue* currentMember(std::string_view key) const {
        const JsonValue& object = current();
        if (object.MemberCount() < MemberIndex::kScanned) return member(object, key);
        if (static_cast<size_t>(depth) >= keyLevels.size()) keyLevels.resize(static_cast<size_t>(depth) + 1);
        auto& [indexed, index] = keyLevels[static_cast<size_t>(depth)];
        if (indexed != &object) {
            indexed = &object;
            index.reset();
        }
        const int32_t at = index.find(object, key);
        return at < 0 ? nullptr : &object.MemberBegin()[at].value;
    }

    // Step 1: the raw value under key; missing or JSON null is the argument error.
    const JsonValue& raw(const std::string& key) const {
        const JsonValue* v = currentMember(key);
        if (!v || v->IsNull()) {
            throw runtime::error::ArgumentError("object for key '" + key + "' does not exist");
        }
        return *v;
    }

    const runtime::ClassInfo& classNamed(std::string_view name) {
        auto it = classes.find(name);
        if (it != classes.end()) return *it->second;
        std::string n(name);
        const runtime::ClassInfo& c = runtime::ClassRegistry::instance().get(n);
        classes.emplace(std::move(n), &c);
        return c;
    }

    // Steps 2 to 5 for one raw value.
    Value read(const JsonValue& v, std::string_view key, bool weak = false) {
        switch (v.GetType()) {
            case rapidjson::kFalseType: return false;
            case rapidjson::kTrueType: return true;
            case rapidjson::kNumberType: return v.GetDouble();
            case rapidjson::kStringType: return Value(nameOf(v));
            case rapidjson::kNullType: malformed("null value for key '" + std::string(key) + "'");
            case rapidjson::kArrayType: break;
            case rapidjson::kObjectType: return readObjectValue(v, key, weak);
        }
        malformed("value for key '" + std::string(key) + "' is neither a marker nor a reference");
    }

    Value readObjectValue(const JsonValue& v, std::string_view key, bool weak) {
        // Markers by presence of their keys, tested in this order.
        enum : unsigned { kNull = 1, kNaN = 2, kNegInf = 4, kPosInf = 8, kEnum = 16 };
        unsigned found = 0;
        const JsonValue* enumId = nullptr;
        const JsonValue* enumClass = nullptr;
        const JsonValue* objectIndex = nullptr;
        for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
            std::string_view n = nameOf(it->name);
            if (n == "objectIndex") {
                if (!objectIndex) objectIndex = &it->value;
            } else if (n == "thisIsANullObject") {
                found |= kNull;
            } else if (n == "thisIsNaN") {
                found |= kNaN;
            } else if (n == "thisIsNegInf") {
                found |= kNegInf;
            } else if (n == "thisIsPosInf") {
                found |= kPosInf;
            } else if (n == "thisIsAnEnum") {
                found |= kEnum;
                if (!enumId) enumId = &it->value;
            } else if (n == "className") {
                if (!enumClass) enumClass = &it->value;
            }
        }
        if (found & kNull) return nullptr;
        if (found & kNaN) return std::numeric_limits<double>::quiet_NaN();
        if (found & kNegInf) return -std::numeric_limits<double>::infinity();
        if (found & kPosInf) return std::numeric_limits<double>::infinity();
        if (found & kEnum) return readEnum(enumId, enumClass, key);
        if (!objectIndex || !objectIndex->IsNumber()) {
            malformed("value for key '" + std::string(key) + "' is neither a marker nor a reference");
        }
        double d = objectIndex->GetDouble();
        if (!(d >= 0 && d < static_cast<double>(records->Size()) && std::trunc(d) == d)) {
            malformed("no record at index " + runtime::Number::toString(d) + " for key '" + std::string(key) + "'");
        }
        auto index = static_cast<size_t>(d);
        switch (status[index]) {
            case Status::Built:
                if (!weak) {
                    refuseOwnedCycle(reachOf(reachHigh, index), index);
                    refuseOwnedCycle(reachOf(reachLow, index), index);
                }
                return loaded[index];
            case Status::Building:
                if (!weak) refuseOwnedCycle(static_cast<int32_t>(index), index);
                return loaded[index];
            case Status::Failed: malformed("record " + std::to_string(index) + " could not be read");
            case Status::Unbuilt: break;
        }
        return build(index, key, weak);
    }

    // A record being built that is reached again through members read as
    // owned (readObject, and every member of an array, dictionary or plain
    // object) would own itself: refused, as nothing that is ever stored
    // holds such a cycle and it could never be freed. Back links are read
    // with readBackLink.
    // The object reached (index) leads through owned members to the record
    // `target` still being built (or to none, -1): a cycle of owned members
    // when the reading record is reached from target through owned members
    // too. Otherwise the reading record now leads to target as well.
    void refuseOwnedCycle(int32_t target, size_t index) {
        if (frames.empty() || target < 0) return;
        Frame& top = frames.back();
        auto at = static_cast<size_t>(stackPos[static_cast<size_t>(target)]);
        if (top.lastUnowned <= at) {
            malformed("record " + std::to_string(top.index) + " holds record " + std::to_string(index) +
                      ", which holds it");
        }
        raiseReach(top.index, target);
    }

    // Records still being built that a record leads to through owned
    // members: the highest and the lowest on the stack (-1 for none, or for
    // one since finished).
    int32_t reachOf(const std::vector<int32_t>& bound, size_t index) const {
        int32_t r = bound[index];
        return r >= 0 && status[static_cast<size_t>(r)] == Status::Building ? r : -1;
    }
    void raiseReach(size_t index, int32_t target) {
        if (target < 0) return;
        const int32_t at = stackPos[static_cast<size_t>(target)];
        int32_t high = reachOf(reachHigh, index);
        if (high < 0 || at > stackPos[static_cast<size_t>(high)]) reachHigh[index] = target;
        int32_t low = reachOf(reachLow, index);
        if (low < 0 || at < stackPos[static_cast<size_t>(low)]) reachLow[index] = target;
    }

    Value readEnum(const JsonValue* id, const JsonValue* cls, std::string_view key) {
        if (!id->IsString() || !cls || !cls->IsString()) {
            malformed("enumeration marker for key '" + std::string(key) + "' lacks its identifier or class name");
        }
        const runtime::ClassInfo& c = classNamed(nameOf(*cls));
        if (!c.isSubclassOf(enum_::Enum::staticClass())) {
            // What the enumeration lookup says of a class it does not know,
            // without running the set-up of a class that is no enumeration.
            throw runtime::error::IllegalOperationError("initEnums() was not called for class " + c.qualifiedName());
        }
        return enum_::Enum::enumForName(std::string(nameOf(*id)), c);
    }

    // Step 5: builds the object of record index, registered before its members are read.
    Value build(size_t index, std::string_view key, bool weak) {
        const JsonValue& record = (*records)[static_cast<rapidjson::SizeType>(index)];
        const JsonValue* className = record.IsObject() ? member(record, "className") : nullptr;
        const JsonValue* members = record.IsObject() ? member(record, "members") : nullptr;
        if (!className || !className->IsString() || !members || !members->IsObject()) {
            malformed("record " + std::to_string(index) + " lacks its className or members");
        }
        const runtime::ClassInfo& cls = classNamed(nameOf(*className));
        if (depth >= kMaxDepth) {
            throw runtime::error::RangeError("object stream document nested deeper than " + std::to_string(kMaxDepth) +
                                             " records");
        }
        struct Enter {
            State& s;
            const JsonValue* saved;
            size_t index;
            size_t mark;
            bool done = false;
            Enter(State& s, const JsonValue* members, size_t index)
                : s(s), saved(s.context), index(index), mark(s.registered.size()) {
                s.context = members;
                ++s.depth;
                s.status[index] = Status::Building;
            }
            ~Enter() {
                s.context = saved;
                --s.depth;
                if (done) {
                    s.status[index] = Status::Built;
                    return;
                }
                // A record that failed is never handed out, and neither is
                // anything made while it was read (it may hold the record).
                // They stay alive with the stream, so no address it has
                // seen is taken by another object (see adopted). Nor are
                // they read again: each record is built at most once, so no
                // document makes reading take longer than its size (many
                // records naming one large part that fails).
                for (size_t i = mark; i < s.registered.size(); ++i) {
                    s.discarded.push_back(std::move(s.loaded[s.registered[i]]));
                    s.loaded[s.registered[i]] = Value();
                    s.status[s.registered[i]] = Status::Failed;
                }
                s.registered.resize(mark);
                s.status[index] = Status::Failed;
            }
        } enter(*this, members, index);
        // Pushed once the object exists (see registerObject), popped here.
        struct Pop {
            State& s;
            size_t depthBefore;
            ~Pop() {
                if (s.frames.size() > depthBefore) {
                    const Frame done = s.frames.back();
                    const size_t pos = s.frames.size() - 1;
                    s.stackPos[done.index] = -1;
                    s.frames.pop_back();
                    // What a record reached through an owned member leads
                    // to, its owner leads to as well.
                    if (done.lastUnowned != pos && !s.frames.empty()) {
                        for (const std::vector<int32_t>* bound : {&s.reachHigh, &s.reachLow}) {
                            int32_t r = s.reachOf(*bound, done.index);
                            if (r >= 0 && static_cast<size_t>(s.stackPos[static_cast<size_t>(r)]) < pos) {
                                s.raiseReach(s.frames.back().index, r);
                            }
                        }
                    }
                }
            }
        } pop{*this, frames.size()};
        pendingWeak = weak;

        Value result = buildMembers(index, cls, *members, key);
        enter.done = true;
        return result;
    }

    bool pendingWeak = false;

    // Registers the object of a record before its members are read and
    // enters its frame.
    void registerObject(size_t index, const runtime::ObjectPtr& obj) {
        loaded[index] = obj;
        registered.push_back(index);
        bool ownedLink = !pendingWeak && !frames.empty();
        size_t pos = frames.size();
        frames.push_back(Frame{index, ownedLink ? frames.back().lastUnowned : pos});
        stackPos[index] = static_cast<int32_t>(pos);
    }

    Value buildMembers(size_t index, const runtime::ClassInfo& cls, const JsonValue& membersRef, std::string_view key) {
        const JsonValue* members = &membersRef;
        if (&cls == &runtime::Array::staticClass()) {
            return buildArray(index, *members);
        }
        if (&cls == &runtime::Dictionary::staticClass()) {
            auto dict = std::make_shared<runtime::Dictionary>();
            registerObject(index, dict);
            for (auto it = members->MemberBegin(); it != members->MemberEnd(); ++it) {
                std::string_view k = nameOf(it->name);
                dict->set(Value(k), read(it->value, k));
            }
            return dict;
        }
        if (&cls == &runtime::Object::staticClass()) {
            auto plain = std::make_shared<runtime::PlainObject>();
            registerObject(index, plain);
            for (auto it = members->MemberBegin(); it != members->MemberEnd(); ++it) {
                std::string_view k = nameOf(it->name);
                plain->set(std::string(k), read(it->value, k));
            }
            return plain;
        }
        // Only registered Serializable classes are ever made from a document.
        if (!cls.protocols().implements<Serializable>()) {
            notSerializable(cls, key);
        }
        runtime::ObjectPtr obj = cls.create();
        Serializable* ser = obj->getClass().protocols().find<Serializable>(*obj);
        if (!ser) {
            notSerializable(cls, key);
        }
        registerObject(index, obj);
        ser->readObject(owner);
        return obj;
    }

    [[noreturn]] static void notSerializable(const runtime::ClassInfo& cls, std::string_view key) {
        throw runtime::error::TypeError("class '" + Value(cls).toString() + "' for key '" + std::string(key) +
                                        "' does not implement 'Serializable' (how is that even possible?)");
    }

    void chargeUnset(uint64_t n) {
        if (n > unsetBudget - unsetPlaces) {
            throw runtime::error::RangeError("serialized Arrays hold more than " + std::to_string(unsetBudget) +
                                             " unset places");
        }
        unsetPlaces += n;
    }

    // The array grows as its elements arrive; its stored length is taken at
    // the end, so the length field alone never allocates.
    Value buildArray(size_t index, const JsonValue& members) {
        auto arr = std::make_shared<runtime::Array>();
        registerObject(index, arr);
        const JsonValue* lengthField = member(members, "arrLength");
        double length = lengthField && lengthField->IsNumber() ? lengthField->GetDouble() : -1;
        if (!(length >= 0 && length <= kMaxArrayLength && std::trunc(length) == length)) {
            throw runtime::error::RangeError("serialized Array length is out of range: " + describe(lengthField));
        }
        for (auto it = members.MemberBegin(); it != members.MemberEnd(); ++it) {
            std::string_view k = nameOf(it->name);
            if (k == "arrLength") continue;
            uint32_t i = 0;
            if (!parseIndex(k, i)) {
                throw runtime::error::Error("serialized Array member's key can not be converted to an index: " +
                                            std::string(k));
            }
            Value element = read(it->value, k);
            size_t have = arr->length();
            if (i >= have) {
                chargeUnset(i - have);
            } else if (!arr->isSet(i)) {
                --unsetPlaces;
            }
            arr->set(i, std::move(element));
        }
        auto n = static_cast<size_t>(length);
        if (n > arr->length()) {
            chargeUnset(n - arr->length());
            arr->setLength(n);
        }
        return arr;
    }
};

ObjectInputStream::ObjectInputStream(JsonData jsonData)
    : _state(std::make_unique<State>(*this, std::move(jsonData))) {}

ObjectInputStream::ObjectInputStream(DirectCopy::State& direct) noexcept : _direct(&direct) {}

ObjectInputStream::~ObjectInputStream() = default;

std::unique_ptr<ObjectInputStream> ObjectInputStream::readFromJSONString(const std::string& text) {
    return std::make_unique<ObjectInputStream>(JsonData::parse(text));
}

std::unique_ptr<ObjectInputStream> ObjectInputStream::readFromFileStream(std::istream& stream, bool closeStream) {
    auto close = [&] {
        if (!closeStream) return;
        if (auto* f = dynamic_cast<std::ifstream*>(&stream)) {
            f->close();
        } else if (auto* fs = dynamic_cast<std::fstream*>(&stream)) {
            fs->close();
        }
    };
    auto endOfFile = [&]() -> runtime::error::EOFError {
        close();
        return runtime::error::EOFError("Error #2030: End of file was encountered.", 2030);
    };
    unsigned char head[4];
    stream.read(reinterpret_cast<char*>(head), 4);
    if (stream.gcount() != 4) {
        throw endOfFile();
    }
    uint32_t n = (uint32_t{head[0]} << 24) | (uint32_t{head[1]} << 16) | (uint32_t{head[2]} << 8) | head[3];

    // Compare the length field with what the stream really holds before
    // making room for it; a stream that cannot tell grows as bytes arrive.
    std::string text;
    std::streampos here = stream.tellg();
    if (here != std::streampos(-1)) {
        stream.seekg(0, std::ios::end);
        std::streampos end = stream.tellg();
        stream.seekg(here);
        if (end != std::streampos(-1) && stream.good()) {
            if (end - here < static_cast<std::streamoff>(n)) {
                throw endOfFile();
            }
            text.reserve(n);
        }
        stream.clear(stream.rdstate() & ~std::ios::failbit);
    }
    constexpr size_t kChunk = 1 << 20;
    while (text.size() < n) {
        size_t old = text.size();
        size_t want = std::min<size_t>(kChunk, n - old);
        text.resize(old + want);
        stream.read(text.data() + old, static_cast<std::streamsize>(want));
        auto got = static_cast<size_t>(stream.gcount());
        text.resize(old + got);
        if (got < want) {
            throw endOfFile();
        }
    }
    close();
    return readFromJSONString(text);
}

namespace {

// Reads exactly n bytes unless the file ends first.
bool readFully(int fd, char* out, size_t n) {
    size_t done = 0;
    while (done < n) {
        ssize_t got = ::read(fd, out + done, n - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += static_cast<size_t>(got);
    }
    return true;
}

}  // namespace

std::unique_ptr<ObjectInputStream> ObjectInputStream::readFromFile(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        throw runtime::error::IOError("Error #3003: File or directory does not exist.", 3003);
    }
    // Opened without waiting and checked before anything is read, so a FIFO
    // or a device never stalls the reader.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        throw runtime::error::IOError(kFileIOError, 2038);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        throw runtime::error::IOError(kFileIOError, 2038);
    }
    auto endOfFile = [] { return runtime::error::EOFError("Error #2030: End of file was encountered.", 2030); };
    unsigned char head[4];
    if (!readFully(fd, reinterpret_cast<char*>(head), 4)) {
        throw endOfFile();
    }
    uint32_t n = (uint32_t{head[0]} << 24) | (uint32_t{head[1]} << 16) | (uint32_t{head[2]} << 8) | head[3];
    if (st.st_size - 4 < static_cast<off_t>(n)) {
        throw endOfFile();
    }
    std::string text(n, '\0');
    if (!readFully(fd, text.data(), n)) {
        throw endOfFile();
    }
    return readFromJSONString(text);
}

const JsonData& ObjectInputStream::jsonData() const {
    if (_direct) throw runtime::error::IllegalOperationError("a direct copy reads no document");
    return _state->data;
}

bool ObjectInputStream::hasKey(const std::string& key) const {
    if (_direct) return DirectCopy::has(*_direct, key);
    const JsonValue* v = _state->currentMember(key);
    return v && !v->IsNull();
}

bool ObjectInputStream::readBoolean(const std::string& key) {
    Value v = readObject(key);
    if (!v.isBoolean()) {
        throw runtime::error::TypeError("value for key '" + key + "' is not a Boolean");
    }
    return v.boolean();
}

int32_t ObjectInputStream::readInt(const std::string& key) {
    Value v = readObject(key);
    if (!v.isNumber() || !runtime::Number::isInt(v.number())) {
        throw runtime::error::TypeError("value for key '" + key + "' is not an int");
    }
    return static_cast<int32_t>(v.number());
}

uint32_t ObjectInputStream::readUnsignedInt(const std::string& key) {
    Value v = readObject(key);
    if (!v.isNumber() || !runtime::Number::isUint(v.number())) {
        throw runtime::error::TypeError("value for key '" + key + "' is not an uint");
    }
    return static_cast<uint32_t>(v.number());
}

double ObjectInputStream::readNumber(const std::string& key) {
    Value v = readObject(key);
    if (!v.isNumber()) {
        throw runtime::error::TypeError("value for key '" + key + "' is not a Number");
    }
    return v.number();
}

std::string ObjectInputStream::readString(const std::string& key) {
    Value v = readObject(key);
    if (!v.isString()) {
        throw runtime::error::TypeError("value for key '" + key + "' is not a String");
    }
    return v.string();
}

Value ObjectInputStream::readObject(const std::string& key) {
    if (_direct) return DirectCopy::take(*_direct, key);
    return _state->read(_state->raw(key), key);
}

Value ObjectInputStream::readBackLink(const std::string& key) {
    if (_direct) return DirectCopy::take(*_direct, key);
    return _state->read(_state->raw(key), key, true);
}

runtime::ObjectPtr ObjectInputStream::adoptedFor(const runtime::ObjectPtr& source, const std::type_info& kind) const {
    if (_direct) return DirectCopy::adoptedFor(*_direct, source, kind);
    auto it = _state->adopted.find({source.get(), std::type_index(kind)});
    return it == _state->adopted.end() ? nullptr : it->second;
}

void ObjectInputStream::rememberAdopted(const runtime::ObjectPtr& source, const std::type_info& kind,
                                        runtime::ObjectPtr made) {
    if (_direct) return DirectCopy::rememberAdopted(*_direct, source, kind, std::move(made));
    // The stream keeps every object it read alive, so the source's address stays its own.
    _state->adopted[{source.get(), std::type_index(kind)}] = std::move(made);
}

}  // namespace orvik::object
