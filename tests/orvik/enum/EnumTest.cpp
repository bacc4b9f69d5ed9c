#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/enum/Enum.h"
#include "orvik/enum/EnumTable.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/CloningType.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/Array.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/UninitializedError.h"
#include "support/ExpectError.h"

using orvik::enum_::Enum;
using orvik::enum_::EnumPtr;
using orvik::object::CloningContext;
using orvik::object::CloningType;
using orvik::object::ObjectUtil;
using runtime::Value;
using runtime::error::ArgumentError;
using runtime::error::IllegalOperationError;
using runtime::error::UninitializedError;

namespace enumtest {

// A seat colour: its identifier decides its place, and it keeps a colour word
// of its own beside it.
class SeatColor : public Enum {
    ORVIK_CLASS(SeatColor)
public:
    SeatColor() = default;
    explicit SeatColor(std::string color) : color(std::move(color)) {}
    static const std::shared_ptr<SeatColor>& Ancient();
    static const std::shared_ptr<SeatColor>& First();
    static const std::shared_ptr<SeatColor>& Second();
    static const std::shared_ptr<SeatColor>& Third();
    static const std::shared_ptr<SeatColor>& Sixth();
    static const std::vector<std::shared_ptr<SeatColor>>& all();
    std::string color;
};

// Without an Order tag: declaration order.
class Mood : public Enum {
    ORVIK_CLASS(Mood)
public:
    static const std::shared_ptr<Mood>& Calm();
    static const std::shared_ptr<Mood>& Angry();
};

// Classes that the tests register by hand.
class TwoTags : public Enum {
    ORVIK_CLASS(TwoTags)
public:
    TwoTags() = default;
};
class OrderLacking : public Enum {
    ORVIK_CLASS(OrderLacking)
public:
    OrderLacking() = default;
};
class Hollow : public Enum {
    ORVIK_CLASS(Hollow)
public:
    Hollow() = default;
};
class Unregistered : public Enum {
    ORVIK_CLASS(Unregistered)
public:
    Unregistered() = default;
};

namespace {
const orvik::enum_::EnumTable<SeatColor>& seatTable() {
    // Declared in another order than the tag's, which decides.
    static const orvik::enum_::EnumTable<SeatColor> t{
        {"First", std::make_shared<SeatColor>("red")},    {"Second", std::make_shared<SeatColor>("blue")},
        {"Third", std::make_shared<SeatColor>("green")},  {"Fourth", std::make_shared<SeatColor>("yellow")},
        {"Fifth", std::make_shared<SeatColor>("white")},  {"Sixth", std::make_shared<SeatColor>("black")},
        {"Ancient", std::make_shared<SeatColor>("grey")},
    };
    return t;
}
const orvik::enum_::EnumTable<Mood>& moodTable() {
    static const orvik::enum_::EnumTable<Mood> t{{"Calm", std::make_shared<Mood>()},
                                                 {"Angry", std::make_shared<Mood>()}};
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(SeatColor, "tests.enums::SeatColor", Enum,
                   .tag("Order", {"Ancient", "First", "Second", "Third", "Fourth", "Fifth", "Sixth"})
                       .staticInit([] { seatTable(); }))
ORVIK_DEFINE_CLASS(Mood, "tests.enums::Mood", Enum, .staticInit([] { moodTable(); }))
ORVIK_DEFINE_CLASS(TwoTags, "tests.enums::TwoTags", Enum, .tag("Order", {"B"}).tag("Order", {"A"}))
ORVIK_DEFINE_CLASS(OrderLacking, "tests.enums::OrderLacking", Enum, .tag("Order", {"A"}))
ORVIK_DEFINE_CLASS(Hollow, "tests.enums::Hollow", Enum)
ORVIK_DEFINE_CLASS(Unregistered, "tests.enums::Unregistered", Enum)

const std::shared_ptr<SeatColor>& SeatColor::Ancient() { return seatTable().byName("Ancient"); }
const std::shared_ptr<SeatColor>& SeatColor::First() { return seatTable().byName("First"); }
const std::shared_ptr<SeatColor>& SeatColor::Second() { return seatTable().byName("Second"); }
const std::shared_ptr<SeatColor>& SeatColor::Third() { return seatTable().byName("Third"); }
const std::shared_ptr<SeatColor>& SeatColor::Sixth() { return seatTable().byName("Sixth"); }
const std::vector<std::shared_ptr<SeatColor>>& SeatColor::all() { return seatTable().all(); }
const std::shared_ptr<Mood>& Mood::Calm() { return moodTable().byName("Calm"); }
const std::shared_ptr<Mood>& Mood::Angry() { return moodTable().byName("Angry"); }

}  // namespace enumtest

namespace {

using enumtest::Hollow;
using enumtest::Mood;
using enumtest::OrderLacking;
using enumtest::SeatColor;
using enumtest::TwoTags;
using enumtest::Unregistered;

std::vector<std::string> names(const orvik::enum_::EnumList& list) {
    std::vector<std::string> out;
    for (const EnumPtr& e : list) out.push_back(e->toString());
    return out;
}

TEST(Enum, OrderTagDecidesTheIndexes) {
    const auto& list = Enum::allEnums(SeatColor::staticClass());
    EXPECT_EQ(names(list),
              (std::vector<std::string>{"Ancient", "First", "Second", "Third", "Fourth", "Fifth", "Sixth"}));
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->index(), static_cast<int32_t>(i));
    }
    EXPECT_EQ(SeatColor::Ancient()->index(), 0);
    EXPECT_EQ(SeatColor::Sixth()->index(), 6);
    EXPECT_EQ(SeatColor::all().front(), SeatColor::Ancient());
    // The registry's own list, whichever way it is asked for.
    EXPECT_EQ(&SeatColor::First()->allEnums(), &list);
}

TEST(Enum, WithoutOrderTagDeclarationOrder) {
    EXPECT_EQ(names(Enum::allEnums(Mood::staticClass())), (std::vector<std::string>{"Calm", "Angry"}));
    EXPECT_EQ(Mood::Angry()->index(), 1);
    EXPECT_EQ(names(Enum::allEnums(CloningType::staticClass())),
              (std::vector<std::string>{"NullClone", "ShallowClone", "DeepClone"}));
}

TEST(Enum, SeveralOrderTagsFollowOneAnother) {
    auto a = std::make_shared<TwoTags>();
    auto b = std::make_shared<TwoTags>();
    Enum::initEnums(TwoTags::staticClass(), {{"A", a}, {"B", b}});
    EXPECT_EQ(names(Enum::allEnums(TwoTags::staticClass())), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(a->index(), 1);
}

TEST(Enum, CompareToGivesTheIndexDifference) {
    EXPECT_EQ(SeatColor::Second()->compareTo(Value(SeatColor::First())), 1);
    EXPECT_EQ(SeatColor::First()->compareTo(Value(SeatColor::Third())), -2);
    EXPECT_EQ(SeatColor::Sixth()->compareTo(Value(SeatColor::Sixth())), 0);
    EXPECT_EQ(ObjectUtil::compare(Value(SeatColor::Ancient()), Value(SeatColor::Sixth())), -6);
}

TEST(Enum, CompareToRefusesOtherClasses) {
    const auto& first = SeatColor::First();
    EXPECT_ERROR(first->compareTo(Value(CloningType::DeepClone())), ArgumentError,
                 "object (DeepClone) is not of class [class SeatColor]");
    EXPECT_ERROR(first->compareTo(Value("First")), ArgumentError, "object (First) is not of class [class SeatColor]");
    EXPECT_ERROR(first->compareTo(Value(nullptr)), ArgumentError, "object (null) is not of class [class SeatColor]");
    EXPECT_ERROR(first->compareTo(Value(1)), ArgumentError, "object (1) is not of class [class SeatColor]");
}

TEST(Enum, EqualityByClassAndIndex) {
    EXPECT_TRUE(ObjectUtil::equals(Value(SeatColor::First()), Value(SeatColor::First())));
    EXPECT_FALSE(ObjectUtil::equals(Value(SeatColor::First()), Value(SeatColor::Second())));
    EXPECT_FALSE(ObjectUtil::equals(Value(SeatColor::First()), Value("First")));
    // Same index, other class.
    EXPECT_FALSE(ObjectUtil::equals(Value(SeatColor::First()), Value(Mood::Angry())));
    EXPECT_FALSE(SeatColor::First()->equals(Value(nullptr)));
}

TEST(Enum, LookupByIdentifier) {
    const auto& clazz = SeatColor::staticClass();
    EXPECT_EQ(Enum::enumForName("First", clazz), SeatColor::First());
    EXPECT_EQ(Enum::enumForName("Ancient", clazz), SeatColor::Ancient());
    EXPECT_EQ(Enum::enumForName("first", clazz), nullptr);
    EXPECT_EQ(Enum::enumForName("FIRST", clazz), nullptr);
    EXPECT_EQ(Enum::enumForName("Seventh", clazz), nullptr);
    EXPECT_EQ(Enum::enumForName("", clazz), nullptr);
    // The colour word is not an identifier.
    EXPECT_EQ(SeatColor::First()->color, "red");
    EXPECT_EQ(Enum::enumForName("red", clazz), nullptr);
}

TEST(Enum, TextFormIsTheIdentifier) {
    const auto& first = SeatColor::First();
    EXPECT_EQ(first->toString(), "First");
    EXPECT_EQ(Enum::nameForEnum(*first), "First");
    EXPECT_EQ(first->value(), "First");
    EXPECT_EQ(Value(first).toString(), "First");
}

TEST(Enum, HashesLikeItsIdentifier) {
    for (const auto& c : SeatColor::all()) {
        EXPECT_EQ(c->hashCode(), ObjectUtil::hashCode(Value(c->toString()))) << c->toString();
        EXPECT_EQ(ObjectUtil::hashCode(Value(c)), ObjectUtil::hashCode(Value(c->toString())));
    }
    EXPECT_EQ(ObjectUtil::hashCode(Value(SeatColor::First())), ObjectUtil::hashCode(Value("First")));
}

TEST(Enum, ConstantsAreTheirOwnCopies) {
    Value first(SeatColor::First());
    EXPECT_EQ(SeatColor::First()->clone(nullptr).get(), first.get());
    CloningContext context;
    EXPECT_EQ(SeatColor::First()->clone(&context).get(), first.get());
    EXPECT_TRUE(context.isCloneRegistered(first));
    EXPECT_EQ(context.fetchClone(first).get(), first.get());

    auto list = std::make_shared<runtime::Array>(
        std::initializer_list<Value>{Value(SeatColor::Third()), Value(Mood::Calm()), Value(SeatColor::Third())});
    CloningContext deep;
    auto copy = ObjectUtil::clone(Value(list), &deep).cast<runtime::Array>();
    ASSERT_NE(copy, list);
    EXPECT_EQ(copy->get(0).get(), SeatColor::Third().get());
    EXPECT_EQ(copy->get(1).get(), Mood::Calm().get());
    EXPECT_EQ(copy->get(2).get(), SeatColor::Third().get());
}

TEST(Enum, SecondRegistrationFailsAndKeepsTheFirst) {
    const auto& clazz = SeatColor::staticClass();
    const auto& before = Enum::allEnums(clazz);
    std::vector<EnumPtr> kept(before.begin(), before.end());
    auto intruder = std::make_shared<SeatColor>("pink");
    EXPECT_ERROR(Enum::initEnums(clazz, {{"First", intruder}}), IllegalOperationError,
                 "initEnums() was already called for class tests.enums::SeatColor");
    const auto& after = Enum::allEnums(clazz);
    EXPECT_EQ(&after, &before);
    EXPECT_EQ(std::vector<EnumPtr>(after.begin(), after.end()), kept);
    EXPECT_EQ(Enum::enumForName("First", clazz), SeatColor::First());
    EXPECT_EQ(intruder->index(), -1);
    EXPECT_EQ(intruder->toString(), "");
}

TEST(Enum, OrderLackingAConstantIsRefused) {
    const auto& clazz = OrderLacking::staticClass();
    auto a = std::make_shared<OrderLacking>();
    auto b = std::make_shared<OrderLacking>();
    EXPECT_ERROR(Enum::initEnums(clazz, {{"A", a}, {"B", b}}), UninitializedError,
                 "Order metadata does not contain all constants declared in tests.enums::OrderLacking");
    // The class stays unregistered.
    EXPECT_ERROR(Enum::allEnums(clazz), IllegalOperationError,
                 "initEnums() was not called for class tests.enums::OrderLacking");
    EXPECT_EQ(a->index(), -1);
}

TEST(Enum, ClassWithoutConstantsIsRefused) {
    const auto& clazz = Hollow::staticClass();
    EXPECT_ERROR(Enum::initEnums(clazz, {}), UninitializedError, "tests.enums::Hollowdoes not declare any constant");
    EXPECT_ERROR(Enum::allEnums(clazz), IllegalOperationError, "initEnums() was not called for class tests.enums::Hollow");
}

TEST(Enum, LookupsOnAnUnregisteredClass) {
    const auto& clazz = Unregistered::staticClass();
    const std::string message = "initEnums() was not called for class tests.enums::Unregistered";
    EXPECT_ERROR(Enum::allEnums(clazz), IllegalOperationError, message);
    EXPECT_ERROR(Enum::enumForName("A", clazz), IllegalOperationError, message);
    auto stray = std::make_shared<Unregistered>();
    EXPECT_ERROR(stray->allEnums(), IllegalOperationError, message);
    EXPECT_ERROR(stray->equals(Value(stray)), IllegalOperationError, message);
    EXPECT_ERROR(stray->compareTo(Value(stray)), IllegalOperationError, message);
    // The class test comes first.
    EXPECT_FALSE(stray->equals(Value("A")));
    EXPECT_ERROR(stray->compareTo(Value("A")), ArgumentError, "object (A) is not of class [class Unregistered]");
}

TEST(Enum, InstanceThatIsNotAConstant) {
    auto stray = std::make_shared<SeatColor>("pink");
    EXPECT_EQ(stray->index(), -1);
    EXPECT_FALSE(ObjectUtil::equals(Value(stray), Value(SeatColor::Ancient())));
    EXPECT_EQ(stray->compareTo(Value(SeatColor::Ancient())), -1);
}

}  // namespace
