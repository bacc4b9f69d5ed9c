/*
 * Deep-copies a value graph in memory by handing what a record's writeObject gives straight to its
 * copy's readObject. DirectCopy::copy makes one State for the call, and member picks the way for
 * each value by its kind. A record's members go into a frame through put; the copy fetches them
 * through take, which calls member again and so walks the graph. Containers and records are noted
 * in copies before their contents are visited, so shared objects stay shared and cycles end at the
 * copy.
 */
#include "orvik/object/DirectCopy.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "orvik/enum/Enum.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/Serializable.h"
#include "orvik/object/WriteWays.h"
#include "runtime/Array.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Dictionary.h"
#include "runtime/Object.h"
#include "runtime/PlainObject.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

using runtime::Value;

namespace orvik::object {

namespace {

// member relies on noreturn: its Class case has no break after this call, and no return follows
// the call at its end.
[[noreturn]] void notWritable(const Value& v, std::string_view key) {
    throw runtime::error::TypeError("value '" + v.toString() + "' for key '" + std::string(key) +
                                    "' is not an Array or Dictionary and does not implement 'Serializable'");
}

uint32_t hashOf(std::string_view key) {
    uint32_t h = 2166136261u;
    // The cast keeps a byte above 127 from being sign-extended over the upper bits; the product
    // wraps modulo 2^32.
    for (char c : key) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

}  // namespace

struct DirectCopy::State {
    // The streams are built before the members declared below them, so their constructors may keep
    // the reference but not use those members.
    State() : output(*this), input(*this) {}

    // The members one record's writeObject gave, for its copy's readObject.
    // Frames are kept by depth and reused, so their keys keep their storage.
    struct Entry {
        std::string key;
        Value value;
    };
    struct Frame {
        std::vector<Entry> entries;
        // Entries from this index on are spares of earlier records: their values are emptied,
        // their keys are stale and must not be matched.
        size_t used = 0;
        size_t cursor = 0;  // where the next read is expected: readers mostly follow the writer's order
        // Open addressing over entries (index + 1, 0 free), once a record has many members.
        std::vector<uint32_t> table;

        // Up to 8 members are searched one by one; the ninth put builds the table.
        static constexpr size_t kScanned = 8;

        int32_t find(std::string_view key) const {
            if (table.empty()) {
                for (size_t i = 0; i < used; ++i) {
                    if (entries[i].key == key) return static_cast<int32_t>(i);
                }
                return -1;
            }
            const size_t mask = table.size() - 1;
            // Linear probing: a free slot proves the key absent. The loop ends because put keeps
            // the table at most half full, and the mask works because its size is a power of two.
            for (size_t at = hashOf(key) & mask;; at = (at + 1) & mask) {
                const uint32_t slot = table[at];
                if (slot == 0) return -1;
                if (entries[slot - 1].key == key) return static_cast<int32_t>(slot - 1);
            }
        }
        // Expects a key that is not in the table yet, and a free slot for it.
        void index(size_t i) {
            const size_t mask = table.size() - 1;
            size_t at = hashOf(entries[i].key) & mask;
            while (table[at] != 0) at = (at + 1) & mask;
            table[at] = static_cast<uint32_t>(i + 1);
        }
        // Keeps at least two slots per member: 9 members get 32 slots, and the 17th (34 > 32)
        // doubles them to 64.
        void reindex() {
            size_t size = 32;
            while (size < used * 2) size *= 2;
            table.assign(size, 0);
            for (size_t i = 0; i < used; ++i) index(i);
        }
        // Adds or replaces the member: a class may write one key twice, and
        // the later value wins (as in a document, in the first place).
        void put(const std::string& key, Value value) {
            const int32_t known = find(key);
            if (known >= 0) {
                // The index stays the same, so the table needs no change.
                entries[static_cast<size_t>(known)].value = std::move(value);
                return;
            }
            if (used == entries.size()) entries.emplace_back();
            Entry& e = entries[used];
            e.key.assign(key);
            e.value = std::move(value);
            ++used;
            // used already counts the new entry, so reindex places it too; calling index as well
            // would enter it twice.
            if (!table.empty() && used * 2 > table.size()) {
                reindex();
            } else if (!table.empty()) {
                index(used - 1);
            } else if (used > kScanned) {
                reindex();
            }
        }
        const Entry* get(const std::string& key) {
            // A reader in the writer's order never searches. With a, b, c written and c read
            // first, find gives 2 and the cursor moves to 3; a read of a then searches again.
            if (cursor < used && entries[cursor].key == key) return &entries[cursor++];
            const int32_t at = find(key);
            if (at < 0) return nullptr;
            cursor = static_cast<size_t>(at) + 1;
            return &entries[static_cast<size_t>(at)];
        }
        void clear() {
            // Lets go of the objects now instead of when the State ends; the entries stay for the
            // next record at this depth.
            for (size_t i = 0; i < used; ++i) entries[i].value = Value();
            used = 0;
            cursor = 0;
            // An empty table also switches find back to scanning.
            table.clear();
        }
    };

    using Way = WriteWay;

