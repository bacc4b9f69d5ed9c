// Truncated and randomly mutated documents, fed to the reader: every one
// either reads or fails with one of the runtime's errors, never a crash
// (this suite runs under the address and undefined-behaviour sanitizers).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "StreamTestUtil.h"
#include "orvik/object/streamtest/Colour.h"
#include "orvik/object/streamtest/Link.h"
#include "orvik/object/streamtest/Reals.h"
#include "orvik/random/Random.h"
#include "runtime/Array.h"
#include "runtime/Dictionary.h"
#include "runtime/PlainObject.h"
#include "runtime/error/Error.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;
using orvik::random::Random;
using runtime::Value;
using namespace streamtest;

namespace {

// A document that holds every form: records of each kind, markers,
// references to earlier and later records, and a cycle.
std::string sampleText() {
    auto a = std::make_shared<Link>("a");
    auto b = std::make_shared<Link>("b", Colour::Blue());
    auto reals = std::make_shared<Reals>();
    reals->nan = std::nan("");
    reals->posInf = std::numeric_limits<double>::infinity();
    reals->real = 0.1;
    auto arr = std::make_shared<runtime::Array>(6);
    arr->set(0, a);
    arr->set(1, nullptr);
    arr->set(2, "text");
    arr->set(3, reals);
    arr->set(5, 12.5);
    auto dict = std::make_shared<runtime::Dictionary>();
    dict->set("b", b);
    dict->set("arr", arr);
    auto plain = std::make_shared<runtime::PlainObject>();
    plain->set("dict", dict);
    plain->set("flag", true);
    a->target = plain;
    ObjectOutputStream out;
    out.writeObject(arr, "payload");
    out.writeObject(a, "gm");
    out.writeNumber(-std::numeric_limits<double>::infinity(), "negInf");
    out.writeString(Value("s"), "text");
    std::string text = out.saveToJSONString();
    a->target = nullptr;
    return text;
}

// Reads every global key the sample has, in every typed way.
void readAll(const std::string& text) {
    auto in = ObjectInputStream::readFromJSONString(text);
    for (const char* key : {"payload", "gm", "negInf", "text"}) {
        if (!in->hasKey(key)) continue;
        try {
            Value v = in->readObject(key);
            // Break the sample's cycle in whatever shape it came back.
            if (auto l = v.as<Link>()) l->target = nullptr;
            if (auto arr = v.as<runtime::Array>()) {
                if (auto l = arr->get(0).as<Link>()) l->target = nullptr;
            }
        } catch (const runtime::error::Error&) {
        }
        try {
            in->readNumber(key);
        } catch (const runtime::error::Error&) {
        }
        try {
            in->readString(key);
        } catch (const runtime::error::Error&) {
        }
    }
}

// A mutated document may describe ownership cycles through members that
// hold their objects, which shared pointers never release (the readers of
// real documents keep back links weak). The leak checker ignores what such
// documents allocate; everything else about them is checked.
struct IgnoreCycleLeaks {
#if defined(__SANITIZE_ADDRESS__)
    IgnoreCycleLeaks() { __lsan_disable(); }
    ~IgnoreCycleLeaks() { __lsan_enable(); }
#endif
};

// Feeds one text to the reader: only the runtime's errors may come out.
void feed(const std::string& text, int& errors) {
    [[maybe_unused]] IgnoreCycleLeaks ignore;
    try {
        readAll(text);
    } catch (const runtime::error::Error&) {
        ++errors;
    } catch (const std::exception& e) {
        ADD_FAILURE() << "not a runtime error: " << e.what() << " for " << text;
    }
}

TEST(ObjectStreamFuzz, SampleReadsWhole) {
    int errors = 0;
    feed(sampleText(), errors);
    EXPECT_EQ(errors, 0);
}

TEST(ObjectStreamFuzz, TruncatedDocumentsFailCleanly) {
    const std::string text = sampleText();
    int errors = 0;
    for (size_t n = 0; n < text.size(); ++n) feed(text.substr(0, n), errors);
    EXPECT_EQ(errors, static_cast<int>(text.size()));  // no prefix is a whole JSON text
}

TEST(ObjectStreamFuzz, MutatedDocumentsFailCleanly) {
    const std::string text = sampleText();
    // Bytes that change the meaning of a document most.
    const std::string alphabet = "{}[]\":,0123456789-.eE \\nulltruefalse\xff";
    Random r(20240611);
    auto pick = [&](size_t n) { return static_cast<size_t>(r.nextUnsignedInteger() % n); };
    int errors = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string t = text;
        int edits = 1 + static_cast<int>(pick(4));
        for (int e = 0; e < edits; ++e) {
            size_t at = pick(t.size());
            char c = pick(4) ? alphabet[pick(alphabet.size())] : static_cast<char>(pick(256));
            switch (pick(3)) {
                case 0: t[at] = c; break;
                case 1: t.insert(t.begin() + static_cast<std::ptrdiff_t>(at), c); break;
                default: t.erase(at, 1 + pick(8)); break;
            }
        }
        feed(t, errors);
    }
    // Most mutations break the document; some leave it readable.
    EXPECT_GT(errors, 1000);
}

TEST(ObjectStreamFuzz, MutatedFilesFailCleanly) {
    ObjectOutputStream out;
    out.writeObject(std::make_shared<Link>("file", Colour::Red()), "settings");
    std::ostringstream s;
    out.saveToFileStream(s);
    const std::string bytes = s.str();
    Random r(77);
    for (int round = 0; round < 500; ++round) {
        std::string b = bytes;
        b[r.nextUnsignedInteger() % b.size()] = static_cast<char>(r.nextUnsignedInteger());
        if (round % 5 == 0) b.resize(r.nextUnsignedInteger() % b.size());
        std::istringstream in(b);
        try {
            ObjectInputStream::readFromFileStream(in)->readObject("settings");
        } catch (const runtime::error::Error&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not a runtime error: " << e.what();
        }
    }
}

}  // namespace
