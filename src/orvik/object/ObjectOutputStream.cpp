#include "orvik/object/ObjectOutputStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <ostream>
#include <unordered_map>
#include <vector>

#include "orvik/object/RapidJson.h"

#include "orvik/enum/Enum.h"
#include "orvik/object/MemberIndex.h"
#include "orvik/object/Serializable.h"
#include "orvik/object/WriteWays.h"
#include "runtime/Array.h"
#include "runtime/ClassInfo.h"
#include "runtime/Dictionary.h"
#include "runtime/Object.h"
#include "runtime/PlainObject.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/IOError.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

using runtime::Value;
using JsonValue = rapidjson::Value;

namespace orvik::object {

namespace {

const char* const kFileIOError = "Error #2038: File I/O Error.";

}  // namespace

struct ObjectOutputStream::State {
    explicit State(ObjectOutputStream& owner) : owner(owner) {
        attach();
        makeTemplates();
    }

    ObjectOutputStream& owner;
    JsonData data;
    JsonValue* records = nullptr;  // "serializedObjects"
    JsonValue* globals = nullptr;  // "globalKeys"
    rapidjson::Document::AllocatorType* alloc = nullptr;
    int64_t context = -1;  // index of the record being written; -1 at the top level
    int depth = 0;
    // Identity map from each object written to its index. Every written
    // object is also kept alive here, so no address is reused while the
    // writer lives (a temporary written twice would otherwise look shared).
    std::unordered_map<const runtime::Object*, uint32_t> indexes;
    std::vector<runtime::ObjectPtr> written;

    // The small objects every document is made of, copied from templates:
    // a copy gets exactly the members it needs, where adding members one by
    // one would reserve room for sixteen. Their keys are literals, held by
    // reference.
    rapidjson::MemoryPoolAllocator<> templateAlloc{1024};
    JsonValue referenceTemplate, nullTemplate, nanTemplate, negInfTemplate, posInfTemplate, enumTemplate,
        recordTemplate;

    // How each class is written, found once per class.
    using Way = WriteWay;
    WriteWays ways;

    // The keys of the record being written at each depth, so that a key
    // written again is found in constant time.
    struct KeyLevel {
        int64_t context = -2;
        MemberIndex index;
    };
    std::vector<KeyLevel> keyLevels;

    void makeTemplates() {
        auto flag = [&](JsonValue& t, const char* name) {
            t.SetObject();
            t.AddMember(rapidjson::StringRef(name), JsonValue(true), templateAlloc);
        };
        flag(nullTemplate, "thisIsANullObject");
        flag(nanTemplate, "thisIsNaN");
        flag(negInfTemplate, "thisIsNegInf");
        flag(posInfTemplate, "thisIsPosInf");
        referenceTemplate.SetObject();
        referenceTemplate.AddMember("objectIndex", JsonValue(0u), templateAlloc);
        enumTemplate.SetObject();
        enumTemplate.AddMember("thisIsAnEnum", rapidjson::StringRef(""), templateAlloc);
        enumTemplate.AddMember("className", rapidjson::StringRef(""), templateAlloc);
        recordTemplate.SetObject();
        recordTemplate.AddMember("className", rapidjson::StringRef(""), templateAlloc);
        recordTemplate.AddMember("members", JsonValue(rapidjson::kObjectType), templateAlloc);
    }

    Way wayOf(const runtime::Object& o) { return ways.of(o); }

    void attach() {
        rapidjson::Document& d = data.document();
        alloc = &d.GetAllocator();
        records = &d.MemberBegin()[0].value;
        globals = &d.MemberBegin()[1].value;
    }

    JsonValue& membersOf(int64_t ctx) {
        if (ctx < 0) return *globals;
        return (*records)[static_cast<rapidjson::SizeType>(ctx)].MemberBegin()[1].value;
    }

