// Graphs with cycles and sharing keep their shape through every form, and
// one graph always gives the same bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "orvik/object/RapidJson.h"

#include "StreamTestUtil.h"
#include "orvik/object/streamtest/Colour.h"
#include "orvik/object/streamtest/Link.h"
#include "orvik/object/streamtest/Reals.h"
#include "orvik/random/Random.h"
#include "runtime/Array.h"
#include "runtime/Dictionary.h"
#include "runtime/PlainObject.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/IllegalOperationError.h"

using orvik::object::JsonData;
using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;
using orvik::random::Random;
using runtime::Value;
using namespace streamtest;

namespace {

// Every object of a graph, for comparing shapes and for breaking its cycles.
void collect(const Value& v, std::vector<runtime::ObjectPtr>& all, std::map<const runtime::Object*, bool>& seen) {
    runtime::Object* o = v.get();
    // Three kinds of value end the walk here: one without an object, one already listed, and an
    // enumeration constant. Constants are left out because a copy uses the very same instances as
    // its source, so they belong to no single graph.
    if (!o || seen.count(o) || v.is<orvik::enum_::Enum>()) return;
    // The mark is set before the members are visited. With a -> b -> a, the second arrival at a
    // finds the mark and returns; setting it afterwards would recurse without end.
    seen[o] = true;
    // The list takes shared ownership, which breakCycles relies on to keep objects alive while it
    // cuts the links between them.
    all.push_back(v.object());
    if (auto l = v.as<Link>()) {
        collect(l->target, all, seen);
    } else if (auto a = v.as<runtime::Array>()) {
        for (const Value& e : a->items()) collect(e, all, seen);
    } else if (auto p = v.as<runtime::PlainObject>()) {
        for (const auto& [k, e] : p->entries()) collect(e, all, seen);
    } else if (auto d = v.as<runtime::Dictionary>()) {
        // The walk follows a dictionary's values and not its keys, which is enough here because
        // randomGraph uses texts as keys.
        for (const auto& [k, e] : d->entries()) collect(e, all, seen);
    }
}

std::vector<runtime::ObjectPtr> objectsOf(const Value& root) {
    std::vector<runtime::ObjectPtr> all;
    std::map<const runtime::Object*, bool> seen;
    collect(root, all, seen);
    return all;
}

// Clears every link, so that shared pointers in cycles are released.
void breakCycles(const Value& root) {
    // The whole list is built before the first link is cut, and it lives until the loop ends.
    // Without it, clearing one container could free objects that the loop has yet to visit. The
    // graph is empty afterwards, so every comparison has to come before this call.
    for (const runtime::ObjectPtr& o : objectsOf(root)) {
        if (auto* l = dynamic_cast<Link*>(o.get())) l->target = nullptr;
        if (auto* a = dynamic_cast<runtime::Array*>(o.get())) a->items().clear();
        if (auto* p = dynamic_cast<runtime::PlainObject*>(o.get())) {
            while (p->size()) p->remove(p->entries().back().first);
        }
        if (auto* d = dynamic_cast<runtime::Dictionary*>(o.get())) {
            while (d->size()) d->remove(d->entries().back().first);
        }
    }
}

// True when b has the shape of a: one consistent one-to-one map between their
// objects, equal primitives, the same enumeration constants.
class SameShape {
public:
    // The two maps outlive a call, so a second call on the same instance continues the first
    // comparison: an object paired earlier must meet the same partner again. Use a fresh instance
    // for an unrelated pair of graphs.
    bool operator()(const Value& a, const Value& b) {
        // Equal kinds are required first, so each case below may read b with the accessor chosen
        // for a. It also keeps undefined and null apart.
        if (a.kind() != b.kind()) return false;
        switch (a.kind()) {
            case Value::Kind::Undefined:
            case Value::Kind::Null: return true;
            case Value::Kind::Boolean: return a.boolean() == b.boolean();
            case Value::Kind::Number:
                // NaN is unequal to itself, so two NaNs need their own test. 0 and -0 pass as
                // equal.
                return a.number() == b.number() || (std::isnan(a.number()) && std::isnan(b.number()));
            case Value::Kind::String: return a.string() == b.string();
            case Value::Kind::Class: return &a.classInfo() == &b.classInfo();
            case Value::Kind::Object: break;
        }
        const runtime::Object* oa = a.get();
        const runtime::Object* ob = b.get();
        // This test must stand before the next one: a constant has to be the same instance on both
        // sides, while for other objects a shared instance means that nothing was copied.
        if (a.is<orvik::enum_::Enum>()) return oa == ob;
        if (oa == ob) return false;  // a copy never shares an object with its source
        auto f = _forward.find(oa);
        // A known object needs the partner it got before. This catches a shared object that came
        // back as two, and it also ends the recursion on a cycle.
        if (f != _forward.end()) return f->second == ob;
        // The reverse fault, two source objects merged into one: x is paired with z, then y meets
        // z too. y has no partner yet, but z is taken, so the shapes differ.
        if (_backward.count(ob)) return false;
        // The pair is recorded before the contents are compared, so that a cycle leading back here
        // finds it in the map and stops.
        _forward[oa] = ob;
        _backward[ob] = oa;
        // Once the classes are known to match, the casts of b below succeed whenever the cast of a
        // does, and their results are used without a null check.
        if (&oa->getClass() != &ob->getClass()) return false;
        if (auto la = a.as<Link>()) {
            auto lb = b.as<Link>();
            return la->name == lb->name && (*this)(la->target, lb->target);
        }
        if (auto ra = a.as<Reals>()) {
            auto rb = b.as<Reals>();
            // The nan member goes through this operator for its NaN rule; a plain == would reject
            // a correct copy.
            return (*this)(ra->nan, rb->nan) && ra->negInf == rb->negInf && ra->posInf == rb->posInf &&
                   ra->real == rb->real && ra->smallest == rb->smallest && ra->largest == rb->largest &&
                   ra->flag == rb->flag;
        }
        if (auto aa = a.as<runtime::Array>()) {
            auto ab = b.as<runtime::Array>();
            if (aa->length() != ab->length()) return false;
            for (size_t i = 0; i < aa->length(); ++i) {
                if (!(*this)(aa->get(i), ab->get(i))) return false;
            }
            return true;
        }
        if (auto pa = a.as<runtime::PlainObject>()) {
            auto pb = b.as<runtime::PlainObject>();
            if (pa->size() != pb->size()) return false;
            for (size_t i = 0; i < pa->size(); ++i) {
                // Entries are compared by position, so the order of the members is part of the
                // shape.
                if (pa->entries()[i].first != pb->entries()[i].first) return false;
                if (!(*this)(pa->entries()[i].second, pb->entries()[i].second)) return false;
            }
            return true;
        }
        if (auto da = a.as<runtime::Dictionary>()) {
            auto db = b.as<runtime::Dictionary>();
            if (da->size() != db->size()) return false;
            for (size_t i = 0; i < da->size(); ++i) {
                // Keys go through the same maps as values, so an object used as a key must also
                // keep its identity within the copy.
                if (!(*this)(da->entries()[i].first, db->entries()[i].first)) return false;
                if (!(*this)(da->entries()[i].second, db->entries()[i].second)) return false;
            }
            return true;
        }
        // A class without a branch above counts as different. A new class in randomGraph needs a
        // branch here, and one in collect and breakCycles if it holds other objects.
        return false;
    }

private:
    // Both directions are needed for a one-to-one map: this one finds split objects, the other
    // finds merged ones.
    std::map<const runtime::Object*, const runtime::Object*> _forward;
    std::map<const runtime::Object*, const runtime::Object*> _backward;
};

// A random graph of links, arrays, plain objects, dictionaries and typed
// records, full of cycles and shared objects, drawn from a fixed seed.
Value randomGraph(uint32_t seed, int size) {
    // All choices come from this one generator, so the same seed and size give the same graph.
    // Adding, removing or reordering a draw changes every graph that follows from it.
    Random r(seed);
    auto pick = [&](uint32_t n) { return r.nextUnsignedInteger() % n; };
    std::vector<Value> pool;
    std::vector<std::shared_ptr<Link>> links;
    for (int i = 0; i < size; ++i) {
        auto l = std::make_shared<Link>("link" + std::to_string(i));
        links.push_back(l);
        pool.push_back(l);
    }
    // Containers draw from the pool as it stands, so they point to links or to containers made
    // earlier; cycles appear once the links get their targets below. Each round adds four objects,
    // so size 200 gives 200 links and 50 rounds of 4, a pool of 400.
    for (int i = 0; i < size / 4; ++i) {
        auto a = std::make_shared<runtime::Array>(pick(4));
        for (size_t k = 0; k < a->length(); ++k) {
            // About one slot in five stays unset, so arrays with gaps are covered too.
            if (pick(5)) a->set(k, pool[pick(static_cast<uint32_t>(pool.size()))]);
        }
        pool.push_back(a);
        auto p = std::make_shared<runtime::PlainObject>();
        p->set("x", pool[pick(static_cast<uint32_t>(pool.size()))]);
        // Eighths are exact in binary: 999 / 8 is 124.875.
        p->set("n", static_cast<double>(pick(1000)) / 8);
        pool.push_back(p);
        auto d = std::make_shared<runtime::Dictionary>();
        d->set("y", pool[pick(static_cast<uint32_t>(pool.size()))]);
        d->set("colour", pick(2) ? Value(Colour::Blue()) : Value(nullptr));
        pool.push_back(d);
        auto reals = std::make_shared<Reals>();
        // A new Reals holds 0 in this member, so the NaN has to be set by hand.
        reals->nan = std::nan("");
        // Most thirds have no exact binary form, so the written text must carry enough digits for
        // the == in SameShape to hold.
        reals->real = -static_cast<double>(pick(100000)) / 3;
        reals->smallest = -static_cast<int32_t>(pick(1000));
        pool.push_back(reals);
    }
    // The targets are set last, when the pool is complete, so a link can point to a container that
    // holds it.
    for (const auto& l : links) {
        switch (pick(4)) {
            case 0: l->target = pool[pick(static_cast<uint32_t>(pool.size()))]; break;
            case 1: l->target = links[pick(static_cast<uint32_t>(links.size()))]; break;
            case 2: l->target = pick(2) ? Value("text") : Value(Colour::Green()); break;
            default: l->target = nullptr; break;
        }
    }
    // The root lists the whole pool, so an object that no link chose is still reachable. The links
    // come first, which makes element 3 the link named link3.
    auto root = std::make_shared<runtime::Array>();
    for (const Value& v : pool) root->push(v);
    return root;
}

// Each TEST_P below runs once for each form in the list that follows, with GetParam naming the
// form the document passes through.
class GraphForms : public ::testing::TestWithParam<Form> {};

INSTANTIATE_TEST_SUITE_P(AllForms, GraphForms, ::testing::Values(Form::PlainData, Form::JSONText, Form::File),
                         [](const auto& info) { return std::string(formName(info.param)); });

TEST_P(GraphForms, RandomGraphsKeepTheirSharingAndCycles) {
    for (uint32_t seed : {1u, 7u, 123456u}) {
        SCOPED_TRACE(seed);
        Value graph = randomGraph(seed, 200);
        ObjectOutputStream out;
        out.writeObject(graph, "gameModel");
        out.writeObject(graph.as<runtime::Array>()->get(3), "gm");  // a second key into the same graph
        auto in = transfer(out, GetParam());
        Value copy = in->readObject("gameModel");
        SameShape same;
        EXPECT_TRUE(same(graph, copy));
        // The same instance of SameShape is used again on purpose. Element 3 was paired during the
        // first comparison, so this passes only if the second key gives back the object already in
        // the copy, not an equal twin.
        EXPECT_TRUE(same(graph.as<runtime::Array>()->get(3), in->readObject("gm")));
        // For size 200 both counts should be 401: the pool of 400 and the root array.
        EXPECT_EQ(objectsOf(graph).size(), objectsOf(copy).size());
        in.reset();
        breakCycles(copy);
        breakCycles(graph);
    }
}

TEST_P(GraphForms, CycleThroughArrayAndRecords) {
    auto a = std::make_shared<Link>("a");
    auto b = std::make_shared<Link>("b");
    // The array holds a twice, for sharing, and the targets close the cycle array -> a -> b ->
    // array.
    auto arr = std::make_shared<runtime::Array>(std::initializer_list<Value>{a, b, a});
    a->target = b;
    b->target = arr;
    ObjectOutputStream out;
    out.writeObject(arr, "payload");
    // Records in depth-first order of discovery: the array, a, b.
    EXPECT_EQ(out.saveToJSONString(),
              R"({"serializedObjects":[{"className":"Array","members":{"arrLength":3,"0":{"objectIndex":1},)"
              R"("1":{"objectIndex":2},"2":{"objectIndex":1}}},)"
              R"({"className":"tests.streamtest::Link","members":{"name":"a","target":{"objectIndex":2}}},)"
              R"({"className":"tests.streamtest::Link","members":{"name":"b","target":{"objectIndex":0}}}],)"
              R"("globalKeys":{"payload":{"objectIndex":0}}})");
    auto in = transfer(out, GetParam());
    auto back = in->readObjectAs<runtime::Array>("payload");
    auto ba = back->get(0).as<Link>();
    auto bb = back->get(1).as<Link>();
    // These three checks compare addresses, not contents: slots 0 and 2 are one object, a leads to
    // the object in slot 1, and b leads back to the array itself.
    EXPECT_EQ(back->get(2).get(), ba.get());
    EXPECT_EQ(ba->target.get(), bb.get());
    EXPECT_EQ(bb->target.get(), back.get());
    in.reset();
    breakCycles(Value(back));
    breakCycles(Value(arr));
}

TEST(ObjectStreamGraph, SameGraphGivesTheSameBytes) {
    // The two graphs are built separately, so their objects lie at different addresses. Equal
    // texts show that the numbering of records does not depend on pointers.
    Value g1 = randomGraph(42, 150);
    Value g2 = randomGraph(42, 150);
    ObjectOutputStream o1, o2;
    o1.writeObject(g1, "requests");
    o2.writeObject(g2, "requests");
    EXPECT_EQ(o1.saveToJSONString(), o2.saveToJSONString());
    std::string p1 = tempFile("one.json"), p2 = tempFile("two.json");
    o1.saveToFile(p1);
    o2.saveToFile(p2);
    // Binary mode keeps the platform from translating line ends, so the files are compared byte
    // for byte.
    std::ifstream f1(p1, std::ios::binary), f2(p2, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f1), {}), std::string(std::istreambuf_iterator<char>(f2), {}));
    // A text read back and written again is the same text.
    auto in = ObjectInputStream::readFromJSONString(o1.saveToJSONString());
    Value copy = in->readObject("requests");
    ObjectOutputStream o3;
    o3.writeObject(copy, "requests");
    EXPECT_EQ(o3.saveToJSONString(), o1.saveToJSONString());
    in.reset();
    breakCycles(copy);
    breakCycles(g1);
    breakCycles(g2);
}

