/*
 * Checks the model enumerations in memory: their indices, identifiers and display values, and the
 * turning and angle arithmetic of HexDirection. The constants are shared objects, so most
 * expectations compare pointers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "com/veltrane/model/GameOption.h"
#include "com/veltrane/model/GamePhaseType.h"
#include "com/veltrane/model/GameType.h"
#include "com/veltrane/model/ResourceType.h"
#include "com/veltrane/model/board/HexDirection.h"
#include "com/veltrane/model/board/HexModelType.h"
#include "com/veltrane/model/player/PlayerColor.h"
#include "com/veltrane/model/population/PopulationType.h"
#include "runtime/ClassInfo.h"

using namespace com::veltrane::model;
using board::HexDirection;
using orvik::enum_::Enum;
using player::PlayerColor;

TEST(ModelEnumerations, IdentifiersAndOrder) {
    // Ancient takes index 0, which leaves 1 to 6 for the six seat colours and makes seven in all.
    // The stream keys of ships count colours by the same range.
    EXPECT_EQ(PlayerColor::Ancient()->index(), 0);
    EXPECT_EQ(PlayerColor::Sixth()->index(), 6);
    EXPECT_EQ(PlayerColor::all().size(), 7u);
    EXPECT_EQ(PlayerColor::First()->colorName, "orange");
    // Lookup goes by the declared identifier, not the display name: "First" is found, while its
    // colour name "orange" gives null.
    EXPECT_EQ(Enum::enumForName("First", PlayerColor::staticClass()), PlayerColor::First());
    EXPECT_EQ(Enum::enumForName("orange", PlayerColor::staticClass()), nullptr);
    EXPECT_EQ(ResourceType::Money()->toString(), "Money");
    EXPECT_EQ(ResourceType::Money()->name, "money");
    EXPECT_EQ(ResourceType::Materials()->color, 0x00C603u);
    EXPECT_EQ(GamePhaseType::EndGame()->index(), 6);
    EXPECT_EQ(GameType::Supernova()->index(), 1);
    EXPECT_EQ(GameOption::NoPlasmaMissiles()->toString(), "NoPlasmaMissiles");
    EXPECT_EQ(population::PopulationType::Advanced()->name, "advanced");
    EXPECT_EQ(board::HexModelType::Outer()->index(), 2);
    // The same address twice shows that the list is not rebuilt on each call.
    EXPECT_EQ(&HexDirection::allHexDirection(), &HexDirection::allHexDirection());
    EXPECT_EQ(PlayerColor::staticClass().qualifiedName(), "com.veltrane.model.player::PlayerColor");
}

TEST(HexDirection, Arithmetic) {
    EXPECT_EQ(HexDirection::ForwardRight()->invert(), HexDirection::BackwardLeft());
    EXPECT_EQ(HexDirection::Forward()->previous(), HexDirection::ForwardLeft());
    EXPECT_EQ(HexDirection::ForwardLeft()->next(), HexDirection::Forward());
    // Counting clockwise steps from Forward as 0, BackwardLeft is 4 and ForwardLeft is 5; 4 + 5 =
    // 9, which wraps to 3, Backward. The next line goes the other way: 0 - 1 wraps to 5,
    // ForwardLeft.
    EXPECT_EQ(HexDirection::BackwardLeft()->rotate(*HexDirection::ForwardLeft()), HexDirection::Backward());
    EXPECT_EQ(HexDirection::Forward()->unrotate(*HexDirection::ForwardRight()), HexDirection::ForwardLeft());
    for (const auto& d : HexDirection::allHexDirection()) {
        // Opposite directions must cancel out, so that a step and its inverse lead back to the
        // same cell.
        EXPECT_EQ(d->invert()->col, -d->col);
        EXPECT_EQ(d->invert()->row, -d->row);
    }
}

TEST(HexDirection, AngleLookups) {
    const double pi = 3.141592653589793;
    struct Case {
        double angle;
        // True asks for the nearest direction whatever the angle; false accepts only an angle that
        // practically equals a direction's own.
        bool closest;
        std::shared_ptr<HexDirection> expected;
    };
    // Directions lie pi/3 apart, and angles wrap at a full turn. So 7 * pi counts as pi, Backward,
    // and 100 leaves about 5.752 after fifteen turns, just under the border at about 5.760 between
    // ForwardLeft and Forward. Without closest, an excess of 0.0005 still matches, 0.5 does not,
    // and -0.0001 is expected to give null although Forward lies at zero.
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