    // Adds or replaces the member. Keys of arrays, dictionaries and plain
    // objects are distinct by construction (unique); a class may write one
    // key twice, and the later value wins in the first place.
    void put(int64_t ctx, std::string_view key, JsonValue&& v, bool unique) {
        JsonValue& m = membersOf(ctx);
        if (!unique) {
            if (static_cast<size_t>(depth) >= keyLevels.size()) keyLevels.resize(static_cast<size_t>(depth) + 1);
            KeyLevel& level = keyLevels[static_cast<size_t>(depth)];
            if (level.context != ctx) {
                level.context = ctx;
                level.index.reset();
            }
            const int32_t at = level.index.find(m, key);
            if (at >= 0) {
                m.MemberBegin()[at].value = std::move(v);
                return;
            }
        }
        JsonValue name(key.data(), static_cast<rapidjson::SizeType>(key.size()), *alloc);
        m.AddMember(name, v, *alloc);
    }

    JsonValue copyOf(const JsonValue& t) { return JsonValue(t, *alloc); }

    JsonValue reference(uint32_t index) {
        JsonValue m = copyOf(referenceTemplate);
        m.MemberBegin()->value.SetUint(index);
        return m;
    }

    [[noreturn]] static void notWritable(const Value& v, std::string_view key) {
        throw runtime::error::TypeError("value '" + v.toString() + "' for key '" + std::string(key) +
                                        "' is not an Array or Dictionary and does not implement 'Serializable'");
    }

    // Writes v under key into record ctx. Elements of arrays, dictionaries
    // and plain objects refuse NaN and the infinities instead of marking them.
    void write(int64_t ctx, std::string_view key, const Value& v, bool element) {
        JsonValue out;
        switch (v.kind()) {
            case Value::Kind::Undefined:
            case Value::Kind::Null: out = copyOf(nullTemplate); break;
            case Value::Kind::Boolean: out.SetBool(v.boolean()); break;
            case Value::Kind::Number: {
                double d = v.number();
                if (std::isfinite(d)) {
                    out.SetDouble(d);
                } else if (element) {
                    throw runtime::error::ArgumentError("impossible to save NaN, Infinity or -Infinity values");
                } else {
                    out = copyOf(std::isnan(d) ? nanTemplate : d < 0 ? negInfTemplate : posInfTemplate);
                }
                break;
            }
            case Value::Kind::String: {
                const std::string& s = v.string();
                out.SetString(s.data(), static_cast<rapidjson::SizeType>(s.size()), *alloc);
                break;
            }
            case Value::Kind::Class: notWritable(v, key);
            case Value::Kind::Object: {
                const runtime::Object* o = v.get();
                if (wayOf(*o) == Way::Enumeration) {
                    // Constants and their classes live as long as the program:
                    // their texts are held by reference.
                    const auto& e = static_cast<const enum_::Enum&>(*o);
                    const std::string& id = e.value();
                    const std::string& cls = e.getClass().qualifiedName();
                    out = copyOf(enumTemplate);
                    out.MemberBegin()[0].value.SetString(rapidjson::StringRef(id.data(), id.size()));
                    out.MemberBegin()[1].value.SetString(rapidjson::StringRef(cls.data(), cls.size()));
                    break;
                }
                auto found = indexes.find(o);
                if (found != indexes.end()) {
                    out = reference(found->second);
                    break;
                }
                writeRecord(ctx, key, v, element);
                return;
            }
        }
        put(ctx, key, std::move(out), element);
    }