TEST(ObjectStreamGraph, MembersStandInTheOrderWrittenAndAKeyWrittenTwiceKeepsItsPlace) {
    ObjectOutputStream out;
    out.writeInt(1, "zulu");
    out.writeInt(2, "alpha");
    out.writeInt(3, "zulu");
    out.writeObject(std::make_shared<Reals>(), "reals");
    // The second write of zulu replaces 1 with 3 but leaves the key in front of alpha.
    EXPECT_EQ(out.saveToJSONString(),
              R"({"serializedObjects":[{"className":"tests.streamtest::Reals","members":{)"
              R"("nan":0,"negInf":0,"posInf":0,"real":0,"smallest":0,"largest":0,"flag":false}}],)"
              R"("globalKeys":{"zulu":3,"alpha":2,"reals":{"objectIndex":0}}})");
}

TEST(ObjectStreamGraph, JsonDataIsTheWritersOwnDocument) {
    ObjectOutputStream out;
    // The reference follows the writer, while the value on the next line is a copy fixed at this
    // moment. A caller who needs a snapshot must take it by value.
    const JsonData& live = out.jsonData();
    JsonData copy = out.jsonData();
    out.writeInt(1, "later");
    EXPECT_TRUE(live.document()["globalKeys"].HasMember("later"));
    EXPECT_FALSE(copy.document()["globalKeys"].HasMember("later"));
    EXPECT_EQ(copy.toJSONString(), R"({"serializedObjects":[],"globalKeys":{}})");
}

