/*
 * Checks the popups for one explored sector, for a choice of two, and for a discovery: frame
 * boxes, positions, drawing order, content, answers and the flash of a discovery button. Sector
 * content is set through the popup and read back from the hex tile inside it, which shows that
 * calls reach the right tile. Taps go through a touch scene and are recorded by listeners on the
 * popup. The flash runs on a clock that the test advances by hand, so its timing does not depend
 * on real time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/ui/SliceImage.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/base/fleet/FleetDisplay.h"
#include "tavimore/display/game/ui/popups/DiscoveryPopupDisplay.h"
#include "tavimore/display/game/ui/popups/DoubleExplorePopupDisplay.h"
#include "tavimore/display/game/ui/popups/ExplorePopupDisplay.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/population/PopulationType.h"

using runtime::error::ArgumentError;
using tavimore::display::game::board::HexSize;
using tavimore::display::game::ui::popups::DiscoveryPopupDisplay;
using tavimore::display::game::ui::popups::DoubleExplorePopupDisplay;
using tavimore::display::game::ui::popups::ExploreHex;
using tavimore::display::game::ui::popups::ExplorePopupDisplay;
using tavimore::display::game::ui::popups::PopupNotice;
using tavimore::model::ResourceType;
using tavimore::model::board::HexDirection;
using tavimore::model::population::PopulationType;

namespace {

// Every payload of one event type sent by a popup, in order (undefined for none).
struct Heard {
    std::vector<runtime::Value> payloads;
    // The listener captures this, so a Heard must stay where it was made: a copy would not receive
    // anything, and it has to be alive during the taps. The ASSERT returns from the lambda alone,
    // which leaves a wrong notice class as a test failure and not a crash.
    Heard(engine::notice::NoticeDispatcher& popup, const std::string& type) {
        popup.addNoticeListener(type, [this](engine::notice::Notice& n) {
            auto* notice = dynamic_cast<PopupNotice*>(&n);
            ASSERT_NE(notice, nullptr);
            EXPECT_FALSE(notice->bubbles());
            payloads.push_back(notice->data());
        });
    }
    // A payload that is no number becomes −99, which is none of the answers 0, 1 and −1, so it
    // shows up in the comparison instead of being dropped.
    std::vector<double> numbers() const {
        std::vector<double> result;
        for (const auto& p : payloads) result.push_back(p.isNumber() ? p.number() : -99);
        return result;
    }
};

// Checks a sector's tile and its six rim edges against one centre. The popup tests share it, so
// the rim's geometry is written down once.
void expectRimAround(const ExploreHex& hex, double centreX, double centreY) {
    const auto& hexDisplay = *hex.hexDisplay();
    EXPECT_TRUE(hexDisplay.batchingDisabled());
    // The tile stands on a whole unit and may be up to half a unit off the centre sideways; the
    // rim below is held to the exact centre.
    EXPECT_NEAR(hexDisplay.x() + hexDisplay.size().width / 2, centreX, 0.5);
    EXPECT_DOUBLE_EQ(hexDisplay.y() + hexDisplay.size().height / 2, centreY);
    const HexSize& size = *HexSize::Normal();
    // Guards the getChildAt calls that follow, which need a child for every direction index.
    ASSERT_EQ(hex.outline()->numChildren(), 6);
    for (const auto& direction : HexDirection::all()) {
        SCOPED_TRACE(direction->value());
        // The edges are stored in the order of the direction indices. A child of another class
        // gives a null pointer, caught by the next line.
        auto* edge = dynamic_cast<engine::ui::ThreeSliceImage*>(hex.outline()->getChildAt(direction->index()).get());
        ASSERT_NE(edge, nullptr);
        // Direction and corner share one index: the edge starts at that corner and turns by the
        // direction's angle.
        const auto& corner = size.offsets[static_cast<size_t>(direction->index())];
        EXPECT_DOUBLE_EQ(edge->x(), centreX + corner.x);
        EXPECT_DOUBLE_EQ(edge->y(), centreY + corner.y);
        EXPECT_DOUBLE_EQ(edge->rotation(), direction->angle);
        EXPECT_DOUBLE_EQ(edge->layoutWidth(), 158);
        // The pivot is the point of the image that lies on the corner and about which the edge
        // turns. A changed pivot would pull the six edges out of line at the corners.
        EXPECT_DOUBLE_EQ(edge->pivotX(), 4);
        EXPECT_DOUBLE_EQ(edge->pivotY(), 5.5);
        EXPECT_EQ(edge->blendMode(), engine::render::BlendMode::Add);
    }
}

}  // namespace

TEST(ExplorePopups, FrameBoxesAreTheContentAndTwelve) {
    auto assets = displaytest::popupAssets();
    auto texts = displaytest::popupTexts();
    struct Case {
        std::shared_ptr<tavimore::display::game::ui::PopupDisplay> popup;
        double w, h;
    };
    // Width and height are the content's plus 12: 385 + 12 = 397 for one sector, 700 + 12 = 712
    // for two, 340 + 12 = 352 for a discovery.
    const std::vector<Case> cases{
        {std::make_shared<ExplorePopupDisplay>(101, 2, assets, texts), 397, 412},
        {std::make_shared<DoubleExplorePopupDisplay>(101, 2, 230, 0, assets, texts), 712, 432},
        {std::make_shared<DiscoveryPopupDisplay>("Cruiser", std::make_shared<engine::displaylist::Sprite>(), assets,
                                                 texts),
         352, 267},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        EXPECT_DOUBLE_EQ(c.popup->w(), c.w);
        EXPECT_DOUBLE_EQ(c.popup->h(), c.h);
        const auto b = c.popup->getBounds(c.popup.get());
        // The 12 is split unevenly, 4 before the content and 8 after it: the single sector's box
        // runs from −4 to 393, which is 385 + 8.
        EXPECT_DOUBLE_EQ(b.x, -4);
        EXPECT_DOUBLE_EQ(b.y, -4);
        EXPECT_DOUBLE_EQ(b.width, c.w);
        // The frame is the first child.
        EXPECT_EQ(c.popup->getChildAt(0), c.popup->backgroundDisplay());
    }
}

TEST(ExplorePopups, TheSingleSectorIsCentredWithItsRimAndTheButtonsShareTheRow) {
    auto popup = std::make_shared<ExplorePopupDisplay>(101, 3, displaytest::popupAssets(), displaytest::popupTexts());
    EXPECT_EQ(popup->hex().hexDisplay()->uniqueID(), 101);
    // The content is 385 wide, so its middle is 192.5. The tile's x stays whole at 42, and the
    // half unit is left to the rim.
    EXPECT_DOUBLE_EQ(popup->hex().hexDisplay()->x(), 42);
    EXPECT_DOUBLE_EQ(popup->hex().hexDisplay()->y(), ExplorePopupDisplay::HEX_TOP);
    // The rim on the popup's middle, the tile on the whole unit beside it.
    expectRimAround(popup->hex(), 192.5, 30 + HexSize::Normal()->height / 2);
    // Drawing order: frame, hex, rim, keep, reject.
    EXPECT_EQ(popup->getChildIndex(popup->hex().hexDisplay().get()), 1);
    // The rim comes after the tile in the child order and is therefore drawn over it.
    EXPECT_EQ(popup->getChildIndex(popup->hex().outline().get()), 2);
    EXPECT_EQ(popup->getChildIndex(popup->keepButton().get()), 3);
    EXPECT_EQ(popup->getChildIndex(popup->rejectButton().get()), 4);
    // Centred in its half, 15 toward the middle.
    EXPECT_DOUBLE_EQ(popup->keepButton()->x(), 38);
    // The buttons mirror each other about 192.5. With 73 as half a button's width, their middles
    // are 38 + 73 = 111 and 201 + 73 = 274, both 81.5 away.
    EXPECT_DOUBLE_EQ(popup->rejectButton()->x(), 201);
    EXPECT_DOUBLE_EQ(popup->keepButton()->y(), 320);
    EXPECT_DOUBLE_EQ(popup->rejectButton()->y(), 320);
    EXPECT_EQ(popup->keepButton()->textField()->text(), "KEEP");
    EXPECT_EQ(popup->rejectButton()->textField()->text(), "REJECT");
}

TEST(ExplorePopups, TheTwoSectorsStandOnTheFixedRimCentresWithKeepLeftKeepRightAndReject) {
    auto popup = std::make_shared<DoubleExplorePopupDisplay>(101, 3, 230, 1, displaytest::popupAssets(),
                                                             displaytest::popupTexts());
    // The tiles are 320 apart, as are the rim centres 190 and 510, whose middle is 350, half of
    // the content's 700.
    EXPECT_DOUBLE_EQ(popup->leftHex().hexDisplay()->x(), 40);
    EXPECT_DOUBLE_EQ(popup->rightHex().hexDisplay()->x(), 360);
    EXPECT_EQ(popup->leftHex().hexDisplay()->uniqueID(), 101);
    EXPECT_EQ(popup->rightHex().hexDisplay()->uniqueID(), 230);
    const double centreY = DoubleExplorePopupDisplay::HEX_TOP + HexSize::Normal()->height / 2;
    expectRimAround(popup->leftHex(), 190, centreY);
    expectRimAround(popup->rightHex(), 510, centreY);
    // Each button is centred by the same 73: 117 + 73 = 190 and 437 + 73 = 510 are the rim
    // centres, and 277 + 73 = 350 is the middle for reject.
    EXPECT_DOUBLE_EQ(popup->keepLeftButton()->x(), 117);
    EXPECT_DOUBLE_EQ(popup->keepRightButton()->x(), 437);
    EXPECT_DOUBLE_EQ(popup->rejectButton()->x(), 277);
    EXPECT_EQ(popup->keepLeftButton()->textField()->text(), "KEEP LEFT");
    EXPECT_EQ(popup->keepRightButton()->textField()->text(), "KEEP RIGHT");
    EXPECT_EQ(popup->rejectButton()->textField()->text(), "REJECT");
}

// Keep and keep left send 0, keep right 1, reject −1 (not a count of kept
// sectors); a second tap sends again.
TEST(ExplorePopups, EachButtonSendsTheKeptSectorsPlaceOnEveryTap) {
    displaytest::PopupTouchScene scene;
    auto single = std::make_shared<ExplorePopupDisplay>(101, 0, displaytest::popupAssets(), displaytest::popupTexts());
    scene.root->addChild(single);
    // Registered before the first tap, since a listener hears nothing sent earlier.
    Heard heard(*single, ExplorePopupDisplay::TRIGGERED_EVENT);
    scene.tapOn(*single->keepButton());
    scene.tapOn(*single->rejectButton());
    scene.tapOn(*single->rejectButton());
    EXPECT_EQ(heard.numbers(), (std::vector<double>{0, -1, -1}));
    // Taken out because both popups stand at the root's origin and would overlap under the taps
    // that follow.
    scene.root->removeChild(single);

    auto both = std::make_shared<DoubleExplorePopupDisplay>(101, 0, 230, 0, displaytest::popupAssets(),
                                                            displaytest::popupTexts());
    scene.root->addChild(both);
    Heard heardBoth(*both, DoubleExplorePopupDisplay::TRIGGERED_EVENT);
    // The right one is tapped first, so the expected 1, 0, −1 shows that the numbers come from the
    // buttons and not from the order of taps.
    scene.tapOn(*both->keepRightButton());
    scene.tapOn(*both->keepLeftButton());
    scene.tapOn(*both->rejectButton());
    EXPECT_EQ(heardBoth.numbers(), (std::vector<double>{1, 0, -1}));
}

TEST(ExplorePopups, TheSectorsContentGoesToItsTileWhichRejectsBadInput) {
    auto assets = displaytest::popupAssets();
    auto texts = displaytest::popupTexts();
    auto popup = std::make_shared<ExplorePopupDisplay>(204, 2, assets, texts);
    // A reference into the popup's own tile: later calls on the popup are seen through it without
    // fetching the tile again.
    const auto& hex = *popup->hex().hexDisplay();
    popup->addPlanet(ResourceType::Money(), *PopulationType::Normal(), PopulationType::Advanced());
    popup->addPlanet(nullptr, *PopulationType::Advanced());
    EXPECT_EQ(hex.planetCount(), 2);
    // The constructor's 2 is the limit, and both places are taken. The planet without a resource
    // type counted as one of them.
    EXPECT_ERROR(popup->addPlanet(ResourceType::Science(), *PopulationType::Normal()), runtime::error::Error,
                 "planet limit for this hex exceeded (max. planets: 2)");
    popup->addWormholeImage(*HexDirection::Forward());
    // A direction takes one wormhole. The second try throws, and the first image is still there
    // afterwards.
    EXPECT_ERROR(popup->addWormholeImage(*HexDirection::Forward()), ArgumentError,
                 "wormhole for direction Forward already added");
    EXPECT_TRUE(hex.getWormholeImage(*HexDirection::Forward()));
    // The tile shows 1 before a value is set.
    EXPECT_EQ(hex.victoryPoints(), 1);
    popup->setVictoryPoints(3);
    EXPECT_EQ(hex.victoryPoints(), 3);
    // No ancients, some, none again.
    EXPECT_FALSE(hex.specialFleet());
    popup->setAncientCount(2);
    ASSERT_TRUE(hex.specialFleet());
    // A count of 0 takes the fleet away again rather than leaving one that shows zero.
    popup->setAncientCount(0);
    EXPECT_FALSE(hex.specialFleet());
    EXPECT_ERROR(ExplorePopupDisplay(7, 6, assets, texts), ArgumentError, "planet count must be between [0, 5]");
    // The planet count 1 is valid here, so the missing text service is what the constructor
    // objects to.
    EXPECT_ERROR(ExplorePopupDisplay(7, 1, assets, nullptr), ArgumentError, "localeService must not be null");

    // Each sector is given something the other lacks: a planet on the left, an ancient on the
    // right. Content sent to the wrong side would fail two of the checks below.
    auto both = std::make_shared<DoubleExplorePopupDisplay>(101, 1, 230, 1, assets, texts);
    both->addLeftHexPlanet(ResourceType::Science(), *PopulationType::Normal());
    both->setRightHexAncientCount(1);
    both->setRightHexDiscoveryVisible(true);
    EXPECT_EQ(both->leftHex().hexDisplay()->planetCount(), 1);
    EXPECT_EQ(both->rightHex().hexDisplay()->planetCount(), 0);
    EXPECT_TRUE(both->rightHex().hexDisplay()->specialFleet());
    EXPECT_FALSE(both->leftHex().hexDisplay()->specialFleet());
}

TEST(DiscoveryPopup, PointsOrBonusSideBySideUnderACentredTitle) {
    auto icon = std::make_shared<engine::displaylist::Sprite>();
    auto popup = std::make_shared<DiscoveryPopupDisplay>("Cheapest technology", icon, displaytest::popupAssets(),
                                                         displaytest::popupTexts());
    // The content is 340 wide, so each half is 170, and each button starts 42 into its half: 42
    // and 170 + 42 = 212.
    EXPECT_DOUBLE_EQ(popup->vpButton()->x(), 42);
    EXPECT_DOUBLE_EQ(popup->bonusButton()->x(), 212);
    EXPECT_EQ(popup->bonusButton()->icon(), icon);
    // Collects the text fields that are direct children, in drawing order. Texts inside the
    // buttons, such as the token's "2", lie deeper and are not found here.
    std::vector<std::string> texts;
    for (int32_t i = 0; i < popup->numChildren(); ++i) {
        if (auto* t = dynamic_cast<engine::text::TextField*>(popup->getChildAt(i).get())) texts.push_back(t->text());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Ancient Discovery", "or", "2 Victory Points", "Cheapest technology"}));
    // The token's "2", black in normal blending, in a box 2 narrower and 4 lower.
    auto* token = dynamic_cast<engine::displaylist::DisplayObjectContainer*>(popup->vpButton()->icon().get());
    ASSERT_NE(token, nullptr);
    auto* two = dynamic_cast<engine::text::TextField*>(token->getChildAt(1).get());
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->text(), "2");
    EXPECT_EQ(two->color(), 0x000000u);
    EXPECT_EQ(two->blendMode(), engine::render::BlendMode::Auto);
    EXPECT_DOUBLE_EQ(two->boxWidth(), 46);
    EXPECT_DOUBLE_EQ(two->boxHeight(), 44);
}

TEST(DiscoveryPopup, ADisabledBonusSendsNothingWhileTheVPButtonStillSends) {
    displaytest::PopupTouchScene scene;
    auto popup = std::make_shared<DiscoveryPopupDisplay>("Cruiser", std::make_shared<engine::displaylist::Sprite>(),
                                                         displaytest::popupAssets(), displaytest::popupTexts());
    scene.root->addChild(popup);
    Heard vp(*popup, DiscoveryPopupDisplay::VP_TRIGGERED_EVENT);
    // A recorder per event type, so that a tap on one button can be shown not to send the other's
    // event.
    Heard bonus(*popup, DiscoveryPopupDisplay::BONUS_TRIGGERED_EVENT);
    EXPECT_TRUE(popup->isBonusEnabled());
    // Sent while the bonus is still on offer. It is the one payload expected at the end, which
    // shows that the button did work before it was disabled.
    scene.tapOn(*popup->bonusButton());
    popup->setBonusEnabled(false);
    EXPECT_FALSE(popup->isBonusEnabled());
    // The disabled look: a half transparent skin and no dot on the glow frame.
    EXPECT_DOUBLE_EQ(popup->bonusButton()->skin()->alpha(), 0.5);
    EXPECT_FALSE(popup->bonusButton()->glowFrame()->dotImageVisible());
    scene.tapOn(*popup->bonusButton());
    scene.tapOn(*popup->vpButton());
    scene.tapOn(*popup->vpButton());
    EXPECT_EQ(bonus.payloads.size(), 1u);
    EXPECT_TRUE(bonus.payloads[0].isUndefined());
    // Two taps, two events: choosing the points does not lock the button.
    EXPECT_EQ(vp.payloads.size(), 2u);
}

// Five dims in 2 s on the host's clock, ending at full alpha with exactly
// one finished event; either button, and the buttons keep working.
TEST(DiscoveryPopup, AFlashDimsFiveTimesAndEndsAtFullAlphaWithOneEvent) {
    for (bool bonusButton : {false, true}) {
        SCOPED_TRACE(bonusButton);
        // The flash is driven by the clock passed in and moves when advanceTime is called.
        // Declared before the popup, the clock is also destroyed after it.
        engine::animation::AnimationClock clock;
        auto popup = std::make_shared<DiscoveryPopupDisplay>("Cruiser", std::make_shared<engine::displaylist::Sprite>(),
                                                             displaytest::popupAssets(), displaytest::popupTexts());
        Heard finished(*popup, DiscoveryPopupDisplay::FLASHING_FINISHED_EVENT);
        const auto& flashed = bonusButton ? popup->bonusButton() : popup->vpButton();
        const auto& other = bonusButton ? popup->vpButton() : popup->bonusButton();
        if (bonusButton) {
            popup->flashDiscoveryButton(clock);
        } else {
            popup->flashVPButton(clock);
        }
        // One dim lasts 0.4 s: 0.2 s down to 0.4 and 0.2 s back to 1. Five of them make the 2 s.
        clock.advanceTime(0.2);
        EXPECT_NEAR(flashed->alpha(), 0.4, 1e-9);
        clock.advanceTime(0.2);
        EXPECT_NEAR(flashed->alpha(), 1, 1e-9);
        // At 0.5 s the second dim is halfway down: 1 − 0.6 / 2 = 0.7, so the change is linear.
        clock.advanceTime(0.1);
        EXPECT_NEAR(flashed->alpha(), 0.7, 1e-9);
        EXPECT_DOUBLE_EQ(other->alpha(), 1);
        EXPECT_TRUE(flashed->isEnabled());
        // Now at 1.9 s, inside the last rise, when the finished event must not have been sent.
        clock.advanceTime(1.4);
        EXPECT_TRUE(finished.payloads.empty());
        // The small extra carries the clock past 2 s even if the sum of the earlier fractions
        // falls a little short of it.
        clock.advanceTime(0.1 + 1e-9);
        EXPECT_EQ(finished.payloads.size(), 1u);
        EXPECT_DOUBLE_EQ(flashed->alpha(), 1);
        // A further second shows that the flash neither starts again nor reports its end twice.
        clock.advanceTime(1);
        EXPECT_EQ(finished.payloads.size(), 1u);
    }
}
