/*
 * Pins down the value behaviour of Technology and the constants of TechnologyCategory. Equality
 * looks at all four values, the hash comes from the name alone, and the order uses category, cost
 * and name, so the three don't draw the same lines between technologies. The error tests fix the
 * exact messages for things that can't be ordered.
 */
#include <gtest/gtest.h>

#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"
#include "orvik/enum/Enum.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassInfo.h"
#include "runtime/String.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using tavimore::model::research::technology::Technology;
using tavimore::model::research::technology::TechnologyCategory;
using orvik::object::ObjectUtil;
using runtime::Value;

namespace {

// Shortens the construction; each call returns a separate object, so comparisons between two
// results test values and not identity.
std::shared_ptr<Technology> tech(const std::string& name, const std::shared_ptr<TechnologyCategory>& category,
                                 int32_t cost, int32_t minimalCost) {
    return std::make_shared<Technology>(name, category, cost, minimalCost);
}

}  // namespace

TEST(TechnologyCategory, ConstantsInOrder) {
    const auto& all = TechnologyCategory::all();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], TechnologyCategory::Military());
    EXPECT_EQ(all[1], TechnologyCategory::Grid());
    EXPECT_EQ(all[2], TechnologyCategory::Nano());
    // The index follows the order of the constants, starting at 0.
    EXPECT_EQ(TechnologyCategory::Nano()->index(), 2);
    EXPECT_EQ(TechnologyCategory::Military()->toString(), "Military");
    EXPECT_EQ(TechnologyCategory::Military()->name, "military");
    EXPECT_EQ(TechnologyCategory::Grid()->name, "grid");
    EXPECT_EQ(TechnologyCategory::Nano()->name, "nano");
    // Lookup goes by the capitalised constant name that toString gives, not by the lower-case name
    // field. A miss returns null and doesn't throw.
    EXPECT_EQ(orvik::enum_::Enum::enumForName("Grid", TechnologyCategory::staticClass()), TechnologyCategory::Grid());
    EXPECT_EQ(orvik::enum_::Enum::enumForName("grid", TechnologyCategory::staticClass()), nullptr);
    EXPECT_EQ(TechnologyCategory::staticClass().qualifiedName(),
              "com.veltrane.model.research.technology::TechnologyCategory");
}

// A default-constructed technology has no category and -1 for both costs, values that none of the
// deck's technologies use. It can be created and read, but it can't be ordered until it has a
// category.
TEST(Technology, DefaultsAreForTheStreamReader) {
    Technology t;
    EXPECT_EQ(t.name(), "");
    EXPECT_EQ(t.category(), nullptr);
    EXPECT_EQ(t.cost(), -1);
    EXPECT_EQ(t.minimalCost(), -1);
    EXPECT_EQ(t.hashCode(), 0);
    EXPECT_EQ(Technology::staticClass().qualifiedName(), "com.veltrane.model.research.technology::Technology");
}

// Cost and category don't enter the hash, so technologies that share a name collide, which is
// allowed because equality still tells them apart. The hash also equals that of the plain string,
// although the two are never equal.
TEST(Technology, HashIsTheTextHashOfTheName) {
    auto t = tech("plasma-cannon", TechnologyCategory::Military(), 6, 4);
    EXPECT_EQ(t->hashCode(), runtime::String::hashCode("plasma-cannon"));
    EXPECT_EQ(ObjectUtil::hashCode(Value(t)), ObjectUtil::hashCode(Value("plasma-cannon")));
}

TEST(Technology, EqualByValue) {
    auto a = tech("plasma-cannon", TechnologyCategory::Military(), 6, 4);
    EXPECT_TRUE(ObjectUtil::equals(Value(a), Value(tech("plasma-cannon", TechnologyCategory::Military(), 6, 4))));
    // From here each line changes one value of the four, so a field dropped from the comparison
    // would make exactly one of these checks fail.
    EXPECT_FALSE(a->equals(Value(tech("plasma-cannons", TechnologyCategory::Military(), 6, 4))));
    EXPECT_FALSE(a->equals(Value(tech("plasma-cannon", TechnologyCategory::Grid(), 6, 4))));
    EXPECT_FALSE(a->equals(Value(tech("plasma-cannon", TechnologyCategory::Military(), 7, 4))));
    EXPECT_FALSE(a->equals(Value(tech("plasma-cannon", TechnologyCategory::Military(), 6, 3))));
    EXPECT_FALSE(a->equals(Value("plasma-cannon")));
    EXPECT_FALSE(a->equals(Value(nullptr)));
}

TEST(Technology, NaturalOrderIsCategoryThenCostThenName) {
    auto gluon = tech("gluon-computer", TechnologyCategory::Military(), 16, 8);
    auto gauss = tech("gauss-shield", TechnologyCategory::Grid(), 2, 2);
    // Category outranks cost: gluon-computer costs 16 and gauss-shield 2, yet Military comes
    // before Grid.
    EXPECT_LT(gluon->compareTo(Value(gauss)), 0);
    EXPECT_GT(gauss->compareTo(Value(gluon)), 0);
    auto cheap = tech("starbase", TechnologyCategory::Military(), 4, 3);
    // Within a category the result is the difference of the costs, 4 - 16 = -12, so callers should
    // rely on the sign only.
    EXPECT_EQ(cheap->compareTo(Value(gluon)), -12);
    auto b = tech("b", TechnologyCategory::Nano(), 4, 3);
    auto a = tech("a", TechnologyCategory::Nano(), 4, 1);
    // With category and cost equal, the name decides. The minimal costs 3 and 1 play no part.
    EXPECT_EQ(b->compareTo(Value(a)), 1);
    EXPECT_EQ(a->compareTo(Value(b)), -1);
    // A result of 0 doesn't mean equal: these two differ in minimal cost, which equality does
    // count.
    EXPECT_EQ(a->compareTo(Value(tech("a", TechnologyCategory::Nano(), 4, 3))), 0);
}

TEST(Technology, ComparedOnlyWithTechnologies) {
    auto t = tech("orbital", TechnologyCategory::Nano(), 8, 5);
    EXPECT_ERROR(t->compareTo(Value("orbital")), runtime::error::TypeError,
                 "Type Coercion failed: cannot convert orbital (String) to the requested class");
    EXPECT_ERROR(t->compareTo(Value(nullptr)), runtime::error::TypeError,
                 "a technology can only be compared with a technology, not with null");
    // Either side lacking a category is enough to make the comparison fail, and the message prints
    // both in their text form.
    EXPECT_ERROR(t->compareTo(Value(std::make_shared<Technology>())), runtime::error::TypeError,
                 "a technology without a category has no order: orbital(Nano, 8/5), (null, -1/-1)");
}

TEST(Technology, TextForm) {
    // The form is name(category, cost/minimal cost).
    EXPECT_EQ(tech("plasma-cannon", TechnologyCategory::Military(), 6, 4)->toString(), "plasma-cannon(Military, 6/4)");
    EXPECT_EQ(Value(tech("monolith", TechnologyCategory::Nano(), 12, 6)).toString(), "monolith(Nano, 12/6)");
}