    void writeRecord(int64_t ctx, std::string_view key, const Value& v, bool element) {
        const runtime::ObjectPtr& obj = v.object();
        const runtime::ClassInfo& cls = obj->getClass();
        const std::string& className = cls.qualifiedName();
        auto index = static_cast<uint32_t>(records->Size());
        JsonValue record = copyOf(recordTemplate);
        record.MemberBegin()->value.SetString(rapidjson::StringRef(className.data(), className.size()));
        records->PushBack(record, *alloc);
        indexes.emplace(obj.get(), index);
        written.push_back(obj);
        put(ctx, key, reference(index), element);

        if (depth >= kMaxDepth) {
            throw runtime::error::RangeError("object graph nested deeper than " + std::to_string(kMaxDepth) +
                                             " records");
        }
        struct Enter {
            State& s;
            int64_t saved;
            Enter(State& s, int64_t ctx) : s(s), saved(s.context) {
                s.context = ctx;
                ++s.depth;
            }
            ~Enter() {
                s.context = saved;
                --s.depth;
            }
        } enter(*this, index);

        Way way = wayOf(*obj);
        if (way == Way::Array) {
            const auto& a = static_cast<const runtime::Array&>(*obj);
            size_t n = a.length();
            JsonValue len;
            len.SetUint64(n);
            put(index, "arrLength", std::move(len), true);
            char buf[24];
            for (size_t i = 0; i < n && i < a.length(); ++i) {
                Value item = a.items()[i];
                if (item.isUndefined()) continue;
                auto res = std::to_chars(buf, buf + sizeof buf, i);
                write(index, std::string_view(buf, static_cast<size_t>(res.ptr - buf)), item, true);
            }
        } else if (way == Way::Dictionary) {
            const auto& d = static_cast<const runtime::Dictionary&>(*obj);
            for (size_t i = 0; i < d.entries().size(); ++i) {
                auto [k, item] = d.entries()[i];
                if (!k.isString()) {
                    throw runtime::error::TypeError("all keys of serialized Dictionary has to be Strings");
                }
                write(index, k.string(), item, true);
            }
        } else if (way == Way::Plain) {
            const auto& plain = static_cast<const runtime::PlainObject&>(*obj);
            for (size_t i = 0; i < plain.entries().size(); ++i) {
                auto [k, item] = plain.entries()[i];
                write(index, k, item, true);
            }
        } else if (way == Way::Serializable) {
            cls.protocols().find<Serializable>(*obj)->writeObject(owner);
        } else {
            notWritable(v, key);
        }
    }

    std::string fileForm() const {
        const std::string text = data.toJSONString();
        std::string out = fileHead(text);
        out += text;
        return out;
    }

