/*
 * Checks how ObjectUtil::clone copies values, arrays and object graphs, with and without a
 * CloningContext. Small classes stand for the ways an object can behave: one that records its copy
 * in time, one that is equal by value, one that never records and one that records too late.
 * Without a context a copy shares its members with the source; with one, the context maps each
 * recorded source to its copy, so repeated references and cycles lead to the same copy. The later
 * tests drive the context directly, including the order of its begin, pass and finish calls.
 * Graphs with cycles are taken apart by hand at the end of their tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/object/Cloneable.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/CloningType.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Hashable.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/object/error/CloneNotRegisteredError.h"
#include "runtime/Array.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dictionary.h"
#include "runtime/PlainObject.h"
#include "runtime/String.h"
#include "runtime/Vector.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using orvik::object::error::CloneNotRegisteredError;
using orvik::object::CloningContext;
using orvik::object::CloningType;
using orvik::object::ObjectUtil;
using runtime::Array;
using runtime::Value;

namespace cloningtest {

// A container that copies itself by the cloneable-copy protocol: with a
// context it records its copy before copying its members through the context.
class Box : public runtime::Object, public orvik::object::Cloneable {
    ORVIK_CLASS(Box)
public:
    runtime::ObjectPtr clone(CloningContext* context) const override {
        Value me(self());
        // True when this box is already being copied further up the call chain, which means a
        // cycle has led back to it. The copy recorded by the outer call is returned, and the
        // recursion ends. The question is not a plain query: it can use up a pass, after which the
        // answer changes, so ask it once per call.
        if (context && context->isBeingCloned(me)) {
            return context->fetchClone(me).object();
        }
        std::shared_ptr<Box> copy;
        // A copy recorded beforehand is filled in place, so that references already handed out to
        // it stay valid.
        if (context && context->isCloneRegistered(me)) {
            copy = context->fetchClone(me).cast<Box>();
        } else {
            copy = std::make_shared<Box>();
            // Must come before the loop. If a holds b and b holds a, copying b reaches a again
            // while a is still running, and the lookup above then needs a's record to exist.
            if (context) context->registerClone(me, Value(copy));
        }
        for (const Value& item : items) {
            // Without a context the members are shared with the source. With one, each goes
            // through ObjectUtil::clone, which may return a copy made earlier in the same graph.
            copy->items.push_back(context ? ObjectUtil::clone(item, context) : item);
        }
        return copy;
    }
    std::vector<Value> items;
};

// A value-equal leaf: equal tags share one copy in a context.
class Tag : public runtime::Object,
            public orvik::object::Cloneable,
            public orvik::object::Equalable,
            public orvik::object::Hashable {
    ORVIK_CLASS(Tag)
public:
    Tag() = default;
    explicit Tag(std::string name) : name(std::move(name)) {}
    runtime::ObjectPtr clone(CloningContext* context) const override {
        auto copy = std::make_shared<Tag>(name);
        // A tag has no members that could lead back to it, so it can record its copy last and
        // needs no check for a running copy.
        if (context) context->registerClone(Value(self()), Value(copy));
        return copy;
    }
    // A value that is not a Tag compares unequal. Equality and hashCode both rest on name alone,
    // so equal tags have equal hashes; a change to one must be matched in the other, or equal
    // sources would no longer find the same record.
    bool equals(const Value& other) const override {
        auto t = other.as<Tag>();
        return t && t->name == name;
    }
    int32_t hashCode() const override { return runtime::String::hashCode(name); }
    std::string name;
};

// Returns a fresh copy without recording it.
class Careless : public runtime::Object, public orvik::object::Cloneable {
    ORVIK_CLASS(Careless)
public:
    runtime::ObjectPtr clone(CloningContext*) const override { return std::make_shared<Careless>(); }
};

// Copies its members before it records its copy, so a cycle back to it finds nothing.
class Late : public runtime::Object, public orvik::object::Cloneable {
    ORVIK_CLASS(Late)
public:
    runtime::ObjectPtr clone(CloningContext* context) const override {
        // Reached the second time round a cycle. Nothing has been recorded for this object yet, so
        // the lookup has no copy to give.
        if (context && context->isBeingCloned(Value(self()))) {
            return context->fetchClone(Value(self())).object();
        }
        auto copy = std::make_shared<Late>();
        copy->member = ObjectUtil::clone(member, context);
        if (context) context->registerClone(Value(self()), Value(copy));
        return copy;
    }
    Value member;
};

// The geometry package's kind of point: keeps its class when copied.
class GeoPoint : public runtime::geom::Point {
    ORVIK_CLASS(GeoPoint)
public:
    using Point::Point;
    // Builds the copy with the copy constructor of GeoPoint, so the object behind the returned
    // Point pointer is still a GeoPoint with the same coordinates.
    std::shared_ptr<Point> copy() const override { return std::make_shared<GeoPoint>(*this); }
};

class NotCloneable : public runtime::Object {
    ORVIK_CLASS(NotCloneable)
};

// The interfaces a class has as C++ bases are named again in its definition. Keep the two lists in
// step when a class changes.
ORVIK_DEFINE_CLASS(Box, "tests.cloning::Box", runtime::Object, .implements<orvik::object::Cloneable>())
ORVIK_DEFINE_CLASS(Tag, "tests.cloning::Tag", runtime::Object,
                   .implements<orvik::object::Cloneable>()
                       .implements<orvik::object::Equalable>()
                       .implements<orvik::object::Hashable>())
ORVIK_DEFINE_CLASS(Careless, "tests.cloning::Careless", runtime::Object, .implements<orvik::object::Cloneable>())
ORVIK_DEFINE_CLASS(Late, "tests.cloning::Late", runtime::Object, .implements<orvik::object::Cloneable>())
ORVIK_DEFINE_CLASS(GeoPoint, "tests.cloning::GeoPoint", runtime::geom::Point)
ORVIK_DEFINE_CLASS(NotCloneable, "tests.cloning::NotCloneable", runtime::Object)

}  // namespace cloningtest

namespace {

using cloningtest::Box;
using cloningtest::Careless;
using cloningtest::GeoPoint;
using cloningtest::Late;
using cloningtest::NotCloneable;
using cloningtest::Tag;

// A context that answers one cloning type for one chosen source.
class ChoosingContext : public CloningContext {
public:
    ChoosingContext(Value chosen, std::shared_ptr<CloningType> type) : _chosen(std::move(chosen)), _type(std::move(type)) {}
    // Returns a reference, so the chosen type is held as a member that lives as long as the
    // context. Other sources get the answer of the base class.
    const std::shared_ptr<CloningType>& getObjectCloningType(const Value& source) override {
        return Value::same(source, _chosen) ? _type : CloningContext::getObjectCloningType(source);
    }

private:
    Value _chosen;
    std::shared_ptr<CloningType> _type;
};

std::shared_ptr<Box> box(std::vector<Value> items) {
    auto b = std::make_shared<Box>();
    b->items = std::move(items);
    return b;
}

// Goes through ObjectUtil::clone and not Box::clone, because Box::clone never asks for the cloning
// type nor checks that a copy was recorded.
std::shared_ptr<Box> cloneBox(const std::shared_ptr<Box>& source, CloningContext* context) {
    return ObjectUtil::clone(Value(source), context).cast<Box>();
}

TEST(Cloning, PrimitivesComeBackUnchanged) {
    CloningContext context;
    // The cast gives both entries the same pointer type, which the braced list needs for its
    // element type to be deduced.
    for (CloningContext* c : {static_cast<CloningContext*>(nullptr), &context}) {
        EXPECT_EQ(ObjectUtil::clone(true, c).boolean(), true);
        EXPECT_EQ(ObjectUtil::clone(false, c).boolean(), false);
        EXPECT_EQ(ObjectUtil::clone(2.5, c).number(), 2.5);
        EXPECT_EQ(ObjectUtil::clone("text", c).string(), "text");
        EXPECT_TRUE(ObjectUtil::clone(nullptr, c).isNull());
        EXPECT_TRUE(ObjectUtil::clone(Value(), c).isNull());
    }
}

TEST(Cloning, ValuesOfOtherKindsAreRefused) {
    const std::string message = "Cloned object must be of a basic type or implement Cloneable.";
    CloningContext context;
    std::vector<Value> refused = {Value(std::make_shared<runtime::Dictionary>()),
                                  Value(std::make_shared<runtime::PlainObject>()),
                                  Value(std::make_shared<runtime::Vector<double>>()),
                                  Value(std::make_shared<NotCloneable>()), Value(Box::staticClass())};
    for (const Value& v : refused) {
        EXPECT_ERROR(ObjectUtil::clone(v), runtime::error::TypeError, message);
        EXPECT_ERROR(ObjectUtil::clone(v, &context), runtime::error::TypeError, message);
    }
    // Also from deep inside a graph.
    auto outer = box({1, Value(std::make_shared<Array>(std::initializer_list<Value>{
                                 Value(std::make_shared<runtime::PlainObject>())}))});
    // The box copies its members through the context and the array its elements in turn, so the
    // plain object two levels down makes the whole copy fail with the same error.
    EXPECT_ERROR(ObjectUtil::clone(Value(outer), &context), runtime::error::TypeError, message);
}

TEST(Cloning, SameObjectTwice) {
    auto leaf = box({});
    auto holder = box({Value(leaf), Value(leaf)});

    auto deep = cloneBox(holder, nullptr);
    ASSERT_NE(deep, holder);
    // With no context only the holder is new: both of its entries still point at the original
    // leaf.
    EXPECT_EQ(deep->items[0].get(), leaf.get());
    EXPECT_EQ(deep->items[1].get(), leaf.get());

    CloningContext context;
    auto copy = cloneBox(holder, &context);
    ASSERT_NE(copy, holder);
    ASSERT_EQ(copy->items.size(), 2u);
    EXPECT_NE(copy->items[0].get(), leaf.get());
    // The leaf is copied on its first occurrence and recorded; the second occurrence finds that
    // record. The copied graph keeps the sharing of the source.
    EXPECT_EQ(copy->items[0].get(), copy->items[1].get());
    EXPECT_EQ(context.fetchClone(Value(leaf)).get(), copy->items[0].get());
}

TEST(Cloning, ArraysWithoutContextAreShallow) {
    auto leaf = box({});
    auto source = std::make_shared<Array>(std::initializer_list<Value>{Value(leaf), 1, Value()});
    Value copy = ObjectUtil::clone(Value(source));
    auto a = copy.cast<Array>();
    ASSERT_NE(a, source);
    ASSERT_EQ(a->length(), 3u);
    EXPECT_EQ(a->get(0).get(), leaf.get());
    EXPECT_EQ(a->get(1).number(), 1);
    EXPECT_TRUE(a->get(2).isUndefined());
}

TEST(Cloning, CyclesCloseOnTheCopies) {
    auto a = box({});
    auto b = box({Value(a)});
    a->items.push_back(Value(b));

    CloningContext context;
    auto copyA = cloneBox(a, &context);
    ASSERT_NE(copyA, a);
    auto copyB = copyA->items.at(0).cast<Box>();
    ASSERT_NE(copyB, b);
    // Copying a records copyA and goes on to b, which records copyB and meets a again. As a is
    // still running, copyA is returned, and the cycle closes on the copies instead of the sources.
    EXPECT_EQ(copyB->items.at(0).get(), copyA.get());

    // An array that holds itself.
    auto self = std::make_shared<Array>(std::initializer_list<Value>{1});
    self->push(Value(self));
    auto selfCopy = ObjectUtil::clone(Value(self), &context).cast<Array>();
    ASSERT_NE(selfCopy, self);
    EXPECT_EQ(selfCopy->get(1).get(), selfCopy.get());

    // Shared pointers in a cycle keep each other alive, so source and copied cycles alike are
    // broken here. Without this the objects would never be freed, and a leak checker would report
    // them.
    for (auto* cyclic : {a.get(), b.get(), copyA.get(), copyB.get()}) cyclic->items.clear();
    self->items().clear();
    selfCopy->items().clear();
}

TEST(Cloning, EqualSourcesShareOneCopy) {
    auto first = std::make_shared<Tag>("x");
    auto second = std::make_shared<Tag>("x");
    auto other = std::make_shared<Tag>("y");
    auto holder = box({Value(first), Value(second), Value(other)});
    CloningContext context;
    auto copy = cloneBox(holder, &context);
    EXPECT_NE(copy->items[0].get(), first.get());
    EXPECT_NE(copy->items[0].get(), second.get());
    // The second tag is a different object but equal to the first, so it finds the first one's
    // record. The tag "y" is equal to neither and gets its own copy.
    EXPECT_EQ(copy->items[0].get(), copy->items[1].get());
    EXPECT_NE(copy->items[2].get(), copy->items[0].get());
    EXPECT_EQ(copy->items[2].cast<Tag>()->name, "y");
}

TEST(Cloning, ArraysOfEqualContentStayApart) {
    // Arrays are equal by content but keyed by identity in the context.
    auto one = std::make_shared<Array>();
    auto two = std::make_shared<Array>();
    // All three entries are empty arrays, but the first and last are the same object. Entries 0
    // and 2 therefore share a copy, while entry 1 has its own.
    auto holder = box({Value(one), Value(two), Value(one)});
    CloningContext context;
    auto copy = cloneBox(holder, &context);
    EXPECT_NE(copy->items[0].get(), copy->items[1].get());
    EXPECT_EQ(copy->items[0].get(), copy->items[2].get());
}

TEST(Cloning, PointsAreCopiedAtEveryOccurrence) {
    auto p = std::make_shared<runtime::geom::Point>(1, 2);
    auto source = std::make_shared<Array>(std::initializer_list<Value>{Value(p), Value(p)});
    CloningContext context;
    auto copy = ObjectUtil::clone(Value(source), &context).cast<Array>();
    auto p0 = copy->get(0).cast<runtime::geom::Point>();
    auto p1 = copy->get(1).cast<runtime::geom::Point>();
    EXPECT_NE(p0, p);
    EXPECT_NE(p1, p);
    EXPECT_NE(p0, p1);
    EXPECT_TRUE(ObjectUtil::equals(Value(p0), Value(p)));
    // Points leave no record in the context, which is why the two entries for p above became two
    // separate copies.
    EXPECT_FALSE(context.isCloneRegistered(Value(p)));

    auto r = std::make_shared<runtime::geom::Rectangle>(1, 2, 3, 4);
    auto rc = ObjectUtil::clone(Value(r), &context).cast<runtime::geom::Rectangle>();
    EXPECT_NE(rc, r);
    EXPECT_TRUE(ObjectUtil::equals(Value(rc), Value(r)));
}

TEST(Cloning, PointSubclassKeepsItsClass) {
    Value geo(std::make_shared<GeoPoint>(3, 4));
    Value copy = ObjectUtil::clone(geo);
    EXPECT_NE(copy.get(), geo.get());
    // Compares the addresses of the class objects, so a copy that had fallen back to plain Point
    // would fail here.
    EXPECT_EQ(&ObjectUtil::getClass(copy), &GeoPoint::staticClass());
    EXPECT_EQ(copy.cast<GeoPoint>()->x, 3);
    EXPECT_EQ(copy.cast<GeoPoint>()->y, 4);
}

TEST(Cloning, NullCloneGivesNullEverywhere) {
    auto dropped = box({});
    auto kept = box({});
    auto holder = box({Value(dropped), Value(kept), Value(dropped)});
    ChoosingContext context(Value(dropped), CloningType::NullClone());
    auto copy = cloneBox(holder, &context);
    EXPECT_TRUE(copy->items[0].isNull());
    EXPECT_TRUE(copy->items[2].isNull());
    EXPECT_NE(copy->items[1].get(), kept.get());
    // A null copy still counts as a record. fetchClone also gives null for a source it does not
    // know, so only isCloneRegistered can tell the two cases apart.
    EXPECT_TRUE(context.isCloneRegistered(Value(dropped)));

    auto array = std::make_shared<Array>(std::initializer_list<Value>{1});
    ChoosingContext arrays(Value(array), CloningType::NullClone());
    EXPECT_TRUE(ObjectUtil::clone(Value(array), &arrays).isNull());
}

TEST(Cloning, ShallowCloneSharesTheMembers) {
    auto member = box({});
    auto shallow = box({Value(member)});
    auto holder = box({Value(shallow)});
    // Only the middle box is chosen. The holder around it is still copied deeply, while the member
    // below it stays shared with the source.
    ChoosingContext context(Value(shallow), CloningType::ShallowClone());
    auto copy = cloneBox(holder, &context);
    auto shallowCopy = copy->items[0].cast<Box>();
    EXPECT_NE(shallowCopy, shallow);
    EXPECT_EQ(shallowCopy->items[0].get(), member.get());
    // The shallow copy is recorded as well, although its own members were not copied through the
    // context.
    EXPECT_EQ(context.fetchClone(Value(shallow)).get(), shallowCopy.get());

    auto array = std::make_shared<Array>(std::initializer_list<Value>{Value(member)});
    ChoosingContext arrays(Value(array), CloningType::ShallowClone());
    auto arrayCopy = ObjectUtil::clone(Value(array), &arrays).cast<Array>();
    EXPECT_NE(arrayCopy, array);
    EXPECT_EQ(arrayCopy->get(0).get(), member.get());
}

TEST(Cloning, UnrecordedCopyIsRefused) {
    CloningContext context;
    EXPECT_ERROR(ObjectUtil::clone(Value(std::make_shared<Careless>()), &context), CloneNotRegisteredError,
                 "You need to register cloned instance inside clone() method using CloningContext.registerClone()");
    // Without a context its own copy is fine.
    EXPECT_TRUE(ObjectUtil::clone(Value(std::make_shared<Careless>())).is<Careless>());
}

TEST(Cloning, CycleToAnUnrecordedCopyIsRefused) {
    auto late = std::make_shared<Late>();
    late->member = Value(box({Value(late)}));
    CloningContext context;
    // Late starts to copy its member before recording anything. The box inside leads back to late,
    // which is still running but has no record, so the copy is refused. The message differs from
    // that of a clone() that finished without recording.
    EXPECT_ERROR(ObjectUtil::clone(Value(late), &context), CloneNotRegisteredError,
                 "Instance being cloned not registered - register cloned instance inside clone() method using "
                 "CloningContext.registerClone()");
    // Breaks the cycle between late and its box so that both can be freed.
    late->member = Value();
}

TEST(Cloning, EnumerationConstantsStayTheSame) {
    auto deep = CloningType::DeepClone();
    auto source = std::make_shared<Array>(std::initializer_list<Value>{Value(deep), Value(CloningType::NullClone())});
    CloningContext context;
    auto copy = ObjectUtil::clone(Value(source), &context).cast<Array>();
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->get(0).get(), deep.get());
    EXPECT_EQ(copy->get(1).get(), CloningType::NullClone().get());
    // A constant is recorded as its own copy, so comparing it by pointer works in the copied graph
    // as in the source.
    EXPECT_EQ(context.fetchClone(Value(deep)).get(), deep.get());
    EXPECT_EQ(ObjectUtil::clone(Value(deep)).get(), deep.get());
}

TEST(CloningContext, Registry) {
    CloningContext context;
    auto source = std::make_shared<Tag>("a");
    auto copy = std::make_shared<Tag>("a");
    EXPECT_FALSE(context.isCloneRegistered(Value(source)));
    EXPECT_TRUE(context.fetchClone(Value(source)).isNull());
    // registerClone hands back the copy it was given.
    EXPECT_EQ(context.registerClone(Value(source), Value(copy)).get(), copy.get());
    EXPECT_TRUE(context.isCloneRegistered(Value(source)));
    // An equal source finds the same record, and a later record replaces it.
    Value equal(std::make_shared<Tag>("a"));
    EXPECT_TRUE(context.isCloneRegistered(equal));
    EXPECT_EQ(context.fetchClone(equal).get(), copy.get());
    auto replacement = std::make_shared<Tag>("a");
    context.registerClone(equal, Value(replacement));
    // Written through one tag and read through another: the two are equal, so they share a single
    // record, and the later copy has taken the place of the first.
    EXPECT_EQ(context.fetchClone(Value(source)).get(), replacement.get());
    EXPECT_FALSE(context.isCloneRegistered(Value(std::make_shared<Tag>("b"))));
}

TEST(CloningContext, NullSource) {
    CloningContext context;
    // The copy is handed back as usual, but a null source leaves no record behind, as the next two
    // checks show.
    EXPECT_EQ(context.registerClone(nullptr, 5).number(), 5);
    EXPECT_FALSE(context.isCloneRegistered(nullptr));
    EXPECT_TRUE(context.fetchClone(nullptr).isNull());
}

TEST(CloningContext, PassAndRunningSet) {
    CloningContext context;
    Value source(box({}));
    EXPECT_FALSE(context.isBeingCloned(source));
    // The pass lets one question be answered with false although the source is running. This is
    // how an object's own clone() can ask whether it is being copied and still go on the first
    // time, while a later question, coming through a cycle, gets true.
    context.addPassIsBeingClonedInstance(source);
    context.beginCloning(source);
    EXPECT_FALSE(context.isBeingCloned(source));  // the pass is used up
    EXPECT_TRUE(context.isBeingCloned(source));
    context.finishCloning(source);
    EXPECT_FALSE(context.isBeingCloned(source));
    // finishCloning also drops an unused pass.
    context.addPassIsBeingClonedInstance(source);
    context.finishCloning(source);
    context.beginCloning(source);
    // True at the first question, because the pass was dropped by finishCloning. Had it survived,
    // this answer would be false.
    EXPECT_TRUE(context.isBeingCloned(source));
    EXPECT_EQ(context.getObjectCloningType(source), CloningType::DeepClone());
}

TEST(CloningContext, SetsAreEmptyAfterACopy) {
    auto inner = box({});
    auto outer = box({Value(inner)});
    CloningContext context;
    cloneBox(outer, &context);
    for (const Value& v : {Value(outer), Value(inner)}) {
        EXPECT_FALSE(context.isBeingCloned(v));
        context.beginCloning(v);
        // Starting the source again makes a leftover pass visible: it would be used up here and
        // turn the answer to false. The check before beginCloning covers the other half, a source
        // still marked as running.
        EXPECT_TRUE(context.isBeingCloned(v)) << "no pass is left over";
        context.finishCloning(v);
    }
}

}  // namespace
