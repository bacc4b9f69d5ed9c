/*
 * Checks how a Value keeps its kinds apart and turns into text, and how casts and class tests work
 * over registered class metadata. Small class families carry a declaring macro inside the class,
 * and ORVIK_DEFINE_CLASS supplies their names and superclasses at global scope. The tests then
 * hold the results against plain C++ pointers, or against a simple walk up the superclass links.
 * One part depends on its place in the file: an EarlyMade object is created by an initialiser that
 * stands above that class's definition macro, so the two must keep that order.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "runtime/Array.h"
#include "runtime/BuiltinClasses.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ClassDecl.h"
#include "runtime/ClassInfo.h"
#include "runtime/Object.h"
#include "runtime/PlainObject.h"
#include "runtime/Value.h"
#include "runtime/geom/Point.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using runtime::Value;

namespace {

// Root of the cast family. CastDerived and CastImplementer are separate branches under it, so a
// cast from one branch to the other must fail.
class CastBase : public runtime::Object {
    ORVIK_CLASS(CastBase)
};
class CastDerived : public CastBase {
    ORVIK_CLASS(CastDerived)
};
// No metadata of its own: it reads as a CastDerived.
class CastUndeclared : public CastDerived {};
// Registered under a more distant base than its own.
class CastDistant : public CastDerived {
    ORVIK_CLASS(CastDistant)
};
// It does not derive from runtime::Object, so reaching it from an object pointer is a sideways
// cast to another base subobject.
class ICast {
    ORVIK_INTERFACE(ICast)
public:
    virtual ~ICast() = default;
};
class CastImplementer : public CastBase, public ICast {
    ORVIK_CLASS(CastImplementer)
};

}  // namespace

// The last class argument is the registered superclass, which need not be the direct C++ base.
// ICast has none (void), and CastImplementer is tied to it by implements alone, not by its
// superclass chain.
ORVIK_DEFINE_CLASS(CastBase, "runtime.tests::CastBase", runtime::Object)
ORVIK_DEFINE_CLASS(CastDerived, "runtime.tests::CastDerived", CastBase)
ORVIK_DEFINE_CLASS(CastDistant, "runtime.tests::CastDistant", CastBase)
ORVIK_DEFINE_CLASS(ICast, "runtime.tests::ICast", void)
ORVIK_DEFINE_CLASS(CastImplementer, "runtime.tests::CastImplementer", CastBase, .implements<ICast>())

namespace {

TEST(Value, TextForms) {
    EXPECT_EQ(Value(nullptr).toString(), "null");
    EXPECT_EQ(Value(true).toString(), "true");
    EXPECT_EQ(Value(false).toString(), "false");
    EXPECT_EQ(Value(12).toString(), "12");
    EXPECT_EQ(Value(-0.25).toString(), "-0.25");
    // NaN never equals itself, so it is checked through its text.
    EXPECT_EQ(Value(std::numeric_limits<double>::quiet_NaN()).toString(), "NaN");
    EXPECT_EQ(Value("text").toString(), "text");
    // A class held as a value prints its short name without the namespace, while an instance
    // prints as an object.
    EXPECT_EQ(Value(runtime::Array::staticClass()).toString(), "[class Array]");
    EXPECT_EQ(Value(runtime::geom::Point::staticClass()).toString(), "[class Point]");
    EXPECT_EQ(Value(std::make_shared<runtime::PlainObject>()).toString(), "[object Object]");
}

// An empty shared_ptr becomes null, not undefined. A default Value is undefined, which is not null
// but still counts as nullish.
TEST(Value, NullPointerIsNull) {
    std::shared_ptr<runtime::Array> none;
    EXPECT_TRUE(Value(none).isNull());
    EXPECT_TRUE(Value().isUndefined());
    EXPECT_FALSE(Value().isNull());
    EXPECT_TRUE(Value().isNullish());
}

// Values made from int, unsigned and double are all numbers, so 5 and 5.0 are the same. The
// comparison does not convert between kinds: 5 and the text "5" differ.
TEST(Value, WholeAndRealNumbersAreOneKind) {
    EXPECT_TRUE(Value(5).isNumber());
    EXPECT_TRUE(Value(5u).isNumber());
    EXPECT_EQ(Value(5).number(), Value(5.0).number());
    EXPECT_TRUE(Value::same(Value(5), Value(5.0)));
    EXPECT_FALSE(Value::same(Value(5), Value("5")));
}

// A mismatch makes as give a null pointer and cast throw a TypeError. A null value is no mismatch
// for cast, which gives a null pointer. Unlike toString, string does not convert, so it throws for
// a number.
TEST(Value, AsAndCast) {
    auto point = std::make_shared<runtime::geom::Point>(1, 2);
    Value v(point);
    EXPECT_EQ(v.as<runtime::geom::Point>(), point);
    EXPECT_EQ(v.as<runtime::Array>(), nullptr);
    EXPECT_EQ(Value(5).as<runtime::Array>(), nullptr);
    EXPECT_EQ(Value(nullptr).cast<runtime::Array>(), nullptr);
    EXPECT_THROW(v.cast<runtime::Array>(), runtime::error::TypeError);
    EXPECT_THROW(Value(5).string(), runtime::error::TypeError);
}

// Casts by the registered chain give what dynamic_cast gives, whichever
// way a class declares itself.
TEST(Value, CastsAgreeWithDynamicCast) {
    auto base = std::make_shared<CastBase>();
    auto derived = std::make_shared<CastDerived>();
    auto undeclared = std::make_shared<CastUndeclared>();
    auto distant = std::make_shared<CastDistant>();
    auto implementer = std::make_shared<CastImplementer>();

    EXPECT_EQ(Value(derived).as<CastBase>(), derived);
    EXPECT_EQ(Value(derived).as<CastDerived>(), derived);
    EXPECT_EQ(Value(base).as<CastDerived>(), nullptr);
    EXPECT_EQ(Value(undeclared).as<CastDerived>(), undeclared);
    // Undeclared shares CastDerived's metadata: only a dynamic_cast tells them apart.
    EXPECT_EQ(Value(derived).as<CastUndeclared>(), nullptr);
    EXPECT_EQ(Value(undeclared).as<CastUndeclared>(), undeclared);
    // The registered chain here is CastDistant, CastBase, Object and leaves CastDerived out. The
    // cast must succeed all the same, because the C++ type does derive from it.
    EXPECT_EQ(Value(distant).as<CastDerived>(), distant);
    EXPECT_EQ(Value(implementer).as<CastDerived>(), nullptr);

    // ICast is the second base, so its address may differ from the object's own. The static_cast
    // on the right gives the adjusted pointer to compare with.
    EXPECT_EQ(runtime::objectCast<ICast>(implementer.get()), static_cast<ICast*>(implementer.get()));
    EXPECT_EQ(runtime::objectCast<ICast>(derived.get()), nullptr);
    EXPECT_EQ(runtime::objectCast<const CastDerived>(static_cast<const runtime::Object*>(distant.get())),
              distant.get());
    // The type of the object decides, not that of the pointer: it is held as a CastBase, but it is
    // a CastDerived and so no CastDistant.
    EXPECT_EQ(runtime::objectPointerCast<CastDistant>(std::shared_ptr<CastBase>(derived)), nullptr);

    // isInstance must agree with the casts, also for the class whose chain skips CastDerived and
    // for the one without metadata of its own.
    EXPECT_TRUE(CastDerived::staticClass().isInstance(*distant));
    EXPECT_TRUE(CastDerived::staticClass().isInstance(*undeclared));
    EXPECT_FALSE(CastDerived::staticClass().isInstance(*base));
    EXPECT_TRUE(ICast::staticClass().isInstance(*implementer));
}

}  // namespace

namespace {

// Deeper than the casts above: the look-up at a class's depth must agree
// with the walk up the chain at every depth, both ways.
class ChainA : public runtime::Object {
    ORVIK_CLASS(ChainA)
};
class ChainB : public ChainA {
    ORVIK_CLASS(ChainB)
};
class ChainC : public ChainB {
    ORVIK_CLASS(ChainC)
};
// Branches off at the same depth as ChainB. With Object at 0 and ChainA at 1, both stand at 2, so
// a look-up there must compare the class itself and not just the depth.
class ChainSide : public ChainA {
    ORVIK_CLASS(ChainSide)
};

}  // namespace

ORVIK_DEFINE_CLASS(ChainA, "runtime.tests::ChainA", runtime::Object)
ORVIK_DEFINE_CLASS(ChainB, "runtime.tests::ChainB", ChainA)
ORVIK_DEFINE_CLASS(ChainC, "runtime.tests::ChainC", ChainB)
ORVIK_DEFINE_CLASS(ChainSide, "runtime.tests::ChainSide", ChainA)

namespace {

// The reference answer: follows the superclass links until they end in null. The walk starts at
// from itself, so a class counts as part of its own chain. Classes are compared by address.
bool walkedChain(const runtime::ClassInfo& from, const runtime::ClassInfo& wanted) {
    for (const runtime::ClassInfo* c = &from; c; c = c->superclass()) {
        if (c == &wanted) {
            return true;
        }
    }
    return false;
}

TEST(Value, RegisteredChainIsLookedUpAtTheWantedDepth) {
    // CastDerived is an outsider at the same depth as ChainB and ChainSide, and ICast has no
    // superclass at all. Both add cases that must come out false for the Chain objects.
    const runtime::ClassInfo* classes[] = {&runtime::Object::staticClass(), &ChainA::staticClass(),
                                           &ChainB::staticClass(),          &ChainC::staticClass(),
                                           &ChainSide::staticClass(),       &CastDerived::staticClass(),
                                           &ICast::staticClass()};
    const std::shared_ptr<runtime::Object> objects[] = {std::make_shared<ChainA>(), std::make_shared<ChainB>(),
                                                        std::make_shared<ChainC>(), std::make_shared<ChainSide>(),
                                                        std::make_shared<CastImplementer>()};
    // Pairs each of the 5 objects with each of the 7 classes, and names the pair when the two
    // answers differ.
    for (const auto& object : objects) {
        for (const runtime::ClassInfo* wanted : classes) {
            EXPECT_EQ(runtime::isInRegisteredChain(*object, *wanted), walkedChain(object->getClass(), *wanted))
                << object->getClass().qualifiedName() << " in " << wanted->qualifiedName();
        }
    }
    EXPECT_TRUE(ChainC::staticClass().isInSuperclassChain(ChainA::staticClass()));
    EXPECT_FALSE(ChainA::staticClass().isInSuperclassChain(ChainC::staticClass()));
    EXPECT_FALSE(ChainSide::staticClass().isInSuperclassChain(ChainB::staticClass()));
    // Interfaces are not in the chain of superclasses.
    EXPECT_FALSE(CastImplementer::staticClass().isInSuperclassChain(ICast::staticClass()));
}

}  // namespace

namespace {

// getClass of an object made before its class's file has kept the
// metadata's address (here, while this file initialises) still gives the
// class, by asking the accessor.
class EarlyMade : public runtime::Object {
    ORVIK_CLASS(EarlyMade)
};

// Initialisers in one file run from top to bottom, so this one runs before those of the definition
// below. The object is gone at the end of the statement; only the address of its class metadata is
// kept.
const runtime::ClassInfo* const gClassOfEarlyObject = &std::make_shared<EarlyMade>()->getClass();

}  // namespace

ORVIK_DEFINE_CLASS(EarlyMade, "runtime.tests::EarlyMade", runtime::Object)

namespace {

TEST(Value, AnObjectMadeBeforeItsClassFileInitialisesKnowsItsClass) {
    EXPECT_EQ(gClassOfEarlyObject, &EarlyMade::staticClass());
    // The same question once start-up is over must give the same address.
    EXPECT_EQ(&std::make_shared<EarlyMade>()->getClass(), &EarlyMade::staticClass());
    EXPECT_EQ(&std::make_shared<ChainC>()->getClass(), &ChainC::staticClass());
    EXPECT_EQ(&std::make_shared<CastImplementer>()->getClass(), &CastImplementer::staticClass());
}

TEST(Value, TakeStringMovesOnlyAText) {
    Value text("a text longer than the small-buffer storage");
    // A text this long lives on the heap, so a move hands over its block while a copy would make a
    // new one. The equal address below proves the move.
    const char* storage = text.string().data();
    std::string out = "old";
    EXPECT_TRUE(text.takeString(out));
    EXPECT_EQ(out, "a text longer than the small-buffer storage");
    EXPECT_EQ(out.data(), storage);
    // After the move the Value is undefined, not an empty text.
    EXPECT_TRUE(text.isUndefined());

    // One value of each other kind: undefined, null, boolean, number, object and class.
    const Value others[] = {Value(), Value(nullptr), Value(true), Value(3), Value(std::make_shared<ChainA>()),
                            Value(ChainA::staticClass())};
    for (const Value& other : others) {
        // Works on a copy, so that other still shows what the value was before the refused call.
        Value value = other;
        std::string kept = "kept";
        EXPECT_FALSE(value.takeString(kept)) << other.toString();
        EXPECT_EQ(kept, "kept");
        EXPECT_TRUE(Value::same(value, other)) << other.toString();
    }
}

}  // namespace