    ObjectOutputStream output;
    ObjectInputStream input;
    // Frames by depth; a deque, so a frame being read stays put while deeper ones are added.
    std::deque<Frame> frames;
    // Counts open containers as well as records: a record inside a root array is at depth 2 and
    // uses frames[1].
    int depth = 0;
    Frame* writing = nullptr;
    Frame* reading = nullptr;
    // Each source object copied, to its copy. The sources are kept alive
    // until the copy ends, so no address is taken again by a temporary that
    // a writeObject makes (it would look shared).
    std::unordered_map<const runtime::Object*, Value> copies;
    std::vector<runtime::ObjectPtr> sources;
    WriteWays ways;
    // The registered class a record of each class is read back as (found by name, as a reader does).
    std::unordered_map<const runtime::ClassInfo*, const runtime::ClassInfo*> readAs;
    // Keyed by type as well as address, so one source can have a separate object for each kind.
    std::map<std::pair<const runtime::Object*, std::type_index>, runtime::ObjectPtr> adopted;

    Way wayOf(const runtime::Object& o) { return ways.of(o); }

    const runtime::ClassInfo& readClassOf(const runtime::ClassInfo& cls) {
        auto it = readAs.find(&cls);
        if (it != readAs.end()) return *it->second;
        const runtime::ClassInfo& read = runtime::ClassRegistry::instance().get(cls.qualifiedName());
        readAs.emplace(&cls, &read);
        return read;
    }

    // An element of an array, a dictionary or a plain object: what the
    // writer refuses there is refused, and no value reads back as none.
    Value element(const Value& v, std::string_view key) {
        // Refused for elements only: a record's member goes straight to member, where infinities
        // pass and NaN is allowed.
        if (v.isNumber() && !std::isfinite(v.number())) {
            throw runtime::error::ArgumentError("impossible to save NaN, Infinity or -Infinity values");
        }
        if (v.kind() == Value::Kind::Class) notWritable(v, key);
        return member(v, key);
    }

    // A member as its copy's reader reads it back.
    Value member(const Value& v, std::string_view key) {
        switch (v.kind()) {
            case Value::Kind::Undefined:
            // Undefined comes back as null.
            case Value::Kind::Null: return nullptr;
            case Value::Kind::Number:
                // Whatever its bits, a NaN becomes the one standard quiet NaN.
                return std::isnan(v.number()) ? Value(std::numeric_limits<double>::quiet_NaN()) : v;
            case Value::Kind::Boolean:
            case Value::Kind::String: return v;
            case Value::Kind::Class: notWritable(v, key);
            case Value::Kind::Object: break;
        }
        const runtime::ObjectPtr& o = v.object();
        // May find a copy that is still being filled, which is how a cycle closes.
        auto known = copies.find(o.get());
        if (known != copies.end()) return known->second;
        switch (wayOf(*o)) {
            case Way::Enumeration: {
                // The constant of that name, as a reader finds it (remembered, as it recurs).
                const auto& e = static_cast<const enum_::Enum&>(*o);
                Value constant(enum_::Enum::enumForName(e.value(), readClassOf(o->getClass())));
                remember(o, constant);
                return constant;
            }
            case Way::Array: return copyArray(static_cast<const runtime::Array&>(*o), o);
            case Way::Dictionary: return copyDictionary(static_cast<const runtime::Dictionary&>(*o), o);
            case Way::Plain: return copyPlain(static_cast<const runtime::PlainObject&>(*o), o);
            case Way::Serializable: return copyRecord(o, key);
            case Way::Unwritable: break;
        }
        notWritable(v, key);
    }

    // Containers and records must call this before they visit their contents: an array holding
    // itself then finds its own copy instead of recursing until the depth limit.
    void remember(const runtime::ObjectPtr& source, const Value& copy) {
        copies.emplace(source.get(), copy);
        sources.push_back(source);
    }

    struct Enter {
        State& s;
        explicit Enter(State& s) : s(s) {
            // Thrown before the increment: a constructor that throws gets no destructor call, so
            // depth stays balanced.
            if (s.depth >= ObjectOutputStream::kMaxDepth) {
                throw runtime::error::RangeError("object graph nested deeper than " +
                                                 std::to_string(ObjectOutputStream::kMaxDepth) + " records");
            }
            ++s.depth;
        }
        ~Enter() { --s.depth; }
    };

