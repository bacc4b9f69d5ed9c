/*
 * Checks how a fleet marker lays out its images, turns a count into digits, batches the result and
 * reports changes. The fixture builds a full or a small marker from the board art; a test then
 * changes it, calls validateContents and reads the quads back from its batch. Validation has to
 * come before reading, because a change leaves the contents invalid until then. One test goes
 * round the batch and draws the marker into a recorded frame instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/support/RenderTestSupport.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/board/BoardTextures.h"
#include "tavimore/display/game/board/base/fleet/FleetDisplay.h"
#include "tavimore/display/game/board/small/fleet/SmallFleetDisplay.h"
#include "tavimore/display/support/BatchInspection.h"
#include "tavimore/display/support/BoardAssets.h"
#include "tavimore/model/ship/ShipType.h"

using engine::render::BlendMode;
using tavimore::display::components::MultiQuadBatchDisplayObjectContainer;
using tavimore::display::game::board::BoardTextures;
using tavimore::display::game::board::base::fleet::FleetDisplay;
using tavimore::display::game::board::small::fleet::SmallFleetDisplay;
using tavimore::model::ship::ShipType;

namespace {

// GoogleTest builds a new fixture object for each test, so a marker changed in one test does not
// reach another.
class FleetMarkers : public ::testing::Test {
protected:
    std::shared_ptr<engine::assets::AssetStore> assets = displaytest::boardAssets();

    // A null type is a valid argument: the marker then shows the first of its four icons.
    std::shared_ptr<FleetDisplay> marker(const std::shared_ptr<ShipType>& type = nullptr) {
        return std::make_shared<FleetDisplay>(0x00A2FF, assets->texture("board/fleet/fleet_marker"),
                                              assets->texture("board/fleet/fleet_count"), type,
                                              BoardTextures::family(*assets, "board/fleet/rerudo", 4), digits());
    }
    std::shared_ptr<SmallFleetDisplay> small() {
        return std::make_shared<SmallFleetDisplay>(0x00A2FF, assets->texture("board/fleet/fleet_count"), digits());
    }
    std::vector<engine::texture::TexturePtr> digits() { return BoardTextures::family(*assets, "board/fleet/digits/"); }
    // The index is not checked, so d has to be a real digit. The -1 of the count table would turn
    // into a huge index, which is why that test looks at c.second < 0 before calling this.
    engine::texture::TexturePtr digit(int d) { return digits()[static_cast<size_t>(d)]; }
};

// Counts the notices raised while change runs. The listener holds n by reference, so it is removed
// before n goes out of scope.
int invalidations(MultiQuadBatchDisplayObjectContainer& display, const std::function<void()>& change) {
    int n = 0;
    auto id = display.addNoticeListener(MultiQuadBatchDisplayObjectContainer::CONTENTS_INVALIDATED_EVENT,
                                        [&](engine::notice::Notice&) { ++n; });
    change();
    display.removeNoticeListener(id);
    return n;
}

}  // namespace

TEST_F(FleetMarkers, MarkerIconAndBadgeStandOnWholePixels) {
    auto m = marker(ShipType::Cruiser());
    // Children in order: marker, icon, badge.
    ASSERT_EQ(m->numChildren(), 3);
    EXPECT_EQ(m->getChildAt(0), m->baseImage());
    EXPECT_EQ(m->getChildAt(1), m->shipImage());
    EXPECT_EQ(m->getChildAt(2), m->countBgImage());
    EXPECT_EQ(m->baseImage()->color(), 0x00A2FFu);
    EXPECT_EQ(m->countBgImage()->color(), 0x00A2FFu);
    EXPECT_EQ(m->shipImage()->color(), 0xFFFFFFu);  // the icon is not tinted
    // The cruiser's icon (28 × 18) stands on a line 3 below the 40 × 40 marker's middle.
    EXPECT_EQ(m->shipIconIndex(), 1);
    // The pivot is the middle of the icon's foot (28 / 2, 18). Placed at (20, 20 + 3), the icon
    // covers x 6 … 34 and y 5 … 23 of the marker.
    EXPECT_EQ(m->shipImage()->pivotX(), 14);
    EXPECT_EQ(m->shipImage()->pivotY(), 18);
    EXPECT_EQ(m->shipImage()->x(), 20);
    EXPECT_EQ(m->shipImage()->y(), 23);
    // The badge (18 × 18) on the marker's lower right corner.
    EXPECT_EQ(m->countBgImage()->pivotX(), 9);
    // With its pivot at 9 the badge covers x 26 … 44, so it reaches 4 units past the 40-wide
    // marker and makes the whole box 44 wide.
    EXPECT_EQ(m->countBgImage()->x(), 35);
    EXPECT_EQ(m->countBgImage()->y(), 35);
    // The icon is anchored again to each new texture (the starbase's is 22 × 22).
    m->setShipType(*ShipType::Starbase());
    EXPECT_EQ(m->shipIconIndex(), 3);
    // With the cruiser's pivot of 18 kept, the 22-high icon would hang 4 units below the line it
    // stands on.
    EXPECT_EQ(m->shipImage()->width(), 22);
    EXPECT_EQ(m->shipImage()->pivotX(), 11);
    EXPECT_EQ(m->shipImage()->pivotY(), 22);
}

TEST_F(FleetMarkers, WithoutAShipTypeTheFirstIconShows) {
    auto m = marker();
    EXPECT_EQ(m->shipIconIndex(), 0);
    // Icon indexes count from 0 and texture names from 01, so index 0 is texture 01.
    EXPECT_EQ(m->shipImage()->texture(), assets->texture("board/fleet/rerudo/01"));
    m->setAncientCruiser();
    EXPECT_EQ(m->shipIconIndex(), 0);
    m->setGCDS();
    EXPECT_EQ(m->shipIconIndex(), 1);
}

TEST_F(FleetMarkers, CountsInOneOrTwoDigits) {
    auto m = marker();
    const double bx = m->countBgImage()->x(), by = m->countBgImage()->y();
    struct Case {
        int count;
        int first, second;  // -1: not attached
    };
    // One marker goes through all cases, so the second digit has to come and go: 7 to 10 attaches
    // it, 99 to 0 takes it off. Counts are held within 0 … 99, so 150 shows as 99 and -4 as 0.
    for (const Case& c : {Case{7, 7, -1}, Case{10, 1, 0}, Case{99, 9, 9}, Case{0, 0, -1}, Case{12, 1, 2},
                          Case{3, 3, -1}, Case{150, 9, 9}, Case{-4, 0, -1}}) {
        SCOPED_TRACE(c.count);
        m->setCount(c.count);
        auto first = m->attachedDigit(0);
        auto second = m->attachedDigit(1);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->texture(), digit(c.first));
        EXPECT_EQ(first->color(), 0x00A2FFu);
        if (c.second < 0) {
            // One digit (8 × 12) centred on the badge.
            EXPECT_FALSE(second);
            EXPECT_EQ(first->pivotX(), 4);
            EXPECT_EQ(first->pivotY(), 6);
            EXPECT_EQ(first->x(), bx);
            EXPECT_EQ(first->y(), by);
            EXPECT_EQ(m->numChildren(), 4);
        } else {
            // Tens right-aligned at the centre + 1, units left-aligned at the centre - 3.
            ASSERT_TRUE(second);
            EXPECT_EQ(second->texture(), digit(c.second));
            // With 8-wide digits the tens cover bx - 7 … bx + 1 and the units bx - 3 … bx + 5. The
            // two boxes overlap by 4 units.
            EXPECT_EQ(first->pivotX(), 8);
            EXPECT_EQ(first->x(), bx + 1);
            EXPECT_EQ(second->pivotX(), 0);
            EXPECT_EQ(second->x(), bx - 3);
            EXPECT_EQ(second->y(), by);
            EXPECT_EQ(m->numChildren(), 5);
        }
    }
    // Going from two digits to one leaves one digit in the batch.
    m->setCount(12);
    m->setCount(3);
    m->validateContents();
    // Marker, icon, badge and one digit; a units digit left behind would make five.
    EXPECT_EQ(displaytest::batchedQuads(*m->batch()).size(), 4u);
}

TEST_F(FleetMarkers, TheBatchHoldsEveryImageInNormalBlendingAtFullAlpha) {
    auto m = marker(ShipType::Interceptor());
    m->setCount(25);
    m->setAlpha(0.5);  // the hex display applies the marker's alpha when it merges
    m->validateContents();
    const auto quads = displaytest::batchedQuads(*m->batch());
    ASSERT_EQ(quads.size(), 5u);
    for (const auto& q : quads) {
        EXPECT_EQ(q.mode, BlendMode::Normal);
        // The quads keep alpha 1 although the marker has 0.5. If the batch carried the 0.5 as
        // well, merging would apply it twice and give 0.25.
        EXPECT_EQ(q.alpha, 1);
    }
    EXPECT_EQ(quads[0].color, 0x00A2FFu);  // marker
    EXPECT_EQ(quads[1].color, 0xFFFFFFu);  // icon
    EXPECT_EQ(quads[2].width(), 18);       // badge
}

TEST_F(FleetMarkers, ASmallMarkerIsTheBadgeAloneAndIgnoresShipTypes) {
    auto m = small();
    m->setCount(4);
    m->validateContents();
    EXPECT_FALSE(m->baseImage());
    EXPECT_FALSE(m->shipImage());
    EXPECT_EQ(m->shipIconIndex(), -1);
    EXPECT_EQ(m->countBgImage()->x(), 0);
    EXPECT_EQ(m->countBgImage()->y(), 0);
    // The contents were validated just before, so a notice counted here could only come from these
    // three calls. There is no icon for them to change.
    EXPECT_EQ(invalidations(*m,
                            [&] {
                                m->setShipType(*ShipType::Cruiser());
                                m->setAncientCruiser();
                                m->setGCDS();
                            }),
              0);
    EXPECT_TRUE(m->contentsValid());
    EXPECT_EQ(displaytest::batchedQuads(*m->batch()).size(), 2u);
}

TEST_F(FleetMarkers, ChangesInvalidateTheBatchAndReachTheOwner) {
    auto m = marker();
    // How many notices one change raises is left open; at least one has to reach the listener.
    EXPECT_GE(invalidations(*m, [&] { m->setCount(5); }), 1);
    EXPECT_FALSE(m->contentsValid());
    m->validateContents();
    EXPECT_GE(invalidations(*m, [&] { m->setShipType(*ShipType::Dreadnought()); }), 1);
}

TEST_F(FleetMarkers, DrawnAloneItIsAPlainContainer) {
    auto m = marker();
    m->setCount(3);
    enginetest::RecordedFrame frame(100, 100);
    frame.draw(*m);
    // Marker, icon, badge and digit in one run of the page.
    ASSERT_EQ(frame.renderer.draws().size(), 1u);
    // Four quads of two triangles each. They fit in one draw only while all four images share a
    // texture page and a blend mode.
    EXPECT_EQ(frame.renderer.draws()[0].triangles, 8);
}

TEST_F(FleetMarkers, RefusesIncompleteArt) {
    // The digits are complete here, so only the empty icon list can be refused. The second case
    // has no icons to give and fails on its single digit.
    EXPECT_ERROR(FleetDisplay(1, assets->texture("board/fleet/fleet_marker"),
                              assets->texture("board/fleet/fleet_count"), nullptr, {}, digits()),
                 runtime::error::ArgumentError, "a fleet marker needs its ship icon textures");
    EXPECT_ERROR(SmallFleetDisplay(1, assets->texture("board/fleet/fleet_count"), {digit(0)}),
                 runtime::error::ArgumentError, "a fleet marker needs ten digit textures");
}