TEST(ObjectStreamGraph, TakeJsonDataHandsOverAndStartsAfresh) {
    auto l = std::make_shared<Link>("x");
    ObjectOutputStream out;
    out.writeObject(l, "a");
    // Taking the document also resets the numbering of objects. If the writer still remembered l,
    // the next write would refer to a record that the new document does not hold.
    JsonData taken = out.takeJsonData();
    out.writeObject(l, "b");  // a new document: the link gets a record again
    EXPECT_EQ(out.saveToJSONString(),
              R"({"serializedObjects":[{"className":"tests.streamtest::Link","members":{"name":"x","target":)"
              R"({"thisIsANullObject":true}}}],"globalKeys":{"b":{"objectIndex":0}}})");
    ObjectInputStream in(std::move(taken));
    EXPECT_EQ(in.readObjectAs<Link>("a")->name, "x");
    // The use after the move is deliberate: the emptied JsonData must refuse access with an error.
    EXPECT_THROW(taken.document(), runtime::error::IllegalOperationError);
}

TEST(ObjectStreamGraph, PlainDataCopyCrossesToAnotherThread) {
    Value graph = randomGraph(9, 100);
    ObjectOutputStream out;
    out.writeObject(graph, "payload");
    JsonData message = out.jsonData();
    Value copy;
    // The thread works on this test's locals by reference, so it must be joined before they are
    // read or go out of scope. The join also makes the worker's write to copy visible here.
    std::thread worker([&] { copy = ObjectInputStream(std::move(message)).readObject("payload"); });
    worker.join();
    EXPECT_TRUE(SameShape()(graph, copy));
    breakCycles(copy);
    breakCycles(graph);
}

