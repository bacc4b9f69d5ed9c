/*
 * Checks the UI controller against a real HUD and a model built by the game model factories, with
 * the rules answered by a fake the test can edit. The usual path is to change the model or the
 * fake rules, call one of the controller's update methods, and read the result back from the HUD's
 * displays; a change to the model or rules is followed by an update before the HUD is read. Other
 * tests send notices from the displays and log the events that the controller makes of them. The
 * first test covers set-up and teardown, on which the rest depend, since an update before set-up
 * throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/displaylist/Image.h"
#include "engine/notice/Notice.h"
#include "engine/text/TextField.h"
#include "engine/ui/Button.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "runtime/error/IllegalOperationError.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/diplomacy/DiplomacyTrackDisplay.h"
#include "tavimore/display/game/ui/resources/ResourcesDisplay.h"
#include "tavimore/display/game/ui/round/RoundOrderDisplay.h"
#include "tavimore/display/game/ui/ships/ShipsPanelDisplay.h"
#include "tavimore/display/game/ui/ships/components/ShipPartDisplay.h"
#include "tavimore/display/game/ui/ships/components/ShipSchemeDisplay.h"
#include "tavimore/display/game/ui/technology/ResearchTrackDisplay.h"
#include "tavimore/display/game/ui/technology/components/UnresearchedTechnologyDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerEvent.h"
#include "tavimore/display/support/UIControllerScene.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/influence/InfluencePattern.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/speciesability/coreability/ColonizeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"

namespace {

using namespace tavimore::display::navigation::screens::game::controllers;
using displaytest::UIControllerScene;
using event::UIControllerEvent;
using tavimore::display::game::ui::UIConst;
using tavimore::model::ResourceType;
using tavimore::model::ship::ShipType;

// The factories are static, so whatever they cache is shared by the models made here. A test that
// rewrites catalogue data, such as an influence pattern, must build its own Factories, or its
// numbers would leak into later tests.
tavimore::model::GameModelNodePtr game(size_t seats = 3) {
    static game_model_test_support::Factories factories;
    return factories.standard(game_model_test_support::firstSeats(seats));
}

// Looks the seat up anew through the model's current colour, and hands out the model's own player
// object: resources or tracks changed through it are what the next update shows.
tavimore::model::player::PlayerModelPtr current(const UIControllerScene& s) {
    return s.model->playerModelForColor(s.model->currentPlayerColor());
}

TEST(UIControllerNodeTest, SetsUpOnlyWithItsSixReferencesAndTearsDownAtTheFirstLoss) {
    // The false leaves the scene incomplete, so the test can add the references one at a time and
    // watch for the one that completes the set-up.
    UIControllerScene s(game(), false);
    auto& controller = *s.controller;
    s.addModel();
    s.addRules();
    s.addScreen();
    s.addAssets();
    EXPECT_FALSE(controller.isSetUp());
    // Before set-up an update fails loudly with an exception; it does not quietly do nothing.
    EXPECT_THROW(controller.updateRoundOrder(), runtime::error::IllegalOperationError);
    s.addFactory();
    ASSERT_TRUE(controller.isSetUp());
    EXPECT_EQ(controller.name(), "UIController");
    EXPECT_FALSE(controller.singlePlayerGame());  // every seat of the fixture is a person
    // The controller's own clock hangs on the main clock and its key listeners sit on the screen's
    // sprite only while it is set up. Teardown must take both back, which is checked below by the
    // missing clock and a listener count of 0.
    EXPECT_TRUE(engine::animation::AnimationClock::main().contains(&controller.animationClock()));
    EXPECT_EQ(s.screen->sprite->keyListenerCount(), 4u);
    EXPECT_TRUE(controller.userPanelInteractionEnabled());
    EXPECT_FALSE(controller.userResearchDragEnabled());
    EXPECT_FALSE(controller.userUpgradeDragEnabled());
    EXPECT_FALSE(controller.userDowngradeDragEnabled());

    // A running slide lands when a reference goes, and its event reaches nobody.
    displaytest::EventLog log;
    log.listen(controller, {UIControllerEvent::HIDE_RESEARCH_PANEL});
    // The true asks for an animated hide, so the slide is still under way when the factory is
    // removed in the next step.
    controller.hideResearchPanel(true);
    s.root->removeNode(s.factory);
    EXPECT_FALSE(controller.isSetUp());
    EXPECT_TRUE(log.entries.empty());
    // Zero is the end value of the hide: teardown takes the slide to its end at once and does not
    // leave the panel half way.
    EXPECT_EQ(s.hud->researchTrackVisibility(), 0);
    EXPECT_TRUE(s.hud->researchTrackDisplay()->hidden());
    EXPECT_EQ(controller.animationClock().size(), 0u);
    EXPECT_FALSE(engine::animation::AnimationClock::main().contains(&controller.animationClock()));
    EXPECT_EQ(s.screen->sprite->keyListenerCount(), 0u);
    // Teardown also drops listeners that others put on the controller, so whoever listens has to
    // register again after a new set-up.
    EXPECT_FALSE(controller.hasEventListener(UIControllerEvent::HIDE_RESEARCH_PANEL));
    // Giving the lost reference back is enough to set the controller up a second time.
    s.addFactory();
    EXPECT_TRUE(controller.isSetUp());
}

TEST(UIControllerNodeTest, OneHumanAmongComputerSeatsIsASinglePlayerGameWithoutReveal) {
    auto model = game();
    // The loop starts at 1, so seat 0 keeps its human profile and the other two become computer
    // players. This is done before the scene is built, so the controller sees the final profiles
    // from the start.
    for (int32_t i = 1; i < model->playerModels()->size(); ++i) {
        model->playerModels()->at(i)->setProfile(std::make_shared<tavimore::model::player::AIPlayerProfile>());
    }
    UIControllerScene s(model);
    EXPECT_TRUE(s.controller->singlePlayerGame());
    s.controller->updateDiplomacyPanel();
    EXPECT_FALSE(s.hud->diplomacyTrackDisplay()->revealButtonEnabled());

    // The counterpart with three human seats: reveal is enabled here, and goes off again once
    // panel interaction is switched off and the panel updated.
    UIControllerScene several(game());
    several.controller->updateDiplomacyPanel();
    EXPECT_TRUE(several.hud->diplomacyTrackDisplay()->revealButtonEnabled());
    several.controller->setUserPanelInteractionEnabled(false);
    several.controller->updateDiplomacyPanel();
    EXPECT_FALSE(several.hud->diplomacyTrackDisplay()->revealButtonEnabled());
}

// The model's round counts from zero, and the panel shows min(currentRound + 1, 9): 4 gives 5, 8
// gives 9, and 12 still gives 9.
struct RoundCase {
    int32_t currentRound;
    int32_t shown;
};

TEST(UIControllerNodeTest, TheRoundShownIsTheNextRoundCappedAtNine) {
    for (const RoundCase& c : {RoundCase{0, 1}, RoundCase{4, 5}, RoundCase{8, 9}, RoundCase{9, 9}, RoundCase{12, 9}}) {
        UIControllerScene s(game());
        s.model->setCurrentRound(c.currentRound);
        s.rules->vpRange = {3, 7};
        s.controller->updateRoundOrder();
        const auto& panel = *s.hud->roundOrderDisplay();
        EXPECT_EQ(panel.roundNumber(), c.shown) << c.currentRound;
        int lit = 0;
        // Dot 0 is lit in each case, as the round shown is at least 1, so its texture serves as
        // the sample of a lit dot. With model round 4, dots 0 to 4 match it and the count is 5.
        for (int32_t i = 0; i < 9; ++i) lit += panel.roundDot(i)->texture() == panel.roundDot(0)->texture() ? 1 : 0;
        // The dots are counted only for rounds below nine; the cases that show nine check the
        // number alone.
        if (c.shown < 9) {
            EXPECT_EQ(lit, c.shown) << c.currentRound;
        }
        EXPECT_EQ(panel.playerCount(), 3);
        EXPECT_EQ(panel.selectedPlayerName(), current(s)->profile()->name());
    }
}

// The first field from which the frames show the colour, or none.
std::optional<int32_t> firstWithColor(const tavimore::display::game::ui::resources::ResourcesDisplay& bar,
                                      uint32_t color) {
    // Walks the thirteen fields from the left, so the lowest matching index wins.
    for (int32_t i = 0; i < 13; ++i) {
        if (bar.influenceFrame(i)->color() == color) return i;
    }
    return std::nullopt;
}

// Expected result for one money value and one list of upkeep costs: warning is the first yellow
// field, bankruptcy the first red one, and none means that the colour must not appear.
struct InfluenceCase {
    int32_t money;
    std::vector<int32_t> costs;
    std::optional<int32_t> warning;
    std::optional<int32_t> bankruptcy;
};

// Income is 3 in each case. In the first, field 4 costs 3 and is just covered, field 5 costs 5 and
// leaves -2, so the warning starts there. The 4 money still pays field 6 (3 - 7 + 4 = 0) but not
// field 7 (3 - 10 + 4 = -3), where bankruptcy starts. With no money both limits fall on field 5,
// and with free fields neither is reached.
TEST(UIControllerNodeTest, InfluenceThresholdsMarkWhereIncomeAndThenMoneyNoLongerPayTheUpkeep) {
    const std::vector<int32_t> standard = {0, 0, -1, -2, -3, -5, -7, -10, -13, -17, -21, -25, -30};
    const std::vector<int32_t> cheap = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const InfluenceCase& c : {InfluenceCase{4, standard, 5, 7}, InfluenceCase{0, standard, 5, 5},
                                   InfluenceCase{4, cheap, std::nullopt, std::nullopt}}) {
        // A catalogue of its own: the influence pattern is the species profile's, shared by its games.
        game_model_test_support::Factories own;
        UIControllerScene s(own.standard(game_model_test_support::firstSeats(3)));
        auto seat = current(s);
        auto pattern = orvik::collection::ArrayList::create();
        for (int32_t cost : c.costs) pattern->add(runtime::Value(cost));
        auto& influence = *seat->influenceTrack();
        // The pattern list is emptied and refilled in place, so the influence track goes on using
        // the same list object with the new costs.
        influence.influencePattern()->pattern()->clear();
        influence.influencePattern()->pattern()->addAll(*pattern);
        influence.setInfluenceStartIndex(0);
        influence.setInfluenceIndex(3);
        auto& population = *seat->populationTrack();
        // The track takes an index, not an amount, so the loop looks for a step whose income is 3;
        // if several match, the last one stays. The assertion after it stops the test if none did.
        for (int32_t i = 0; i < population.moneyIncomeSize(); ++i) {
            if (population.moneyIncomeForIndex(i) == 3) population.setMoneyIncomeIndex(i);
        }
        ASSERT_EQ(population.moneyIncome(), 3);
        seat->setResources(c.money, *ResourceType::Money());
        // A null player stands for the current seat, whose money and influence are read back
        // below.
        s.controller->updateResourcesAndInfluence(nullptr, true, true);
        const auto& bar = *s.hud->resourcesDisplay();
        EXPECT_EQ(firstWithColor(bar, UIConst::RED_UI_COLOR), c.bankruptcy) << c.money;
        // When both limits fall on the same field, red takes it and there is no yellow start to
        // look for. The case without limits skips this check too, as both values are none.
        if (c.bankruptcy != c.warning) {
            EXPECT_EQ(firstWithColor(bar, UIConst::YELLOW_UI_COLOR), c.warning) << c.money;
        }
        EXPECT_EQ(bar.influenceText(12)->text(), std::to_string(c.costs[12]));
        EXPECT_EQ(bar.resourceStorageText(*ResourceType::Money())->text(), std::to_string(c.money));
    }
}

TEST(UIControllerNodeTest, BlueprintsShowTheirSlotsWithDummiesAndHideThePlacesBeyond) {
    UIControllerScene s(game());
    auto design = s.model->shipDesignForTypeAndPlayerColor(*ShipType::Interceptor(), s.model->currentPlayerColor());
    // The scheme has eight places. A design with fewer slots is needed here, or there would be no
    // place beyond it to find hidden.
    ASSERT_LT(design->size(), 8);
    int32_t freeSlot = -1;
    // The loop stops at the first slot without a part, and freeSlot stays -1 if all are filled,
    // which the assertion below catches.
    for (int32_t i = 0; i < design->size() && freeSlot < 0; ++i) {
        if (!design->shipPartAtIndex(i)) freeSlot = i;
    }
    ASSERT_GE(freeSlot, 0) << "the interceptor has a free slot";
    s.controller->updateShipPanel();
    const auto& scheme = *s.hud->shipsPanelDisplay()->getScheme(*ShipType::Interceptor());
    for (int32_t i = 0; i < 8; ++i) {
        const auto& slot = *scheme.getPartAt(i);
        if (i >= design->size()) {
            EXPECT_FALSE(slot.visible()) << i;
        } else if (i == freeSlot) {
            // Only the first free slot is treated as free. Each other slot within the design falls
            // to the last branch and must show a part's symbol, so the test relies on the
            // interceptor having a single gap.
            EXPECT_TRUE(slot.visible()) << i;
            EXPECT_FALSE(slot.symbolVisible()) << "a free slot shows its background alone";
        } else {
            EXPECT_TRUE(slot.visible()) << i;
            EXPECT_TRUE(slot.symbolVisible()) << i;
        }
    }
    EXPECT_EQ(scheme.shipName(), "INTERCEPTOR");
    EXPECT_EQ(scheme.cost(), design->cost());
}

TEST(UIControllerNodeTest, PurchaseHighlightLightsExactlyTheEligibleTilesAndKeepsSoldOutOnesDisabled) {
    UIControllerScene s(game());
    // A reference to the live track, not a copy: the tiles added below and the removals at the end
    // are seen through it.
    const auto& offer = *s.model->researchTrack();
    std::shared_ptr<tavimore::model::research::technology::Technology> onOffer;
    auto deck = s.factory->technologiesForGameType(tavimore::model::GameType::Standard());
    // The rules' set-up fills the offer; here two tiles of one technology and one of another.
    s.model->researchTrack()->addTechnology(deck->at(0));
    s.model->researchTrack()->addTechnology(deck->at(0));
    s.model->researchTrack()->addTechnology(deck->at(40));
    onOffer = offer.technologyWithName(deck->at(0)->name());
    ASSERT_TRUE(onOffer);
    // The rule allows one technology by name. The other one on offer, from deck place 40, is
    // refused, so being on offer is not enough to light a tile.
    s.rules->research = [&](const tavimore::model::research::technology::Technology& t) {
        return t.name() == onOffer->name();
    };
    s.controller->updateResearchPanel(nullptr, true, false);
    auto& track = *s.hud->researchTrackDisplay();
    int glowing = 0, tiles = 0;
    for (const auto& category : tavimore::model::research::technology::TechnologyCategory::all()) {
        for (int32_t i = 0; i < track.tilesPerRow(); ++i) {
            const auto& name = track.tileNameAt(i, *category);
            // A place in the row that holds no technology has no name and is not counted.
            if (!name) continue;
            ++tiles;
            auto& tile = track.tileAt(i, *category);
            const bool lit = tile.glowImage()->visible();
            glowing += lit ? 1 : 0;
            EXPECT_EQ(lit, *name == onOffer->name()) << *name;
            EXPECT_EQ(tile.enabled(), *name == onOffer->name()) << *name;
        }
    }
    // Two copies are on offer but they share one tile, so one glow is right. The count of tiles
    // below shows that the loop really walked a filled board and that technologies not on offer
    // have tiles as well.
    EXPECT_EQ(glowing, 1);
    EXPECT_GT(tiles, 20);

    // A discovery's pick lights the cheapest ones, whatever the rules say of buying.
    s.rules->research = nullptr;
    s.rules->cheapest = {onOffer};
    s.controller->updateResearchPanel(nullptr, true, true);
    auto tile = std::dynamic_pointer_cast<tavimore::display::game::ui::technology::components::UnresearchedTechnologyDisplay>(
        track.getTechnologyDisplay(onOffer->name(), *onOffer->category()));
    EXPECT_TRUE(tile->glowImage()->visible());

    // Sold out: the tile stays in its place, disabled, with no count.
    while (offer.technologyCount(onOffer) > 0) s.model->researchTrack()->removeTechnology(onOffer);
    s.controller->updateResearchPanel();
    EXPECT_FALSE(tile->enabled());
    EXPECT_EQ(tile->count(), 0);
    EXPECT_FALSE(tile->glowImage()->visible());
}

TEST(UIControllerNodeTest, UndoFollowsTheRightButtonOnlyWhileItShowsUndo) {
    UIControllerScene s(game());
    auto& bar = *s.hud->resourcesDisplay();
    s.controller->setUndoEnabled(false);
    EXPECT_FALSE(s.controller->undoEnabled());
    s.controller->setUndoEnabled(true);
    EXPECT_TRUE(s.controller->undoEnabled());
    // Undo and chat share the right button. Once it shows chat, undo reads as disabled although it
    // was enabled just before, and switching undo off must leave the chat button usable.
    bar.setChatButtonVisible(true);
    EXPECT_FALSE(s.controller->undoEnabled());
    s.controller->setUndoEnabled(false);
    EXPECT_TRUE(bar.rightButtonEnabled());
}

TEST(UIControllerNodeTest, ButtonPressesBecomeSelectionEventsWithAClickExceptPropose) {
    UIControllerScene s(game());
    displaytest::EventLog log;
    log.listen(*s.controller, {UIControllerEvent::MENU_SELECTED, UIControllerEvent::UNDO_SELECTED,
                               UIControllerEvent::CHAT_SELECTED, UIControllerEvent::EXCHANGE_SELECTED,
                               UIControllerEvent::COLONIZATION_SELECTED, UIControllerEvent::PROPOSE_DIPLOMACY_SELECTED});
    using tavimore::display::game::ui::resources::ResourcesDisplay;
    auto& bar = *s.hud->resourcesDisplay();
    for (const char* type : {ResourcesDisplay::MENU_TRIGGERED_EVENT, ResourcesDisplay::UNDO_TRIGGERED_EVENT,
                             ResourcesDisplay::CHAT_TRIGGERED_EVENT, ResourcesDisplay::EXCHANGE_TRIGGERED_EVENT,
                             ResourcesDisplay::COLONIZATION_TRIGGERED_EVENT}) {
        // The notices are sent straight from the display, in place of real presses, and the log
        // must hold the matching controller events in the same order.
        engine::notice::Notice n(type);
        bar.dispatchNotice(n);
    }
    engine::notice::Notice propose(tavimore::display::game::ui::diplomacy::DiplomacyTrackDisplay::PROPOSE_TRIGGERED_EVENT);
    s.hud->diplomacyTrackDisplay()->dispatchNotice(propose);
    EXPECT_EQ(log.types(), (std::vector<std::string>{
                               UIControllerEvent::MENU_SELECTED, UIControllerEvent::UNDO_SELECTED,
                               UIControllerEvent::CHAT_SELECTED, UIControllerEvent::EXCHANGE_SELECTED,
                               UIControllerEvent::COLONIZATION_SELECTED,
                               UIControllerEvent::PROPOSE_DIPLOMACY_SELECTED}));
    // Six events but five clicks: the proposal passes on its event without the sound.
    EXPECT_EQ(s.plays("click"), 5);
}

TEST(UIControllerNodeTest, TheTutorialSlotRuleLetsOnlyItsTwoPartsIn) {
    UIControllerScene s(game());
    s.controller->updateShipPanel();
    const auto& interceptor = *s.hud->shipsPanelDisplay()->getScheme(*ShipType::Interceptor());
    s.controller->updateValidSlotsForTutorialUpgrade({ShipType::Interceptor()}, "fusion-source");
    auto design = s.model->shipDesignForTypeAndPlayerColor(*ShipType::Interceptor(), s.model->currentPlayerColor());
    // An alpha below 1 marks a slot as closed to the part. This part must be refused by each slot
    // of the interceptor's design, the free one included.
    for (int32_t i = 0; i < design->size(); ++i) EXPECT_LT(interceptor.getPartAt(i)->alpha(), 1) << i;
}

TEST(UIControllerNodeTest, ActionButtonsFollowThePoolAndTheRulesWhilePanelInteractionIsOn) {
    UIControllerScene s(game());
    // The trade ability in the pool enables the exchange button and the colonize ability the
    // colonization button, while the propose button follows the formRelations answer of the rules.
    s.rules->pool = {std::make_shared<tavimore::model::speciesability::coreability::TradeSpeciesAbility>(),
                     std::make_shared<tavimore::model::speciesability::coreability::ColonizeSpeciesAbility>()};
    s.rules->formRelations = true;
    s.controller->updateAvailableActions();
    const auto& bar = *s.hud->resourcesDisplay();
    const auto& diplomacy = *s.hud->diplomacyTrackDisplay();
    EXPECT_TRUE(bar.resourcesExchangeEnabled());
    EXPECT_TRUE(bar.colonizationEnabled());
    EXPECT_TRUE(diplomacy.proposeButtonEnabled());
    s.controller->setUserPanelInteractionEnabled(false);
    EXPECT_FALSE(s.controller->userPanelInteractionEnabled());
    // Pool and rules are unchanged here, so the disabled buttons are due to the interaction switch
    // alone. It is then turned on again before the pool is emptied, so that the second loss is due
    // to the pool alone.
    s.controller->updateAvailableActions();
    EXPECT_FALSE(bar.resourcesExchangeEnabled());
    EXPECT_FALSE(bar.colonizationEnabled());
    EXPECT_FALSE(diplomacy.proposeButtonEnabled());
    s.controller->setUserPanelInteractionEnabled(true);
    s.rules->pool.clear();
    s.controller->updateAvailableActions();
    EXPECT_FALSE(bar.resourcesExchangeEnabled());
    EXPECT_FALSE(bar.colonizationEnabled());
}

TEST(UIControllerNodeTest, AStartBelowZeroWalksFromThereButWritesOnlyTheThirteenFields) {
    game_model_test_support::Factories own;
    UIControllerScene s(own.standard(game_model_test_support::firstSeats(3)));
    auto seat = current(s);
    auto& influence = *seat->influenceTrack();
    auto& pattern = *influence.influencePattern()->pattern();
    pattern.clear();
    for (int32_t cost : {-4, -5, -6, -7, -8, -9, -10, -11, -12, -13, -14, -15, -16}) pattern.add(runtime::Value(cost));
    // The start lies two places left of the first field, so the walk passes -2 and -1, for which
    // the pattern has no entry and the display no frame.
    influence.setInfluenceStartIndex(-2);
    influence.setInfluenceIndex(0);
    auto& population = *seat->populationTrack();
    for (int32_t i = 0; i < population.moneyIncomeSize(); ++i) {
        if (population.moneyIncomeForIndex(i) == 3) population.setMoneyIncomeIndex(i);
    }
    // Without money the income of 3 has nothing to fall back on, and the first shortfall is
    // bankruptcy at once.
    seat->setResources(0, *ResourceType::Money());
    s.controller->updateResourcesAndInfluence(nullptr, true, true);
    const auto& bar = *s.hud->resourcesDisplay();
    // Fields below 0 cost what field 0 costs: -4 + 3 < 0 from the start on, so every field is red.
    EXPECT_EQ(firstWithColor(bar, UIConst::RED_UI_COLOR), 0);
    // Field 0 shows its own cost and field 12 the last one: the start at -2 must not shift the
    // texts.
    EXPECT_EQ(bar.influenceText(0)->text(), "-4");
    EXPECT_EQ(bar.influenceText(12)->text(), "-16");
}

TEST(UIControllerNodeTest, ADiscoveredPartFollowsTheStandardOnesAndPlacesBeyondAreHidden) {
    UIControllerScene s(game());
    auto seat = current(s);
    // This part is not in the model's list of standard parts, so it has to be placed after them.
    auto ancient = std::make_shared<tavimore::model::ship::ShipPart>("ancient-test-part");
    seat->shipParts()->addCount(runtime::Value(ancient), 1);
    seat->shipParts()->addCount(runtime::Value(s.model->shipParts()->at(2)), 1);
    // The rules accept every upgrade, so any difference in glow below comes from whether the seat
    // owns the part.
    s.rules->upgradeAny = [](const auto&) { return true; };
    s.controller->updateShipPanel(nullptr, true, false, false, true);
    const auto& panel = *s.hud->shipsPanelDisplay();
    const int32_t standard = s.model->shipParts()->size();
    // Keeps at least one place free after the discovered part, as the hidden-place checks need one
    // to look at.
    ASSERT_LT(standard + 1, panel.unusedPartCount());
    EXPECT_EQ(panel.unusedPartNameAt(standard), std::optional<std::string>("ancient-test-part"));
    EXPECT_FALSE(panel.unusedPartNameAt(standard + 1).has_value());
    EXPECT_FALSE(panel.unusedPartAt(standard + 1)->visible());
    // Owned parts glow under the upgrade highlight; the others are shown dimmed.
    EXPECT_TRUE(panel.unusedPartAt(2)->glowVisible());
    EXPECT_TRUE(panel.unusedPartAt(standard)->glowVisible());
    EXPECT_FALSE(panel.unusedPartAt(0)->glowVisible());
}

TEST(UIControllerNodeTest, ValidSlotsForAnUpgradeAreAskedOfTheRulesSlotBySlot) {
    UIControllerScene s(game());
    auto seat = current(s);
    auto part = s.model->shipParts()->at(0);
    seat->shipParts()->addCount(runtime::Value(part), 1);
    // The rules allow a single combination, slot 1 of the cruiser. Types are compared by pointer,
    // which works because ShipType hands out shared instances.
    s.rules->upgrade = [](const auto& type, const auto& p, int32_t slot) {
        return p && type == ShipType::Cruiser() && slot == 1;
    };
    s.controller->updateShipPanel();
    s.controller->updateValidSlotsForUpgrade(part->name());
    const auto& panel = *s.hud->shipsPanelDisplay();
    for (const auto& type : ShipType::all()) {
        auto design = s.model->shipDesignForTypeAndPlayerColor(*type, s.model->currentPlayerColor());
        // The panel has eight places per scheme, so a longer design is checked no further than
        // that.
        for (int32_t i = 0; i < std::min(design->size(), 8); ++i) {
            const bool open = type == ShipType::Cruiser() && i == 1;
            // Open means an alpha of exactly 1 and anything else counts as closed, so the
            // comparison fails both for a valid slot left dim and for an invalid one left bright.
            EXPECT_EQ(panel.getScheme(*type)->getPartAt(i)->alpha() == 1, open) << type->name << " " << i;
        }
    }
}

}  // namespace
