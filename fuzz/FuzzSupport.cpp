/*
 * Checks that documents survive being read and written, by comparing the text the writer produces
 * rather than the graphs themselves. Runtime errors count as refusals and are tolerated where
 * input may be bad, but the same error becomes a failure once the document came from the project's
 * own writer. checkReadAll collects what was accepted and hands it to checkRoundTrip, which takes
 * it through each stored form. readInto passes its target to Into through thread-local state,
 * because the reader creates the Into record itself and gives it no argument.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "orvik/object/JsonData.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/RapidJson.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "runtime/error/TypeError.h"

namespace fuzz {

ORVIK_DEFINE_CLASS(Into, "fuzz::Into", runtime::Object, .implements<orvik::object::Serializable>())

using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;
using runtime::Value;

// Aborts instead of throwing, so a check made inside refused() cannot have its failure swallowed.
void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

// Off by default on each thread; returned by reference so that a target can switch it on.
bool& strictTrees() {
    thread_local bool strict = false;
    return strict;
}

bool refused(const std::function<void()>& f) {
    try {
        f();
        return false;
    } catch (const runtime::error::Error&) {
        return true;
    }
}

// Names are copied with their length, so a key containing a zero byte stays whole. Only the first
// member called "globalKeys" is used, and if it is not an object the list is empty.
std::vector<std::string> globalKeys(const ObjectInputStream& input) {
    std::vector<std::string> keys;
    const auto& doc = input.jsonData().document();
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        if (std::string_view(it->name.GetString(), it->name.GetStringLength()) != "globalKeys") continue;
        if (!it->value.IsObject()) break;
        for (auto k = it->value.MemberBegin(); k != it->value.MemberEnd(); ++k) {
            keys.emplace_back(k->name.GetString(), k->name.GetStringLength());
        }
        break;
    }
    return keys;
}

// On a refusal the caller's text is left untouched.
bool writeText(const std::vector<std::pair<std::string, Value>>& values, std::string& text) {
    ObjectOutputStream out;
    if (refused([&] {
            for (const auto& [key, value] : values) out.writeObject(value, key);
        })) {
        return false;
    }
    text = out.saveToJSONString();
    return true;
}

namespace {

// Looks up the keys of the original values, in their order, so the result can be written again and
// compared with the first text. A refusal here is a failure, since the writer made the document.
std::vector<std::pair<std::string, Value>> readKeys(ObjectInputStream& in,
                                                    const std::vector<std::pair<std::string, Value>>& like,
                                                    const char* form) {
    std::vector<std::pair<std::string, Value>> back;
    for (const auto& [key, value] : like) {
        try {
            back.emplace_back(key, in.readObject(key));
        } catch (const runtime::error::Error& e) {
            fail(std::string("an accepted document does not read back from its ") + form + ": " + e.what());
        }
    }
    return back;
}

}  // namespace

void checkRoundTrip(const std::vector<std::pair<std::string, Value>>& values) {
    std::string text;
    if (!writeText(values, text)) return;
    // Text.
    std::unique_ptr<ObjectInputStream> in;
    try {
        in = ObjectInputStream::readFromJSONString(text);
    } catch (const runtime::error::Error& e) {
        fail(std::string("the writer's text is refused: ") + e.what());
    }
    auto back = readKeys(*in, values, "text");
    std::string again;
    if (!writeText(back, again)) fail("a graph read back from the writer's text cannot be written");
    if (again != text) {
        // A tree set reads back by inserting in natural order, which numbers
        // more than 2^31 apart or fractions do not order consistently (a
        // property of the order, see the architecture notes); the tree
        // target checks trees whose keys it does order.
        if (text.find("orvik.collection::TreeSet") != std::string::npos && !strictTrees()) return;
        fail("a graph read back writes another text:\n" + text + "\n" + again);
    }
    // Plain data.
    {
        // The values were already written once without a refusal, so this second writing is not
        // guarded.
        ObjectOutputStream out;
        for (const auto& [key, value] : values) out.writeObject(value, key);
        ObjectInputStream plain(out.takeJsonData());
        auto fromPlain = readKeys(plain, values, "plain data");
        std::string t;
        // Compared with the first text, not with the text read back, so all forms are held to the
        // same reference.
        if (!writeText(fromPlain, t) || t != text) fail("plain data reads back to another graph");
    }
    // File form.
    {
        ObjectOutputStream out;
        for (const auto& [key, value] : values) out.writeObject(value, key);
        std::stringstream file;
        out.saveToFileStream(file, false);
        auto fromFile = ObjectInputStream::readFromFileStream(file, false);
        auto values2 = readKeys(*fromFile, values, "file form");
        std::string t;
        if (!writeText(values2, t) || t != text) fail("the file form reads back to another graph");
    }
}

void checkReadAll(ObjectInputStream& input) {
    std::vector<std::pair<std::string, Value>> accepted;
    for (const std::string& key : globalKeys(input)) {
        Value v;
        // A refused key is left out, so that one bad record does not keep the others from being
        // checked.
        if (!refused([&] { v = input.readObject(key); })) accepted.emplace_back(key, v);
        // Typed reads of the same key (they read the record already built).
        refused([&] { input.readNumber(key); });
        refused([&] { input.readString(key); });
        refused([&] { input.readInt(key); });
        refused([&] { input.hasKey(key); });
    }
    checkRoundTrip(accepted);
}

bool& Into::targetRefused() {
    thread_local bool refused = false;
    return refused;
}

std::shared_ptr<orvik::object::Serializable>& Into::target() {
    thread_local std::shared_ptr<orvik::object::Serializable> t;
    return t;
}

// The flag is raised before the target reads and lowered after it. An error from the target skips
// the lowering, and the raised flag tells readInto that the target itself refused.
void Into::readObject(ObjectInputStream& input) {
    // Read on its own (every global key is), it is refused like a bad record.
    if (!target()) throw runtime::error::TypeError("fuzz::Into read without a target");
    targetRefused() = true;
    target()->readObject(input);
    targetRefused() = false;
}

void Into::writeObject(ObjectOutputStream& output) const {
    if (target()) target()->writeObject(output);
}

// A value that cannot be written gets a fixed text, so readInto sees no change if it was
// unwritable both before and after.
std::string textOf(const Value& value) {
    std::string text;
    if (!writeText({{"value", value}}, text)) return "(unwritable)";
    return text;
}

// A document without "into" returns false and leaves the target alone. For a map holding "held"
// and 7, a read the map refuses must leave exactly the text those two entries gave before.
bool readInto(ObjectInputStream& input, const std::shared_ptr<orvik::object::Serializable>& target) {
    if (!input.hasKey("into")) return false;
    Value asValue(std::dynamic_pointer_cast<runtime::Object>(target));
    const std::string before = textOf(asValue);
    Into::target() = target;
    // Clears what an earlier refused read left behind; this read may fail before Into::readObject
    // runs at all.
    Into::targetRefused() = false;
    bool ok = !refused([&] { input.readObject("into"); });
    // Without a target, a later read of an Into record is refused instead of changing this object
    // again.
    Into::target() = nullptr;
    // Only the target's own refusal must leave it as it was: when a record
    // around it fails after the target took its members, it keeps them.
    if (!ok && Into::targetRefused()) {
        const std::string after = textOf(asValue);
        if (after != before) fail("a refused read changed the object it read into:\n" + before + "\n" + after);
    }
    return ok;
}

}  // namespace fuzz