    Value copyArray(const runtime::Array& source, const runtime::ObjectPtr& o) {
        Enter enter(*this);
        auto arr = std::make_shared<runtime::Array>(source.length());
        Value copy(arr);
        remember(o, copy);
        char buf[24];
        // Both lengths are checked on each pass, since copying an element may run a class's own
        // code.
        for (size_t i = 0; i < source.length() && i < arr->length(); ++i) {
            const Value& item = source.items()[i];
            // Skipped, so the slot stays as the new array made it; element would turn it into
            // null.
            if (item.isUndefined()) continue;
            // The index as text serves as the key in error messages; 24 characters hold even a
            // 64-bit index of 20 digits.
            auto res = std::to_chars(buf, buf + sizeof buf, i);
            Value read = element(item, std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
            // The slot is looked up only after the element is copied, so no reference into the
            // array is held while nested code runs.
            arr->items()[i] = std::move(read);
        }
        return copy;
    }

    Value copyDictionary(const runtime::Dictionary& source, const runtime::ObjectPtr& o) {
        Enter enter(*this);
        auto dict = std::make_shared<runtime::Dictionary>();
        Value copy(dict);
        remember(o, copy);
        for (size_t i = 0; i < source.entries().size(); ++i) {
            auto [k, item] = source.entries()[i];
            // Checked entry by entry, so the values before a bad key have already been copied when
            // this throws.
            if (!k.isString()) throw runtime::error::TypeError("all keys of serialized Dictionary has to be Strings");
            dict->set(k, element(item, k.string()));
        }
        return copy;
    }

    Value copyPlain(const runtime::PlainObject& source, const runtime::ObjectPtr& o) {
        Enter enter(*this);
        auto plain = std::make_shared<runtime::PlainObject>();
        Value copy(plain);
        remember(o, copy);
        for (size_t i = 0; i < source.entries().size(); ++i) {
            auto [k, item] = source.entries()[i];
            // Unlike in an array, an undefined item is not skipped: it is set as null under its
            // key.
            plain->set(k, element(item, k));
        }
        return copy;
    }

    // The record's writeObject fills a frame, its copy's readObject reads
    // it; members that are objects are copied as they are read.
    Value copyRecord(const runtime::ObjectPtr& o, std::string_view key) {
        const runtime::Object& source = *o;
        const runtime::ClassInfo& cls = readClassOf(source.getClass());
        Enter enter(*this);
        // Tested on the class first, so no object is created for a class that cannot read itself
        // back.
        if (!cls.protocols().implements<Serializable>()) notSerializable(cls, key);
        runtime::ObjectPtr obj = cls.create();
        Serializable* ser = obj->getClass().protocols().find<Serializable>(*obj);
        if (!ser) notSerializable(cls, key);
        Value copy(obj);
        remember(o, copy);

        // Enter has already counted this record, so depth is at least 1. Growing a deque at its
        // end leaves references to the outer frames valid.
        if (frames.size() < static_cast<size_t>(depth)) frames.resize(static_cast<size_t>(depth));
        Frame& frame = frames[static_cast<size_t>(depth) - 1];
        struct Use {
            State& s;
            Frame& frame;
            Frame* savedWriting;
            Frame* savedReading;
            Use(State& s, Frame& f) : s(s), frame(f), savedWriting(s.writing), savedReading(s.reading) {}
            // Runs on exceptions too, and before Enter's destructor, so the frame is emptied while
            // its depth is still taken.
            ~Use() {
                frame.clear();
                s.writing = savedWriting;
                s.reading = savedReading;
            }
        } use(*this, frame);
        writing = &frame;
        // The source writes by its own class, while the copy reads by the class registered under
        // that name.
        source.getClass().protocols().find<Serializable>(source)->writeObject(output);
        // From here put throws, so readObject cannot add to the frame it is reading.
        writing = nullptr;
        reading = &frame;
        ser->readObject(input);
        return copy;
    }

    [[noreturn]] static void notSerializable(const runtime::ClassInfo& cls, std::string_view key) {
        throw runtime::error::TypeError("class '" + Value(cls).toString() + "' for key '" + std::string(key) +
                                        "' does not implement 'Serializable' (how is that even possible?)");
    }
};

// Sharing holds within one call only: copying the same object in two calls gives two copies.
Value DirectCopy::copy(const Value& value) {
    State state;
    return state.member(value, "");
}

void DirectCopy::put(State& state, const std::string& key, Value value) {
    if (!state.writing) throw runtime::error::TypeError("no record is being written for key '" + key + "'");
    // Refused at writing, even if the reader would never ask for this key.
    if (value.kind() == Value::Kind::Class) notWritable(value, key);
    // Stored as given and copied only in take, so an object the reader does not take is not
    // copied.
    state.writing->put(key, std::move(value));
}

bool DirectCopy::has(const State& state, const std::string& key) {
    // A member written as null still counts as present; the cursor does not move.
    return state.reading && state.reading->find(key) >= 0;
}

Value DirectCopy::take(State& state, const std::string& key) {
    const State::Entry* entry = state.reading ? state.reading->get(key) : nullptr;
    if (!entry) throw runtime::error::ArgumentError("object for key '" + key + "' does not exist");
    // The entry stays in place during this call: nested records use deeper frames. Taking an
    // object twice gives the same copy.
    return state.member(entry->value, key);
}

runtime::ObjectPtr DirectCopy::adoptedFor(const State& state, const runtime::ObjectPtr& source,
                                          const std::type_info& kind) {
    auto it = state.adopted.find({source.get(), std::type_index(kind)});
    // Null means nothing was remembered for this source under exactly this type.
    return it == state.adopted.end() ? nullptr : it->second;
}

void DirectCopy::rememberAdopted(State& state, const runtime::ObjectPtr& source, const std::type_info& kind,
                                 runtime::ObjectPtr made) {
    // The source is a copy the state keeps, so its address stays its own.
    state.adopted[{source.get(), std::type_index(kind)}] = std::move(made);
}

}  // namespace orvik::object
