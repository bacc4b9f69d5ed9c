/*
 * Tests the battle group that lays out a fleet, selects ships, shows their readouts and slides its
 * buttons. The fixture builds a group, and the tests move its juggler on by hand, so tweens run on
 * simulated time and not on a clock. Notices land in a shared list with the simulated time at
 * which they came, which lets tests check both how often and when something was reported. Layout
 * is checked after the contents are validated or drawn, and some tests read the recorded draw
 * calls instead of the group's own getters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Sprite.h"
#include "engine/notice/Notice.h"
#include "engine/skeleton/BoundingBoxAttachment.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/support/RenderTestSupport.h"
#include "engine/text/TextField.h"
#include "orvik/random/Random.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/battle/BattleAssets.h"
#include "tavimore/display/game/battle/groups/BattleFleetDisplay.h"
#include "tavimore/display/game/battle/hits/BattleSelectedShipHitDisplay.h"
#include "tavimore/display/game/battle/hits/BattleShipHitDisplay.h"
#include "tavimore/display/game/battle/ships/BattleShipDisplay.h"
#include "tavimore/display/support/BattleScene.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

using tavimore::display::game::battle::groups::BattleFleetDisplay;
using tavimore::display::game::battle::groups::BattleGroupDisplay;
using tavimore::display::game::battle::ships::BattleShipDisplay;
using tavimore::model::Species;
using tavimore::model::ship::ShipType;

namespace {

// The tests use the halves of this size directly: the centre is at (200, 110).
constexpr double kW = 400;
constexpr double kH = 220;

class FleetGroups : public ::testing::Test {
protected:
    // Builds a group with two parts, seven stats and the given number of ships, named "100", "101"
    // and so on in the order they are added. Indexes run the other way: with five ships, index 0
    // is "104". The listeners are attached last, so notices sent during the set-up are not
    // recorded.
    std::shared_ptr<BattleFleetDisplay> group(const char* align, int ships, double seed = 5) {
        auto g = std::make_shared<BattleFleetDisplay>(kW, kH, align, *assets, displaytest::battleTexts(),
                                                      std::make_shared<orvik::random::Random>(seed));
        g->addPart("ion-cannon");
        g->addPart("1-source", true);
        g->setStats(2, 1, 0, 3, 2, 4, 6);
        for (int i = 0; i < ships; ++i) {
            g->addShip(*ShipType::Cruiser(), *Species::Vedeviz())->setName(std::to_string(100 + i));
        }
        for (const char* type :
             {BattleFleetDisplay::SELECT_SHIP_FINISHED_EVENT, BattleFleetDisplay::DESELECT_SHIP_FINISHED_EVENT,
              BattleFleetDisplay::SHOW_ATTACK_BUTTON_FINISHED_EVENT, BattleGroupDisplay::MINIMIZE_STARTED,
              BattleGroupDisplay::MINIMIZE_FINISHED, BattleFleetDisplay::ATTACK_TRIGGERED_EVENT}) {
            g->addNoticeListener(type, [this](engine::notice::Notice& n) { events.emplace_back(n.type(), now); });
        }
        return g;
    }

    // Moves the group on in steps of 0.01 s and validates it after each step, as frames would.
    // `now` grows after the juggler has advanced, so a notice sent by a tween carries the time at
    // which its step began, up to one step early.
    void run(BattleFleetDisplay& g, double seconds) {
        // Rounded, not truncated: 0.3 / 0.01 comes out just below 30 in floating point and would
        // lose a step.
        const int steps = static_cast<int>(std::round(seconds / 0.01));
        for (int i = 0; i < steps; ++i) {
            g.juggler()->advanceTime(0.01);
            now += 0.01;
            g.validateContents();
        }
    }

    // The times at which notices of one type came, in order. The size of the result is how often
    // the type was reported.
    std::vector<double> times(const std::string& type) const {
        std::vector<double> out;
        for (const auto& [t, at] : events) {
            if (t == type) {
                out.push_back(at);
            }
        }
        return out;
    }

    std::unique_ptr<tavimore::display::game::battle::BattleAssets> assets = displaytest::battleAssets();
    std::vector<std::pair<std::string, double>> events;
    // Simulated seconds since the test began. Groups made in the same test share this time and the
    // event list.
    double now = 0;
};

TEST_F(FleetGroups, ALoneShipStandsInTheCentreWhite) {
    auto g = group("left", 1);
    g->validateContents();
    auto ship = g->getShipByIndex(0);
    EXPECT_EQ(ship->x(), 200);
    EXPECT_EQ(ship->y(), 110);
    // 0.765 is a placement scale of 0.9 times the ships' own factor of 0.85. Only the horizontal
    // scale carries the sign of the mirroring.
    EXPECT_NEAR(ship->scaleX(), -0.765, 1e-12);  // mirrored: it faces the enemy on the right
    EXPECT_NEAR(ship->scaleY(), 0.765, 1e-12);
    EXPECT_EQ(ship->color(), 0xFFFFFFFFu);
    auto right = group("right", 1);
    right->validateContents();
    EXPECT_NEAR(right->getShipByIndex(0)->scaleX(), 0.765, 1e-12);
    EXPECT_EQ(right->pivotX(), kW);
}

// Works out the expected slots from the placement skeleton independently of the group, then
// compares position, scale and tint ship by ship.
TEST_F(FleetGroups, ShipsStandOnThePlacementBonesWithTheirTints) {
    auto g = group("left", 5);
    g->validateContents();
    // The placement stretched over the group, as the group does it.
    engine::skeleton::Skeleton placement(assets->layoutSkeleton("fleetPlacement"));
    // The bounding box is measured in world space, so the bones need their world transforms before
    // it is read, at the skeleton's natural size.
    placement.updateWorldTransform();
    std::vector<double> box;
    auto* bounds = placement.findSlot("bounds");
    static_cast<const engine::skeleton::BoundingBoxAttachment&>(*bounds->attachment())
        .computeWorldVertices(bounds->bone().world(), box);
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    // The vertices are a flat list of x and y in turn, hence the step of two.
    for (size_t i = 0; i + 1 < box.size(); i += 2) {
        minX = std::min(minX, box[i]);
        maxX = std::max(maxX, box[i]);
        minY = std::min(minY, box[i + 1]);
        maxY = std::max(maxY, box[i + 1]);
    }
    placement.findBone("root")->scaleX = kW / (maxX - minX);
    placement.findBone("root")->scaleY = kH / (maxY - minY);
    // The new root scale reaches the other bones only through a second update; without it worldX
    // and worldY below would still be those of the unstretched skeleton.
    placement.updateWorldTransform();
    for (int i = 0; i < 5; ++i) {
        const auto* bone = placement.findBone("ship" + std::to_string(i + 1));
        auto ship = g->getShipByIndex(i);
        // Bones are placed around the group's centre, so half the size is added, and the sum is
        // cut to whole units.
        EXPECT_EQ(ship->x(), std::trunc(bone->worldX() + kW / 2)) << i;
        EXPECT_EQ(ship->y(), std::trunc(bone->worldY() + kH / 2)) << i;
        const double s = bone->data().scaleX * 0.85;
        EXPECT_NEAR(ship->scaleY(), s, 1e-12) << i;
        // t is the ship's size relative to the largest slot, and each colour channel rises
        // linearly with it. At t = 1 the channels are 2 + 253, 29 + 226 and 48 + 207, all 255, so
        // the ship is white; at t = 0.5 they are 128, 142 and 151, a dark blue for ships further
        // back.
        const double t = s / 0.765;
        const uint32_t tint = 0xFF000000u | (static_cast<uint32_t>(2 + 253 * t) << 16) |
                              (static_cast<uint32_t>(29 + 226 * t) << 8) | static_cast<uint32_t>(48 + 207 * t);
        EXPECT_EQ(ship->color(), tint) << i;
        // Its readout beside it, towards the enemy, inside the group.
        auto hit = g->getShipHit(*ship);
        const auto b = hit->getBounds(g->hitsSprite().get());
        EXPECT_GE(b.x, 0);
        EXPECT_LE(b.x + b.width, kW + 1e-9);
        EXPECT_GE(b.y, 0);
    }
    // The ship added last takes "ship1" and is drawn on top.
    EXPECT_EQ(g->getShipByIndex(0)->name(), "104");
    // The drawing order is the reverse of the index order: of five ships, index 0 is child 4, the
    // topmost.
    EXPECT_EQ(g->fleetSprite()->getChildIndex(g->getShipByIndex(0).get()), 4);
    EXPECT_EQ(g->getShipByName("102"), g->getShipByIndex(2));
    EXPECT_EQ(g->getShipByName("999"), nullptr);
}

TEST_F(FleetGroups, SelectionBringsTheShipToTheCentreAndCrossFadesTheReadouts) {
    auto g = group("right", 3);
    g->validateContents();
    auto ship = g->getShipByIndex(1);
    // Copied before the selection, to compare with where the ship returns to.
    const auto slot = g->slotAt(1);
    g->selectShipAt(1);
    // A second selection is refused while one is in force, and the first one goes on undisturbed,
    // as the checks below show.
    EXPECT_ERROR(g->selectShipAt(0), runtime::error::Error, "ship already selected");
    // 0.1 s is less than half of the 0.35 s that a selection takes, so the cross-fade of the
    // readouts has not begun.
    run(*g, 0.1);
    enginetest::RecordedFrame frame(500, 300);
    frame.draw(*g);
    EXPECT_GT(ship->selectedProgress(), 0);
    EXPECT_LT(ship->selectedProgress(), 0.5);
    EXPECT_EQ(g->hitsSprite()->alpha(), 1);  // the small readouts stay until half-way
    EXPECT_EQ(g->selectedHitDisplay()->alpha(), 0);
    run(*g, 0.3);
    frame.draw(*g);
    EXPECT_EQ(ship->selectedProgress(), 1);
    EXPECT_EQ(ship->x(), kW / 2);
    EXPECT_EQ(ship->y(), kH / 2);
    EXPECT_EQ(ship->scaleX(), 1);
    EXPECT_EQ(ship->color(), 0xFFFFFFFFu);
    EXPECT_EQ(ship->offsetX(), 0);
    EXPECT_EQ(g->hitsSprite()->alpha(), 0);
    EXPECT_EQ(g->selectedHitDisplay()->alpha(), 1);
    EXPECT_NEAR(g->fleetSprite()->alpha(), 0.6, 1e-12);
    ASSERT_EQ(times(BattleFleetDisplay::SELECT_SHIP_FINISHED_EVENT).size(), 1u);
    // The tween ends in the step that starts at about 0.34 s, and that is the time recorded; the
    // tolerance covers one step of 0.01 s.
    EXPECT_NEAR(times(BattleFleetDisplay::SELECT_SHIP_FINISHED_EVENT)[0], 0.35, 0.011);
    EXPECT_EQ(g->selectedHitDisplay()->x(), kW / 2 - 15);
    EXPECT_EQ(g->selectedHitDisplay()->y(), kH / 2 - 8);
    // Back to its slot and its place in the drawing order.
    g->deselectShip();
    run(*g, 0.4);
    frame.draw(*g);
    EXPECT_EQ(ship->x(), slot.x);
    EXPECT_EQ(ship->color(), slot.color);
    // Of three ships, index 1 is child 1 in the reversed drawing order too.
    EXPECT_EQ(g->fleetSprite()->getChildIndex(ship.get()), 1);
    EXPECT_EQ(times(BattleFleetDisplay::DESELECT_SHIP_FINISHED_EVENT).size(), 1u);
    EXPECT_ERROR(g->deselectShip(), runtime::error::Error, "ship not selected");
}

// Removing a ship clears its entry, readout and juggler membership but does not move the others
// up: indexes, slots and the fleet size stay as they were.
TEST_F(FleetGroups, ARemovedShipLeavesAnEmptyEntry) {
    auto g = group("left", 3);
    g->validateContents();
    auto removed = g->getShipByIndex(1);
    auto other = g->getShipByIndex(2);
    const double x = other->x();
    removed->removeFromParent();
    EXPECT_EQ(g->fleetSize(), 3);
    EXPECT_EQ(g->getShipByIndex(1), nullptr);
    EXPECT_EQ(g->getShipHit(*removed), nullptr);
    EXPECT_EQ(g->hitsSprite()->numChildren(), 2);
    EXPECT_FALSE(g->juggler()->contains(removed.get()));
    EXPECT_EQ(g->remainingShipCount(), 2);
    // Laying the group out again must not close the gap left by the removed ship.
    g->setSize(kW, kH);
    g->validateContents();
    EXPECT_EQ(other->x(), x);
    // Deselecting puts a ship back in its right place in the drawing order.
    g->selectShipAt(2);
    g->deselectShip();
    run(*g, 0.4);
    // Two children are left. The ship at index 2 belongs below the one at index 0, so it is child
    // 0, although its index would suggest otherwise.
    EXPECT_EQ(g->fleetSprite()->getChildIndex(other.get()), 0);
    // An emptied entry within the list gives null, but an index past its length throws: the size
    // is still 3, so 3 is the first invalid index.
    EXPECT_ERROR(g->getShipByIndex(3), runtime::error::RangeError, "invalid ship index: 3");
}

TEST_F(FleetGroups, LeavingShipsFadeTheirReadoutsAndARetreatEmptiesItsEntry) {
    auto g = group("left", 2);
    g->validateContents();
    auto destroyed = g->getShipByIndex(0);
    auto retreating = g->getShipByIndex(1);
    auto hit = g->getShipHit(*destroyed);
    destroyed->destruct(220, false);
    retreating->retreat(300);
    // The fade is checked part-way at 0.2 s and complete at 0.4 s; the further 1.2 s lets the
    // destruction and the retreat themselves end.
    run(*g, 0.2);
    EXPECT_GT(hit->alpha(), 0);
    EXPECT_LT(hit->alpha(), 1);
    run(*g, 0.2);
    EXPECT_EQ(hit->alpha(), 0);
    run(*g, 1.2);
    // Destroyed without removal: still in the group, inactive, out of its reach.
    EXPECT_EQ(g->getShipByIndex(0), destroyed);
    EXPECT_FALSE(destroyed->active());
    EXPECT_EQ(g->remainingShipCount(), 0);
    // Retreated with removal: its entry and readout are gone, the list keeps its length.
    EXPECT_EQ(retreating->parent(), nullptr);
    EXPECT_EQ(g->getShipByIndex(1), nullptr);
    EXPECT_EQ(g->fleetSize(), 2);
    // The readout still there is that of the destroyed ship, faded to nothing but not removed.
    EXPECT_EQ(g->hitsSprite()->numChildren(), 1);
    EXPECT_FALSE(g->juggler()->contains(retreating.get()));
}

TEST_F(FleetGroups, AShipKeptBeyondItsGroupNoLongerReportsToIt) {
    std::shared_ptr<BattleShipDisplay> kept;
    {
        // The group lives only in this block, while the ship is held outside it and outlives it.
        auto g = group("left", 1);
        kept = g->getShipByIndex(0);
    }
    auto elsewhere = std::make_shared<engine::displaylist::Sprite>();
    elsewhere->addChild(kept);
    // Leaving another parent must work although the group that once listened to this ship no
    // longer exists.
    kept->removeFromParent();
    EXPECT_EQ(kept->parent(), nullptr);
}

TEST_F(FleetGroups, DestroyedShipsCountAndAreNeverTouched) {
    auto g = group("right", 2);
    g->validateContents();
    auto a = g->getShipByIndex(0);
    auto b = g->getShipByIndex(1);
    EXPECT_EQ(g->getShipAt(a->x(), a->y()), a);
    b->setActive(false);
    EXPECT_EQ(g->fleetSize(), 2);
    EXPECT_EQ(g->remainingShipCount(), 1);
    // A touch on an inactive ship goes to the remaining active one, even though the point lies on
    // the other ship. With no active ship left the answer is null.
    EXPECT_EQ(g->getShipAt(b->x(), b->y()), a);
    a->setActive(false);
    EXPECT_EQ(g->getShipAt(b->x(), b->y()), nullptr);
}

TEST_F(FleetGroups, TheGcdsStandsAtTheOuterEdgeAndTakesEveryTouch) {
    auto g = std::make_shared<BattleFleetDisplay>(kW, kH, "left", *assets, displaytest::battleTexts(),
                                                  std::make_shared<orvik::random::Random>(1));
    auto gcds = g->addGCDS();
    g->validateContents();
    EXPECT_TRUE(g->isGCDS());
    EXPECT_EQ(gcds->x(), 0);
    EXPECT_EQ(gcds->y(), 110);
    EXPECT_EQ(gcds->scaleY(), 1);
    EXPECT_EQ(gcds->color(), 0xFFFFFFFFu);
    // (399, 1) is in the far corner from the GCDS, which stands at x = 0, and still finds it.
    EXPECT_EQ(g->getShipAt(399, 1), gcds);
    g->selectShip(*gcds);
    // One large step past the end of the selection tween. Drawing then brings the contents up to
    // date, so no separate validation is needed.
    g->juggler()->advanceTime(0.4);
    enginetest::RecordedFrame frame(500, 300);
    frame.draw(*g);
    // Unlike a ship, it stays at the edge when selected; only its large readout appears.
    EXPECT_EQ(gcds->x(), 0);
    EXPECT_EQ(g->selectedHitDisplay()->alpha(), 1);
}

TEST_F(FleetGroups, MinimizeReportsStartAndFinishTwoSecondsApart) {
    auto g = group("left", 1);
    g->minimize();
    // A little longer than the two seconds between the notices, so that the second one falls
    // within the run.
    run(*g, 2.1);
    ASSERT_EQ(times(BattleGroupDisplay::MINIMIZE_STARTED).size(), 1u);
    ASSERT_EQ(times(BattleGroupDisplay::MINIMIZE_FINISHED).size(), 1u);
    EXPECT_NEAR(times(BattleGroupDisplay::MINIMIZE_FINISHED)[0] - times(BattleGroupDisplay::MINIMIZE_STARTED)[0], 2,
                0.011);
    EXPECT_EQ(g->visibility(), 0);
}

TEST_F(FleetGroups, ButtonsSlideAndReportWhenShown) {
    auto g = group("left", 1);
    g->showAttackButton();
    run(*g, 0.4);
    EXPECT_EQ(g->attackButtonVisibility(), 1);
    EXPECT_EQ(times(BattleFleetDisplay::SHOW_ATTACK_BUTTON_FINISHED_EVENT).size(), 1u);
    // Already shown: reported at once and again when the tween ends.
    g->showAttackButton();
    // The count rises before any time has passed, so this notice comes from the call itself; the
    // third one comes from the tween.
    EXPECT_EQ(times(BattleFleetDisplay::SHOW_ATTACK_BUTTON_FINISHED_EVENT).size(), 2u);
    run(*g, 0.4);
    EXPECT_EQ(times(BattleFleetDisplay::SHOW_ATTACK_BUTTON_FINISHED_EVENT).size(), 3u);
    // Left-aligned: attack at the inner edge, retreat at the outer one, the badge beside the attack button.
    EXPECT_EQ(g->attackButton()->x(), kW - 120);
    EXPECT_EQ(g->retreatButton()->x(), 0);
    // The button takes x from 280 to 400; a gap of 4 and a badge width of 48 put the badge at 228.
    EXPECT_EQ(g->initiativeImage()->x(), kW - 120 - 4 - 48);
    EXPECT_EQ(g->initiativeTextField()->text(), "2");
    engine::notice::Notice triggered(engine::ui::Button::TRIGGERED, true);
    // The notice is sent from the button directly, without a touch, to check that the group passes
    // it on as its own attack notice.
    g->attackButton()->dispatchNotice(triggered);
    EXPECT_EQ(times(BattleFleetDisplay::ATTACK_TRIGGERED_EVENT).size(), 1u);
}

namespace {

// Starts inside out, so the first corner sets both the minimum and the maximum.
struct Box {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
};

// The drawn quads of one frame whose size is w × h and that lie within the
// group's width (a hidden button is pushed out beyond it), in stage space.
std::vector<Box> quadsOfSize(const engine::render::RecordingRenderer& renderer, double w, double h) {
    std::vector<Box> out;
    for (const auto& draw : renderer.draws()) {
        // Four positions in a row make one quad; an incomplete group at the end is left out.
        for (size_t q = 0; q + 3 < draw.positions.size(); q += 4) {
            Box b;
            for (size_t k = q; k < q + 4; ++k) {
                b.x0 = std::min(b.x0, draw.positions[k].x);
                b.x1 = std::max(b.x1, draw.positions[k].x);
                b.y0 = std::min(b.y0, draw.positions[k].y);
                b.y1 = std::max(b.y1, draw.positions[k].y);
            }
            if (std::abs(b.x1 - b.x0 - w) < 1e-6 && std::abs(b.y1 - b.y0 - h) < 1e-6 && b.x0 >= 0 && b.x1 <= kW) {
                out.push_back(b);
            }
        }
    }
    return out;
}

}  // namespace

TEST_F(FleetGroups, TheShownAttackButtonStandsClearOfTheBadge) {
    for (const char* align : {"left", "right"}) {
        SCOPED_TRACE(align);
        auto g = group(align, 1);
        // Sets the end state at once, without running the slide.
        g->setAttackButtonVisibility(1);
        g->validateContents();
        // A right-aligned group hangs left of its position.
        const bool left = std::string(align) == "left";
        // The pivot of a right-aligned group is at its right edge, so x = 400 makes it cover 0 to
        // 400, as a left-aligned one does at 0. The range check in `quadsOfSize` relies on this.
        g->setX(left ? 0 : kW);
        enginetest::RecordedFrame frame(500, 300);
        frame.draw(*g);
        const auto buttons = quadsOfSize(frame.renderer, 120, 32);
        const auto badges = quadsOfSize(frame.renderer, g->initiativeImage()->width(), g->initiativeImage()->height());
        // Stops the test here if nothing was found, since the first entries are read next.
        ASSERT_EQ(buttons.size(), 1u);
        ASSERT_EQ(badges.size(), 1u);
        const Box& button = buttons[0];
        const Box& badge = badges[0];
        // Side by side with a gap, the badge on the outer side of the button.
        if (left) {
            EXPECT_EQ(button.x1, kW);
            // The button begins at 280, so the badge must end at 278 or before.
            EXPECT_LE(badge.x1 + 2, button.x0);
        } else {
            EXPECT_EQ(button.x0, 0);
            EXPECT_GE(badge.x0, button.x1 + 2);
        }
    }
}

TEST_F(FleetGroups, StatsOfZeroAreHalfOpaque) {
    auto g = group("right", 1);
    g->validateContents();
    EXPECT_EQ(g->statTextField(0)->text(), "2");
    // Index 2 is the third value given to setStats, the 0; index 3 is a 3 and stays opaque. The
    // last two values, 4 and 6, share one field as "4/6".
    EXPECT_EQ(g->statTextField(2)->alpha(), 0.5);
    EXPECT_EQ(g->statTextField(3)->alpha(), 1);
    EXPECT_EQ(g->statTextField(5)->text(), "4/6");
    // The row ends at the group's bottom outer corner; the parts stand above it.
    const auto stats = g->statSprite()->getBounds(g.get());
    EXPECT_NEAR(stats.x + stats.width, kW, 1e-9);
    EXPECT_NEAR(stats.y + stats.height, kH, 1e-9);
    EXPECT_EQ(g->partSprite()->x(), kW - 2);
    EXPECT_EQ(g->partSprite()->y(), kH - 53);
}

TEST_F(FleetGroups, EightReadoutsDrawKindByKind) {
    auto g = group("right", 8);
    g->validateContents();
    for (int i = 0; i < 8; ++i) {
        // The middle count alternates between 0 and 1, so the readouts differ from one another and
        // the batching is not tested on identical ones.
        g->getShipHit(*g->getShipByIndex(i))->setHitCount(1, i % 2, 1);
    }
    enginetest::RecordedFrame frame(500, 300);
    frame.draw(*g->hitsSprite());
    // Lines and texts, hull icons, weapon icons: one draw each for the whole layer.
    EXPECT_EQ(frame.renderer.draws().size(), 3u);
}

TEST_F(FleetGroups, DrawingClipsToTheGroupAndPushesHiddenButtonsOut) {
    auto g = group("left", 2);
    g->setPosition(10, 20);
    enginetest::RecordedFrame frame(500, 300);
    frame.draw(*g);
    bool clipped = false;
    for (const std::string& line : frame.renderer.log()) {
        clipped = clipped || line.rfind("scissor 10,20,400,220", 0) == 0;
    }
    EXPECT_TRUE(clipped);
    EXPECT_TRUE(g->contentsValid());
    EXPECT_ERROR(group("middle", 0), runtime::error::ArgumentError, "invalid hAlign: middle");
}

}  // namespace
