// A direct copy is what a stream round trip gives, without the document:
// the same bytes when written, the same sharing and cycles, nothing shared
// with the source but enumeration constants, and the writer's refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "StreamTestUtil.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashMap.h"
#include "orvik/object/DirectCopy.h"
#include "orvik/object/streamtest/Colour.h"
#include "orvik/object/streamtest/Link.h"
#include "runtime/Array.h"
#include "runtime/Dictionary.h"
#include "runtime/PlainObject.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/TypeError.h"

using orvik::object::DirectCopy;
using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;
using runtime::Value;
using namespace streamtest;

namespace {

// A fresh writer starts its record numbers at zero, so two separate graphs give equal text when
// their values, sharing and cycles agree, whatever addresses their objects have.
std::string textOf(const Value& v) {
    ObjectOutputStream out;
    out.writeObject(v, "value");
    return out.saveToJSONString();
}

// The reference the direct copy is measured against: the writer's data moves straight into a
// reader, with no JSON text in between.
Value streamCopy(const Value& v) {
    ObjectOutputStream out;
    out.writeObject(v, "value");
    ObjectInputStream in(out.takeJsonData());
    return in.readObject("value");
}

// Every object with a record when the value is written.
std::vector<runtime::ObjectPtr> recordsOf(const Value& v) {
    // Enumeration constants are written inline and get no record, so they are absent from this
    // list, and the test below can demand that no listed object is shared.
    ObjectOutputStream out;
    out.writeObject(v, "value");
    return out.writtenObjects();
}

// Links own their targets, so a cycle would keep itself alive. The list from recordsOf holds its
// own references, so clearing one target cannot destroy an object the loop has yet to visit.
void breakLinks(const Value& v) {
    for (const auto& o : recordsOf(v)) {
        if (auto link = Value(o).as<Link>()) link->target = nullptr;
    }
}

// A graph is built anew on each call of make; name only labels a failure.
struct GraphCase {
    std::string name;
    std::function<Value()> make;
};

std::vector<GraphCase> graphs() {
    return {
        {"scalars and null", [] { return Value(nullptr); }},
        {"a text", [] { return Value("zadur"); }},
        {"a link to itself",
         [] {
             auto a = std::make_shared<Link>("a");
             a->target = Value(a);
             return Value(a);
         }},
        {"two links to one shared record",
         [] {
             // The record "shared" is reached three times, through x, through y and directly, yet
             // must count once: four records in all, with the array, x and y.
             auto shared = std::make_shared<Link>("shared", 7);
             auto arr = std::make_shared<runtime::Array>();
             arr->push(Value(std::make_shared<Link>("x", Value(shared))));
             arr->push(Value(std::make_shared<Link>("y", Value(shared))));
             arr->push(Value(shared));
             return Value(arr);
         }},
        {"an array with holes, nulls, reals and enumeration constants",
         [] {
             // Places 0 and 5 are never set, so the array has a hole at each end beside the null
             // that is set at 1.
             auto arr = std::make_shared<runtime::Array>(6);
             arr->set(1, nullptr);
             arr->set(2, -0.0);
             arr->set(3, 2.5e-300);
             arr->set(4, Value(Colour::Green()));
             return Value(arr);
         }},
        {"a link holding NaN and an infinity in a list",
         [] {
             auto list = orvik::collection::ArrayList::create();
             // The reals sit inside links because the writer takes NaN and infinities as members
             // of a Link but refuses them as elements of an Array.
             list->add(Value(std::make_shared<Link>("nan", std::numeric_limits<double>::quiet_NaN())));
             list->add(Value(std::make_shared<Link>("inf", -std::numeric_limits<double>::infinity())));
             // A slot past the end, left by a removal.
             list->add(Value(Colour::Red()));
             list->remove(Value(Colour::Red()));
             return Value(list);
         }},
        {"a hash map of links, a dictionary and a plain object",
         [] {
             auto map = orvik::collection::HashMap::create();
             auto link = std::make_shared<Link>("value", Value(Colour::Blue()));
             map->put(Value("one"), Value(link));
             // The same link stands under a text key and a number key. A HashMap may hold both,
             // while a Dictionary is written only with text keys.
             map->put(Value(2), Value(link));
             auto dict = std::make_shared<runtime::Dictionary>();
             dict->set(Value("map"), Value(map));
             auto plain = std::make_shared<runtime::PlainObject>();
             plain->set("dict", Value(dict));
             // The map is now reached both through the dictionary and directly, so sharing has to
             // survive across containers of different kinds.
             plain->set("again", Value(map));
             return Value(plain);
         }},
    };
}

}  // namespace