    // The 4-byte big-endian length of the text that follows it in the file form.
    static std::string fileHead(std::string_view text) {
        if (text.size() > 0xFFFFFFFFu) {
            throw runtime::error::IOError("document too large for the file form: " + std::to_string(text.size()) +
                                          " bytes");
        }
        auto n = static_cast<uint32_t>(text.size());
        std::string out;
        out += static_cast<char>(n >> 24);
        out += static_cast<char>(n >> 16);
        out += static_cast<char>(n >> 8);
        out += static_cast<char>(n);
        return out;
    }
};

ObjectOutputStream::ObjectOutputStream() : _state(std::make_unique<State>(*this)) {}
ObjectOutputStream::ObjectOutputStream(DirectCopy::State& direct) noexcept : _direct(&direct) {}
ObjectOutputStream::~ObjectOutputStream() = default;

ObjectOutputStream::State& ObjectOutputStream::document() const {
    if (!_state) throw runtime::error::IllegalOperationError("a direct copy writes no document");
    return *_state;
}

void ObjectOutputStream::writeBoolean(bool value, const std::string& key) {
    if (_direct) return DirectCopy::put(*_direct, key, Value(value));
    _state->put(_state->context, key, JsonValue(value), false);
}

void ObjectOutputStream::writeInt(int32_t value, const std::string& key) {
    if (_direct) return DirectCopy::put(*_direct, key, Value(value));
    _state->put(_state->context, key, JsonValue(value), false);
}

void ObjectOutputStream::writeUnsignedInt(uint32_t value, const std::string& key) {
    if (_direct) return DirectCopy::put(*_direct, key, Value(value));
    _state->put(_state->context, key, JsonValue(value), false);
}

void ObjectOutputStream::writeNumber(double value, const std::string& key) {
    if (_direct) return DirectCopy::put(*_direct, key, Value(value));
    _state->write(_state->context, key, Value(value), false);
}

void ObjectOutputStream::writeString(const Value& value, const std::string& key) {
    if (!value.isString() && !value.isNullish()) {
        throw runtime::error::TypeError("value '" + value.toString() + "' for key '" + key + "' is not a String");
    }
    if (_direct) return DirectCopy::put(*_direct, key, value);
    _state->write(_state->context, key, value, false);
}

void ObjectOutputStream::writeObject(const Value& value, const std::string& key) {
    if (_direct) return DirectCopy::put(*_direct, key, value);
    _state->write(_state->context, key, value, false);
}

const JsonData& ObjectOutputStream::jsonData() const {
    return document().data;
}

JsonData ObjectOutputStream::takeJsonData() {
    if (document().depth > 0) {
        throw runtime::error::IllegalOperationError("the document is still being written");
    }
    JsonData out = std::move(_state->data);
    _state = std::make_unique<State>(*this);
    return out;
}

const std::vector<runtime::ObjectPtr>& ObjectOutputStream::writtenObjects() const {
    return document().written;
}

std::string ObjectOutputStream::saveToJSONString() const {
    return document().data.toJSONString();
}

void ObjectOutputStream::saveToFileStream(std::ostream& stream, bool closeStream) const {
    std::string bytes = document().fileForm();
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (closeStream) {
        if (auto* f = dynamic_cast<std::ofstream*>(&stream)) {
            f->close();
        } else if (auto* fs = dynamic_cast<std::fstream*>(&stream)) {
            fs->close();
        } else {
            stream.flush();
        }
    } else {
        stream.flush();
    }
    if (stream.fail()) {
        throw runtime::error::IOError(kFileIOError, 2038);
    }
}

namespace {

// Numbers the temporary files of this process.
std::atomic<uint64_t> gTempSerial{0};

// Writes all bytes to fd, retrying short writes and interruptions.
bool writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Replaces the file whole with the bytes prefix, head, then text, written
// through the given temporary file (made or emptied) or, without one, a new
// temporary file of its own beside it.
void replaceFile(const std::filesystem::path& file, std::string_view prefix, std::string_view head,
                 std::string_view text, const std::filesystem::path* temporary = nullptr) {
    namespace fs = std::filesystem;
    std::error_code ec;

    // Replace what a link points at, not the link itself.
    fs::path target = file;
    if (fs::is_symlink(file, ec)) {
        fs::path resolved = fs::weakly_canonical(file, ec);
        if (!ec) target = resolved;
    }
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    // A file that may not be written is refused, not replaced (as root, too:
    // a file without any write bit counts as read-only).
    if (exists && (::access(target.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0)) {
        throw runtime::error::IOError(kFileIOError, 2038);
    }
    // A new file gets the mode that the umask leaves of 0666 (the kernel
    // applies it at creation); a replaced one keeps the file's own mode.
    std::string tmp;
    int fd = -1;
    if (temporary) {
        tmp = temporary->string();
        // A link left where the temporary file goes is replaced, never followed.
        if (fs::is_symlink(*temporary, ec)) ::unlink(tmp.c_str());
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    }
    for (int attempt = 0; !temporary && attempt < 100 && fd < 0; ++attempt) {
        tmp = target.string() + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(gTempSerial.fetch_add(1));
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        throw runtime::error::IOError(kFileIOError, 2038);
    }
    bool ok = (!exists || ::fchmod(fd, st.st_mode & 07777) == 0) && writeAll(fd, prefix) && writeAll(fd, head) &&
              writeAll(fd, text) &&
              ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(tmp.c_str(), target.c_str()) == 0) {
        // Make the rename itself durable; the file is complete either way.
        fs::path dir = target.parent_path();
        int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
        return;
    }
    ::unlink(tmp.c_str());
    throw runtime::error::IOError(kFileIOError, 2038);
}

void refuseDirectory(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        throw runtime::error::ArgumentError("file cannot be a directory");
    }
}

}  // namespace

void ObjectOutputStream::saveToFile(const std::filesystem::path& file) const {
    refuseDirectory(file);
    const std::string text = document().data.toJSONString();
    replaceFile(file, {}, State::fileHead(text), text);
}

void ObjectOutputStream::saveTextToFile(const std::filesystem::path& file, std::string_view text) {
    refuseDirectory(file);
    replaceFile(file, {}, State::fileHead(text), text);
}

void ObjectOutputStream::saveTextToFile(const std::filesystem::path& file, std::string_view text,
                                        std::string_view prefix, const std::filesystem::path& temporary) {
    refuseDirectory(file);
    if (temporary.empty()) {
        // No temporary named: a new one of its own beside the file, never one
        // that another writer or an earlier run holds.
        replaceFile(file, prefix, State::fileHead(text), text);
        return;
    }
    refuseDirectory(temporary);
    replaceFile(file, prefix, State::fileHead(text), text, &temporary);
}

void ObjectOutputStream::saveBytesToFile(const std::filesystem::path& file, std::string_view bytes) {
    refuseDirectory(file);
    replaceFile(file, {}, {}, bytes);
}

}  // namespace orvik::object
