/*
 * Pins the identity, order, names and lookups of the model's enumerations, and the arithmetic of
 * HexDirection. Constants are shared instances, so most comparisons are between pointers. Indexes,
 * identifiers and qualified class names are checked as literals, because a reordering or rename
 * would otherwise pass unnoticed. The ready-made constant lists are also shared, so the tests
 * check both that repeated calls return the same list and that changing a clone leaves it alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tavimore/model/GameOption.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModelType.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/population/PopulationType.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/structure/SpaceStructureType.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"

using namespace tavimore::model;
using board::HexDirection;
using orvik::enum_::Enum;
using orvik::collection::ArrayList;
using tavimore::model::PlayerColor;
using runtime::Value;
using ship::ShipType;

namespace {
// The list holds exactly these constants, in this order.
template <class T>
void expectListOf(const ArrayList& list, const std::vector<std::shared_ptr<T>>& expected) {
    // A fatal check, since the loop runs to the list's size and would read past the expected
    // vector if the list were longer.
    ASSERT_EQ(list.size(), static_cast<int32_t>(expected.size()));
    for (int32_t i = 0; i < list.size(); ++i) {
        // Compares object addresses, so an equal but separate constant would fail.
        EXPECT_EQ(list.get(i).get(), expected[static_cast<size_t>(i)].get()) << i;
    }
}
}  // namespace

TEST(ModelEnumerations, IdentifiersAndOrder) {
    EXPECT_EQ(PlayerColor::Ancient()->index(), 0);
    // Ancient takes index 0, so the last of the seven colours has index 6.
    EXPECT_EQ(PlayerColor::Sixth()->index(), 6);
    EXPECT_EQ(PlayerColor::all().size(), 7u);
    EXPECT_EQ(PlayerColor::First()->colorName, "orange");
    EXPECT_EQ(Enum::enumForName("First", PlayerColor::staticClass()), PlayerColor::First());
    // Lookup goes by identifier. The colour name "orange" belongs to First but does not find it.
    EXPECT_EQ(Enum::enumForName("orange", PlayerColor::staticClass()), nullptr);
    EXPECT_EQ(ResourceType::Money()->toString(), "Money");
    // The identifier "Money" and the name field "money" differ in case, so they can't be swapped
    // in a lookup.
    EXPECT_EQ(ResourceType::Money()->name, "money");
    EXPECT_EQ(ResourceType::Materials()->color, 0x00C603u);
    EXPECT_EQ(GamePhaseType::EndGame()->index(), 6);
    EXPECT_EQ(GameType::Supernova()->index(), 1);
    EXPECT_EQ(GameOption::NoPlasmaMissiles()->toString(), "NoPlasmaMissiles");
    EXPECT_EQ(population::PopulationType::Advanced()->name, "advanced");
    EXPECT_EQ(board::HexModelType::Outer()->index(), 2);
    // The qualified name is not the C++ namespace path. It is a separate string that must stay as
    // it is when the class moves in the source tree.
    EXPECT_EQ(PlayerColor::staticClass().qualifiedName(), "com.veltrane.model.player::PlayerColor");
}

// Number the directions clockwise from Forward as 0 to ForwardLeft as 5, and all of these are sums
// modulo 6. Rotating BackwardLeft by ForwardLeft gives 4 + 5 = 9, which wraps to 3, Backward.
// Unrotating Forward by ForwardRight gives 0 - 1, which wraps to 5, ForwardLeft.
TEST(HexDirection, Arithmetic) {
    EXPECT_EQ(HexDirection::ForwardRight()->invert(), HexDirection::BackwardLeft());
    EXPECT_EQ(HexDirection::Forward()->previous(), HexDirection::ForwardLeft());
    EXPECT_EQ(HexDirection::ForwardLeft()->next(), HexDirection::Forward());
    EXPECT_EQ(HexDirection::BackwardLeft()->rotate(*HexDirection::ForwardLeft()), HexDirection::Backward());
    EXPECT_EQ(HexDirection::Forward()->unrotate(*HexDirection::ForwardRight()), HexDirection::ForwardLeft());
    for (const auto& d : HexDirection::all()) {
        // The opposite direction must negate both grid steps, so a step followed by its inverse
        // returns to the starting cell.
        EXPECT_EQ(d->invert()->col, -d->col);
        EXPECT_EQ(d->invert()->row, -d->row);
    }
}

// Angles are in radians, with Forward at 0 and each further direction pi/3 clockwise. With closest
// set, the angle is wrapped into one turn and the nearest direction wins; without it, an angle
// away from a direction gives null.
TEST(HexDirection, AngleLookups) {
    const double pi = 3.141592653589793;
    struct Case {
        double angle;
        bool closest;
        std::shared_ptr<HexDirection> expected;
    };
    // The value 100 is 15 full turns plus about 5.752, just below the 5.760 midpoint between
    // ForwardLeft and Forward, so ForwardLeft wins. 6.2 lies past that midpoint and wraps round to
    // Forward. In the exact lookups, 0.0005 beyond BackwardRight is accepted, while -0.0001 gives
    // null.
    const Case cases[] = {
        {0.9, true, HexDirection::ForwardRight()},
        {-pi / 3, true, HexDirection::ForwardLeft()},
        {6.2, true, HexDirection::Forward()},
        {-0.2, true, HexDirection::Forward()},
        {7 * pi, true, HexDirection::Backward()},
        {100, true, HexDirection::ForwardLeft()},
        {2 * pi / 3 + 0.0005, false, HexDirection::BackwardRight()},
        {0.5, false, nullptr},
        {-0.0001, false, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexDirection::getDirectionForAngle(c.angle, c.closest), c.expected) << c.angle;
    }
}

TEST(ModelEnumerations, ConstantListsAreBuiltOnceAndShared) {
    const auto& resources = ResourceType::allResourceTypes();
    EXPECT_EQ(resources.get(), ResourceType::allResourceTypes().get());
    // The element type is spelled out because it can't be deduced from a braced list. The call for
    // the phases passes a real vector and needs no help.
    expectListOf<ResourceType>(*resources, {ResourceType::Money(), ResourceType::Science(), ResourceType::Materials()});

    const auto& phases = GamePhaseType::allGamePhasesTypes();
    EXPECT_EQ(phases.get(), GamePhaseType::allGamePhasesTypes().get());
    expectListOf(*phases, GamePhaseType::all());
    EXPECT_EQ(phases->get(1).get(), GamePhaseType::Action().get());

    // Compares the addresses of the returned references, so a container built anew per call would
    // fail.
    EXPECT_EQ(&HexDirection::all(), &HexDirection::all());
    EXPECT_EQ(HexDirection::all().size(), 6u);
    EXPECT_EQ(HexDirection::all()[5], HexDirection::ForwardLeft());

    // A caller that wants to change such a list copies it first.
    auto copy = std::static_pointer_cast<ArrayList>(resources->clone());
    // Removing from the clone must leave the shared list at three entries, which shows that the
    // clone has storage of its own.
    copy->removeAt(0);
    EXPECT_EQ(resources->size(), 3);
}

// Each type has two strings: the identifier, found through enumForName, and a two-digit code kept
// in the name field, found through getShipTypeForName. The code runs one ahead of the index, so
// Cruiser has index 1 and code "02".
TEST(ShipType, IdentifiersCodesAndOrder) {
    struct Row {
        std::shared_ptr<ShipType> type;
        int32_t index;
        const char* identifier;
        const char* code;
    };
    const Row rows[] = {
        {ShipType::Interceptor(), 0, "Interceptor", "01"},
        {ShipType::Cruiser(), 1, "Cruiser", "02"},
        {ShipType::Dreadnought(), 2, "Dreadnought", "03"},
        {ShipType::Starbase(), 3, "Starbase", "04"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.type->index(), r.index);
        EXPECT_EQ(r.type->toString(), r.identifier);
        EXPECT_EQ(r.type->name, r.code);
        EXPECT_EQ(ShipType::getShipTypeForName(r.code), r.type);
        EXPECT_EQ(Enum::enumForName(r.identifier, ShipType::staticClass()), r.type);
    }
    EXPECT_EQ(ShipType::staticClass().qualifiedName(), "com.veltrane.model.ship::ShipType");
}

// The match is exact: an unused code, an identifier and a code without its leading zero all raise
// an ArgumentError that quotes the input. This differs from enumForName, which answers null for an
// unknown name.
TEST(ShipType, GetShipTypeForNameRefusesAnythingButACode) {
    EXPECT_ERROR(ShipType::getShipTypeForName("05"), runtime::error::ArgumentError, "invalid name: 05");
    EXPECT_ERROR(ShipType::getShipTypeForName("Cruiser"), runtime::error::ArgumentError, "invalid name: Cruiser");
    EXPECT_ERROR(ShipType::getShipTypeForName(""), runtime::error::ArgumentError, "invalid name: ");
    EXPECT_ERROR(ShipType::getShipTypeForName("1"), runtime::error::ArgumentError, "invalid name: 1");
}

TEST(ShipType, DreadnoughtBeforeCruiserOrder) {
    const auto& order = ShipType::dreadnoughtBeforeCruiserOrder();
    // The order is handed out by reference to one shared vector, so callers may hold on to it.
    EXPECT_EQ(&order, &ShipType::dreadnoughtBeforeCruiserOrder());
    const std::vector<std::shared_ptr<ShipType>> expected{ShipType::Interceptor(), ShipType::Dreadnought(),
                                                          ShipType::Cruiser(), ShipType::Starbase()};
    EXPECT_EQ(order, expected);
    // The enumeration's own order is untouched.
    EXPECT_EQ(ShipType::all()[1], ShipType::Cruiser());
}

TEST(SpaceStructureType, Order) {
    using structure::SpaceStructureType;
    EXPECT_EQ(SpaceStructureType::Monolith()->index(), 0);
    EXPECT_EQ(SpaceStructureType::Orbital()->index(), 1);
    EXPECT_EQ(SpaceStructureType::all().size(), 2u);
    EXPECT_EQ(Enum::enumForName("Orbital", SpaceStructureType::staticClass()), SpaceStructureType::Orbital());
    EXPECT_EQ(SpaceStructureType::staticClass().qualifiedName(), "com.veltrane.model.structure::SpaceStructureType");
}