TEST(DirectCopy, GivesWhatAStreamRoundTripGivesAndSharesNothingWithTheSource) {
    for (const auto& c : graphs()) {
        SCOPED_TRACE(c.name);
        Value source = c.make();
        Value direct = DirectCopy::copy(source);
        Value streamed = streamCopy(source);
        EXPECT_EQ(textOf(direct), textOf(streamed));
        // Equality with the source as well rules out a loss that both ways of copying have in
        // common.
        EXPECT_EQ(textOf(direct), textOf(source));
        const auto copied = recordsOf(direct);
        EXPECT_EQ(copied.size(), recordsOf(source).size());
        // Each copied object is compared with each original, not just with its counterpart, so a
        // source object turning up anywhere in the copy fails. For null and for a text both lists
        // are empty.
        for (const auto& original : recordsOf(source)) {
            for (const auto& copy : copied) EXPECT_NE(copy.get(), original.get());
        }
        // This comes last because the comparisons above need the links whole.
        breakLinks(source);
        breakLinks(direct);
        breakLinks(streamed);
    }
}

TEST(DirectCopy, ACycleClosesOnTheCopyAndAnEnumerationConstantStaysItself) {
    auto a = std::make_shared<Link>("a");
    auto b = std::make_shared<Link>("b", Value(a));
    a->target = Value(b);
    auto copy = DirectCopy::copyAs(a);
    ASSERT_NE(copy, nullptr);
    auto copyOfB = copy->target.as<Link>();
    ASSERT_NE(copyOfB, nullptr);
    EXPECT_NE(copyOfB, b);
    // The way back must lead to the copy already begun: neither to the source a nor to a second
    // copy of it.
    EXPECT_EQ(copyOfB->target.as<Link>(), copy);

    auto held = std::make_shared<Link>("colour", Value(Colour::Red()));
    EXPECT_EQ(DirectCopy::copyAs(held)->target.as<Colour>(), Colour::Red());
    // One cleared link is enough for each cycle: once a lets go of b, nothing in the pair holds
    // itself any longer.
    a->target = nullptr;
    copy->target = nullptr;
}

TEST(DirectCopy, RefusesWhatTheWriterRefusesWithItsErrors) {
    auto arr = std::make_shared<runtime::Array>();
    // A bare NaN as an element is refused, unlike the NaN held by a link in the graphs above.
    arr->push(std::numeric_limits<double>::quiet_NaN());
    expectError<runtime::error::ArgumentError>([&] { DirectCopy::copy(Value(arr)); },
                                               "impossible to save NaN, Infinity or -Infinity values");
    auto dict = std::make_shared<runtime::Dictionary>();
    dict->set(Value(1), Value(true));
    expectError<runtime::error::TypeError>([&] { DirectCopy::copy(Value(dict)); },
                                           "all keys of serialized Dictionary has to be Strings");
    // The refused value lies one level down, so the error names the member key 'target' and not a
    // key of the whole copy.
    auto link = std::make_shared<Link>("class", Value(Link::staticClass()));
    expectError<runtime::error::TypeError>([&] { DirectCopy::copy(Value(link)); },
                                           "value '" + Value(Link::staticClass()).toString() +
                                               "' for key 'target' is not an Array or Dictionary and does not "
                                               "implement 'Serializable'");
}