TEST(ObjectStreamGraph, FileStreamsCarryDocumentsBackToBack) {
    ObjectOutputStream first, second;
    first.writeInt(1, "n");
    second.writeString(Value("two"), "s");
    std::stringstream s;
    first.saveToFileStream(s, false);
    second.saveToFileStream(s, false);
    std::string bytes = s.str();
    std::string text = first.saveToJSONString();
    // An assertion that stops the test, because the lines below index into bytes. The text
    // {"serializedObjects":[],"globalKeys":{"n":1}} has 45 characters, so at least 49 bytes are
    // needed.
    ASSERT_GE(bytes.size(), 4 + text.size());
    // The length stands in front as four bytes, highest first: for 45 characters the first byte is
    // 0 and the fourth is 45. The cast to unsigned matters for bytes from 0x80 up, which could
    // otherwise compare as negative.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), (text.size() >> 24) & 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[3]), text.size() & 0xFF);
    EXPECT_EQ(bytes.substr(4, text.size()), text);
    s.seekg(0);
    // Both reads use one stream, so the first must consume exactly its own length and text for the
    // second to start at the right byte.
    EXPECT_EQ(ObjectInputStream::readFromFileStream(s, false)->readInt("n"), 1);
    EXPECT_EQ(ObjectInputStream::readFromFileStream(s, false)->readString("s"), "two");
}

}  // namespace
