/*
 * Shows the controller's discovery, population cleanup, ambassador cleanup and artifact popups on
 * a two-seat game, and checks both what each popup displays and what the controller sends. A test
 * first sets the model (current player, tiles, ships or track levels), then has the controller
 * show a popup, fires notices at the popup or its buttons, and reads back texts, enabled states
 * and events. The fixture subscribes to the controller once, at construction, and appends what it
 * hears to a single list in arrival order, so tests address events by index. Clicks are counted
 * separately, from the audio device's log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/ui/Button.h"
#include "orvik/collection/TypedList.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "runtime/Value.h"
#include "runtime/error/Error.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/components/GlowFrameIconButton.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/PopupModalityMode.h"
#include "tavimore/display/game/ui/popups/ArtifactPopupDisplay.h"
#include "tavimore/display/game/ui/popups/DiscoveryPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/game/ui/popups/ProductionTrackRow.h"
#include "tavimore/display/game/ui/popups/RemoveAmbassadorsPopupDisplay.h"
#include "tavimore/display/game/ui/popups/RemovePopulationPopupDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupVisibilityHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerArtifactEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerCleanupEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerDiscoveryEvent.h"
#include "tavimore/display/support/PopupControllerScene.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/discovery/AncientShipDiscovery.h"
#include "tavimore/model/discovery/AncientShipPartDiscovery.h"
#include "tavimore/model/discovery/AncientTechnologyDiscovery.h"
#include "tavimore/model/discovery/ResourceDiscovery.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace {

using namespace tavimore::display::navigation::screens::game::controllers;
using displaytest::PopupControllerScene;
namespace popups = tavimore::display::game::ui::popups;
namespace model = tavimore::model;
using model::ResourceType;
using model::ship::ShipType;

// The factories object is static: it is built on the first call and then shared by the tests that
// run in the same process.
model::GameModelNodePtr twoSeatGame() {
    static game_model_test_support::Factories factories;
    return factories.standard(game_model_test_support::firstSeats(2));
}

// One controller event as heard: its type and, for the cube and artifact
// events, the resource's word, the amount and the done flag.
struct Heard {
    // The discovery events fill in the type alone; resource, amount and done then keep their blank
    // values.
    std::string type;
    std::string resource;
    int32_t amount = 0;
    bool done = false;
};

class PopupDiscoveryTest : public ::testing::Test {
protected:
    PopupDiscoveryTest() : s(twoSeatGame()) {
        s.completeAll();
        // Registered under the name "click" so that the controller's click plays this sound and
        // leaves a line in the device log, which clicks() reads.
        s.audio->addSound("click", clickSound);
        // The subscribed event types all go to the same handler. A check on the size of heard
        // therefore also shows that no event of another subscribed kind slipped in between.
        for (const char* type : {event::PopupControllerDiscoveryEvent::VP, event::PopupControllerDiscoveryEvent::BONUS,
                                 event::PopupControllerDiscoveryEvent::FLASH_FINISHED}) {
            s.controller->addEventListener(type, quandrel::event::Listener::of(this, &PopupDiscoveryTest::hear));
        }
        s.controller->addEventListener(event::PopupControllerCleanupEvent::CHANGED,
                                       quandrel::event::Listener::of(this, &PopupDiscoveryTest::hear));
        s.controller->addEventListener(event::PopupControllerArtifactEvent::CHANGED,
                                       quandrel::event::Listener::of(this, &PopupDiscoveryTest::hear));
    }

    // Copies what the tests need out of the event while it is being delivered, so nothing in heard
    // refers to the event object afterwards.
    void hear(quandrel::event::Event& e) {
        Heard h{e.type(), "", 0, false};
        // The event's class decides which fields exist. A discovery event matches neither cast and
        // is stored with its type alone, and an event without a resource type is stored with an
        // empty word instead of dereferencing null.
        if (auto* c = dynamic_cast<event::PopupControllerCleanupEvent*>(&e)) {
            h = {e.type(), c->resourceType() ? c->resourceType()->name : "", c->amount(), c->done()};
        } else if (auto* a = dynamic_cast<event::PopupControllerArtifactEvent*>(&e)) {
            h = {e.type(), a->resourceType() ? a->resourceType()->name : "", a->amount(), a->done()};
        }
        heard.push_back(h);
    }

    // Returns the popup now on display as a T, or null when none is up or it is of another class.
    // The mismatch is recorded as a non-fatal failure, because a fatal gtest assertion cannot be
    // used in a function that returns a value; a test that must stop there asserts on the result
    // itself.
    template <class T>
    std::shared_ptr<T> shown() {
        auto popup = std::dynamic_pointer_cast<T>(s.ui().popupDisplay());
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    const std::shared_ptr<model::player::PlayerModel>& seat(int i) const { return s.model->playerModels()->at(i); }
    // Makes seat 0 the current player on each call before returning it. Some tests call it just
    // for that effect, and setLevels() gets it too because it goes through here.
    const std::shared_ptr<model::player::PlayerModel>& current() const {
        s.model->setCurrentPlayerColor(seat(0)->color());
        return seat(0);
    }
    // Replaces the model's discoveries. The position of a tile in the vector is the index that
    // showDiscoveryPopup() takes later.
    void setDiscoveries(std::vector<std::shared_ptr<model::discovery::Discovery>> tiles) {
        auto list = orvik::collection::TypedList<model::discovery::Discovery>::create();
        for (const auto& t : tiles) list->add(t);
        s.model->setDiscoveries(list);
    }
    // Sends the popup the notice a plus or minus tap would cause, with the resource as its value.
    // It goes to the popup directly, so whether the button is enabled plays no part; tests check
    // that separately through minusOn() and plusOn().
    static void press(engine::displaylist::DisplayObject& popup, const char* type,
                      const std::shared_ptr<ResourceType>& resource) {
        popups::PopupNotice notice(type, runtime::Value(resource));
        popup.dispatchNotice(notice);
    }
    // Counts over the whole device log, so the result is a running total for the test, not the
    // clicks since the last call.
    int clicks() const {
        int n = 0;
        // The trailing space closes the sound's number: without it, sound 1 would also match the
        // lines of sounds 10 to 19.
        const std::string prefix = "play " + std::to_string(clickSound->deviceSound()) + " ";
        for (const std::string& line : s.device->log()) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // Sets the current player's three income indexes, and makes seat 0 current on the way. The
    // tests use -1 for a track that has no cube left to give, one step below level 0.
    void setLevels(int32_t money, int32_t science, int32_t materials) {
        const auto& track = current()->populationTrack();
        track->setMoneyIncomeIndex(money);
        track->setScienceIncomeIndex(science);
        track->setMaterialsIncomeIndex(materials);
    }

    // Must stay declared before clickSound: members are initialized in declaration order, and the
    // sound's initializer reads s.device.
    PopupControllerScene s;
    engine::audio::SoundPtr clickSound =
        std::make_shared<engine::audio::Sound>(s.device, "click.wav", engine::audio::SoundKind::Effect);
    std::vector<Heard> heard;
};

// Every text under a display object, depth first.
void collectTexts(const engine::displaylist::DisplayObjectContainer& c, std::vector<std::string>& out) {
    for (int32_t i = 0; i < c.numChildren(); ++i) {
        auto child = c.getChildAt(i);
        if (auto* text = dynamic_cast<engine::text::TextField*>(child.get())) out.push_back(text->text());
        auto* sub = dynamic_cast<engine::displaylist::DisplayObjectContainer*>(child.get());
        if (sub) collectTexts(*sub, out);
    }
}

// Fires the button's own trigger notice on the button, so the popup's handling of its button runs
// too, unlike press(), which starts at the popup.
void tapButton(engine::displaylist::DisplayObject& button) {
    engine::notice::Notice notice(engine::ui::Button::TRIGGERED);
    button.dispatchNotice(notice);
}

using Row = popups::ProductionTrackRow;
bool minusOn(const Row& row) { return row.minusButton()->isEnabled(); }
bool plusOn(const Row& row) { return row.plusButton()->isEnabled(); }

}  // namespace

// Checks the four tile kinds one after another, then taps both buttons of one popup.
TEST_F(PopupDiscoveryTest, EachKindOfTileNamesItsBonusAndTheButtonsSendTheirChoicesWithAClick) {
    // Called for its effect: seat 0 becomes the current player before any popup is shown.
    current();
    auto parts = s.model->shipPartsFromDiscoveries();
    // The ship part tile below refers to part 0 of this list, so the list has to hold at least one
    // entry.
    ASSERT_NE(parts, nullptr);
    ASSERT_GT(parts->size(), 0);
    setDiscoveries({std::make_shared<model::discovery::ResourceDiscovery>(2, ResourceType::Science(), 5),
                    std::make_shared<model::discovery::AncientShipDiscovery>(2),
                    std::make_shared<model::discovery::AncientShipPartDiscovery>(2, 0),
                    std::make_shared<model::discovery::AncientTechnologyDiscovery>(2)});
    // Same order as the tiles above: the label at i belongs to the discovery at i.
    const std::vector<std::string> labels = {"Free resources", "Cruiser", "Ancient ship part", "Cheapest technology"};
    for (int32_t i = 0; i < 4; ++i) {
        s.controller->showDiscoveryPopup(false, i);
        auto popup = shown<popups::DiscoveryPopupDisplay>();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isBonusEnabled()) << i;
        EXPECT_EQ(s.ui().popupModality(), tavimore::display::game::ui::PopupModalityMode::AllTouchesDisabled());
        std::vector<std::string> texts;
        collectTexts(*popup, texts);
        EXPECT_NE(std::find(texts.begin(), texts.end(), labels[static_cast<size_t>(i)]), texts.end())
            << labels[static_cast<size_t>(i)];
        // Each popup is hidden before the next is shown, so shown() cannot pick up the one from
        // the round before.
        s.controller->hideDiscoveryPopup(false);
    }
    s.controller->showDiscoveryPopup(false, 0);
    auto popup = shown<popups::DiscoveryPopupDisplay>();
    tapButton(*popup->vpButton());
    tapButton(*popup->bonusButton());
    // Exactly two events also means that the five shows and four hides before the taps sent
    // nothing, and that the first choice did not stop the second.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].type, "vpPopupControllerDiscoveryEvent");
    EXPECT_EQ(heard[1].type, "bonusPopupControllerDiscoveryEvent");
    EXPECT_EQ(clicks(), 2);
}

TEST_F(PopupDiscoveryTest, AResourceTileShowsItsValueOnThePlateTintedWithItsResource) {
    current();
    setDiscoveries({std::make_shared<model::discovery::ResourceDiscovery>(2, ResourceType::Materials(), 7)});
    s.controller->showDiscoveryPopup(false, 0);
    auto popup = shown<popups::DiscoveryPopupDisplay>();
    ASSERT_NE(popup, nullptr);
    std::shared_ptr<tavimore::display::components::FixedSizeSprite> tile;
    // A std::function rather than auto, because the lambda calls itself through its captured name.
    std::function<void(engine::displaylist::DisplayObjectContainer&)> find =
        [&](engine::displaylist::DisplayObjectContainer& c) {
            for (int32_t i = 0; i < c.numChildren(); ++i) {
                auto child = c.getChildAt(i);
                // Keeps walking after a match, so with several sprites of this class the last one
                // in depth-first order would be kept.
                if (auto t = std::dynamic_pointer_cast<tavimore::display::components::FixedSizeSprite>(child)) tile = t;
                auto sub = std::dynamic_pointer_cast<engine::displaylist::DisplayObjectContainer>(child);
                if (sub) find(*sub);
            }
        };
    find(*popup);
    ASSERT_NE(tile, nullptr);
    EXPECT_FALSE(tile->clipContents());
    // The order of children matters: the plate is child 0 and the number child 1, so the number is
    // drawn over the plate.
    ASSERT_EQ(tile->numChildren(), 2);
    auto plate = std::dynamic_pointer_cast<engine::displaylist::Image>(tile->getChildAt(0));
    auto value = std::dynamic_pointer_cast<engine::text::TextField>(tile->getChildAt(1));
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(value, nullptr);
    // The mask drops the top eight bits of the resource's colour and keeps the lower 24, as in
    // 0xFF102030 becoming 0x102030, which is the form the image reports.
    EXPECT_EQ(plate->color(), ResourceType::Materials()->color & 0xFFFFFF);
    EXPECT_DOUBLE_EQ(plate->scaleX(), 1.3);
    EXPECT_EQ(value->text(), "7");
    EXPECT_DOUBLE_EQ(value->x(), 6);
    EXPECT_DOUBLE_EQ(value->y(), -4);
}

TEST_F(PopupDiscoveryTest, TheBonusIsOffAtTheCruiserLimitOrWithOneTechnologyTrackFull) {
    auto player = current();
    setDiscoveries({std::make_shared<model::discovery::AncientShipDiscovery>(2),
                    std::make_shared<model::discovery::AncientTechnologyDiscovery>(2)});
    const auto& cruiser = *ShipType::Cruiser();
    // Puts the player exactly at the species' own cruiser limit, whatever that number is, so no
    // further cruiser fits.
    player->setShips(player->species()->shipsLimitForType(cruiser), cruiser);
    s.controller->showDiscoveryPopup(false, 0);
    auto popup = shown<popups::DiscoveryPopupDisplay>();
    EXPECT_FALSE(popup->isBonusEnabled());
    // The VP button still works.
    tapButton(*popup->vpButton());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, "vpPopupControllerDiscoveryEvent");
    s.controller->hideDiscoveryPopup(false);

    const auto& track = player->technologyTrack();
    std::shared_ptr<model::research::technology::Technology> grid;
    // Any grid technology will do for filling the track; the loop does not stop at a match, so the
    // last one found is used.
    for (const auto& tech : *s.model->technologies()) {
        if (tech->category() == model::research::technology::TechnologyCategory::Grid()) grid = tech;
    }
    ASSERT_NE(grid, nullptr);
    s.controller->showDiscoveryPopup(false, 1);
    // The control case: the same tile offers its bonus before the track is filled, so the refusal
    // further down comes from the full track.
    EXPECT_TRUE(shown<popups::DiscoveryPopupDisplay>()->isBonusEnabled());
    // The loop below adds the same technology until the index reaches the last slot, which is size
    // minus 1: a track of 8 stops at index 7. It relies on each add moving the index forward. The
    // test fills no other track, so one full track is enough to switch the bonus off.
    s.controller->hideDiscoveryPopup(false);
    while (track->gridIndex() + 1 < track->gridTrackSize()) track->addTechnology(grid);
    s.controller->showDiscoveryPopup(false, 1);
    EXPECT_FALSE(shown<popups::DiscoveryPopupDisplay>()->isBonusEnabled());
}

// Time passes through the controller's animation clock alone, so the test runs the blink without
// waiting.
TEST_F(PopupDiscoveryTest, ABlinkEndsWithOneClickAndOneFlashFinishedEventAndItsListenerGoes) {
    current();
    setDiscoveries({std::make_shared<model::discovery::AncientTechnologyDiscovery>(2)});
    s.controller->showDiscoveryPopup(false, 0);
    s.controller->flashPopupDiscoveryBonus();
    // One second in, the blink is still running and nothing may have been sent.
    s.controller->animationClock().advanceTime(1.0);
    EXPECT_TRUE(heard.empty());
    // This brings the total to 2.5 seconds, by which the blink has to be over; the second blink
    // gets the same 2.5 seconds in a single step.
    s.controller->animationClock().advanceTime(1.5);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, "flashFinishedPopupControllerDiscoveryEvent");
    EXPECT_EQ(clicks(), 1);
    s.controller->flashPopupDiscoveryVP();
    s.controller->animationClock().advanceTime(2.5);
    // The first blink's listener removed itself: one event per blink.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(clicks(), 2);
}

// P = 1, O = 1, every track at 0 or above.
TEST_F(PopupDiscoveryTest, MaterialsWaitsForTheOrbitalCubeWhichMoneyTakesFirst) {
    // Money starts at 2, Science at 1 and Materials at 3. One planet cube and one orbital cube are
    // to be removed, and Materials can give the planet cube but not the orbital one while Money or
    // Science still can.
    setLevels(2, 1, 3);
    s.controller->showPopulationCleanupPopup(false, 1, 1);
    auto popup = shown<popups::RemovePopulationPopupDisplay>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(s.ui().popupModality(), tavimore::display::game::ui::PopupModalityMode::ActionBarTouchesEnabled());
    EXPECT_EQ(popup->subtitleText()->text(), "for losing planets and orbitals");
    const Row& money = popup->row(*ResourceType::Money());
    const Row& materials = popup->row(*ResourceType::Materials());
    EXPECT_TRUE(minusOn(money));
    EXPECT_FALSE(minusOn(materials));
    // Nothing has been taken yet, so there is nothing for plus to give back.
    EXPECT_FALSE(plusOn(money));
    // Level labels are the track's incomes.
    const auto& track = current()->populationTrack();
    // Looks for the income as part of the label rather than comparing the whole text, so other
    // wording in the label does not matter.
    EXPECT_NE(money.labels()[1]->text().find(std::to_string(track->moneyIncomeForIndex(1))), std::string::npos);

    press(*popup, popups::RemovePopulationPopupDisplay::MINUS_TRIGGERED_EVENT, ResourceType::Money());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, "resourceChangedPopupControllerCleanupEvent");
    EXPECT_EQ(heard[0].resource, "money");
    // The amount is the net change on that resource since the popup was shown, not the size of the
    // last tap: one cube taken gives -1, and undoing it below gives 0.
    EXPECT_EQ(heard[0].amount, -1);
    EXPECT_FALSE(heard[0].done);
    // The orbital cube went: its dot is out, the planet's still lit.
    EXPECT_TRUE(minusOn(materials));
    EXPECT_TRUE(plusOn(money));
    // Money went from 2 to 1, so cell 1 is the last full one and cell 2 is empty.
    EXPECT_TRUE(money.cellFull(1));
    EXPECT_FALSE(money.cellFull(2));

    press(*popup, popups::RemovePopulationPopupDisplay::MINUS_TRIGGERED_EVENT, ResourceType::Materials());
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].resource, "materials");
    EXPECT_EQ(heard[1].amount, -1);
    // Both cubes are now taken, one from each of two tracks, so done is set and no row may offer
    // minus any more.
    EXPECT_TRUE(heard[1].done);
    for (const auto& type : ResourceType::all()) EXPECT_FALSE(minusOn(popup->row(*type))) << type->name;

    // Undo Money: the orbital cube comes back, and Materials keeps its planet cube.
    press(*popup, popups::RemovePopulationPopupDisplay::PLUS_TRIGGERED_EVENT, ResourceType::Money());
    EXPECT_EQ(heard[2].amount, 0);
    EXPECT_FALSE(heard[2].done);
    // With the orbital cube open again, Materials closes once more even though its own track still
    // has cubes, since the planet cube it gave is already used.
    EXPECT_FALSE(minusOn(materials));
    EXPECT_TRUE(minusOn(money));
}

// The exception to the rule for Materials: with Money and Science at -1, neither can give the
// orbital cube, so Materials has to.
TEST_F(PopupDiscoveryTest, AnOrbitalCubeMayGoToMaterialsWhenMoneyAndScienceBothShowMinusOne) {
    setLevels(-1, -1, 1);
    s.controller->showPopulationCleanupPopup(false, 0, 1);
    auto popup = shown<popups::RemovePopulationPopupDisplay>();
    EXPECT_EQ(popup->subtitleText()->text(), "for losing orbitals");
    EXPECT_FALSE(minusOn(popup->row(*ResourceType::Money())));
    EXPECT_FALSE(minusOn(popup->row(*ResourceType::Science())));
    EXPECT_TRUE(minusOn(popup->row(*ResourceType::Materials())));
    press(*popup, popups::RemovePopulationPopupDisplay::MINUS_TRIGGERED_EVENT, ResourceType::Materials());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].resource, "materials");
    EXPECT_TRUE(heard[0].done);
}

TEST_F(PopupDiscoveryTest, WhileAnOrbitalCubeIsLeftMaterialsStaysClosedUnlessMoneyAndScienceAreEmpty) {
    // Two orbital cubes against one step left on each of Money and Science, since level 0 can
    // still drop to -1.
    setLevels(0, 0, 1);
    s.controller->showPopulationCleanupPopup(false, 0, 2);
    auto popup = shown<popups::RemovePopulationPopupDisplay>();
    press(*popup, popups::RemovePopulationPopupDisplay::MINUS_TRIGGERED_EVENT, ResourceType::Money());
    // Money shows -1, Science 0: one orbital cube left, Materials still closed.
    EXPECT_FALSE(minusOn(popup->row(*ResourceType::Materials())));
    EXPECT_FALSE(minusOn(popup->row(*ResourceType::Money())));
    // Science at 0 is enough to keep Materials closed; both tracks have to be at -1 before it
    // opens.
    EXPECT_TRUE(minusOn(popup->row(*ResourceType::Science())));
    press(*popup, popups::RemovePopulationPopupDisplay::MINUS_TRIGGERED_EVENT, ResourceType::Science());
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[1].done);
}

TEST_F(PopupDiscoveryTest, ALevelZeroTrackTakesOneMoreCubeForPlanetsButNoneForAmbassadors) {
    // Money at 0 is the case of interest, tried first against two planet cubes and then against
    // one ambassador.
    setLevels(0, 2, 2);
    s.controller->showPopulationCleanupPopup(false, 2, 0);
    auto population = shown<popups::RemovePopulationPopupDisplay>();
    EXPECT_EQ(population->subtitleText()->text(), "for losing planets");
    EXPECT_TRUE(minusOn(population->row(*ResourceType::Money())));
    press(*population, popups::RemovePopulationPopupDisplay::MINUS_TRIGGERED_EVENT, ResourceType::Money());
    // One of the two cubes is still to be taken, so minus is off because the track has reached -1,
    // not because the count has run out.
    EXPECT_FALSE(minusOn(population->row(*ResourceType::Money())));
    s.controller->hidePopulationCleanupPopup(false);
    // Drops the events of the population popup before the ambassador part of the test begins.
    heard.clear();

    s.controller->showAmbassadorCleanupPopup(false, {seat(1)->color()});
    auto ambassadors = shown<popups::RemoveAmbassadorsPopupDisplay>();
    ASSERT_NE(ambassadors, nullptr);
    EXPECT_EQ(s.ui().popupModality(), tavimore::display::game::ui::PopupModalityMode::ActionBarTouchesEnabled());
    EXPECT_EQ(ambassadors->titleText()->text(), "Decrease production");
    EXPECT_EQ(ambassadors->subtitleText()->text(), "for losing ambassadors");
    // The lower bound differs here: for ambassadors a track stops at 0, while for planets it could
    // go on to -1.
    EXPECT_FALSE(minusOn(ambassadors->row(*ResourceType::Money())));
    EXPECT_TRUE(minusOn(ambassadors->row(*ResourceType::Science())));
    EXPECT_FALSE(plusOn(ambassadors->row(*ResourceType::Science())));
}

TEST_F(PopupDiscoveryTest, TwoAmbassadorsDimFromTheFirstAndTheSecondCubeIsDone) {
    setLevels(3, 3, 3);
    // One avatar appears per colour passed in, so two colours mean two cubes to remove.
    s.controller->showAmbassadorCleanupPopup(false, {seat(1)->color(), seat(0)->color()});
    auto popup = shown<popups::RemoveAmbassadorsPopupDisplay>();
    ASSERT_EQ(popup->avatars().size(), 2u);
    EXPECT_DOUBLE_EQ(popup->avatars()[0]->alpha(), 1);
    EXPECT_DOUBLE_EQ(popup->avatars()[1]->alpha(), 1);
    press(*popup, popups::RemoveAmbassadorsPopupDisplay::MINUS_TRIGGERED_EVENT, ResourceType::Science());
    // Avatars dim in list order as cubes are taken, whichever resource pays: one cube dims the
    // first and leaves the second at full alpha.
    EXPECT_LT(popup->avatars()[0]->alpha(), 1);
    EXPECT_DOUBLE_EQ(popup->avatars()[1]->alpha(), 1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].done);
    EXPECT_EQ(heard[0].amount, -1);
    press(*popup, popups::RemoveAmbassadorsPopupDisplay::MINUS_TRIGGERED_EVENT, ResourceType::Science());
    EXPECT_LT(popup->avatars()[1]->alpha(), 1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[1].done);
    // Both cubes came from Science, so its amount has added up to -2.
    EXPECT_EQ(heard[1].amount, -2);
    for (const auto& type : ResourceType::all()) EXPECT_FALSE(minusOn(popup->row(*type))) << type->name;
    EXPECT_TRUE(plusOn(popup->row(*ResourceType::Science())));
    // Science went from 3 to 1: cell 1 is still full and cell 2 is not.
    EXPECT_TRUE(popup->row(*ResourceType::Science()).cellFull(1));
    EXPECT_FALSE(popup->row(*ResourceType::Science()).cellFull(2));
    press(*popup, popups::RemoveAmbassadorsPopupDisplay::PLUS_TRIGGERED_EVENT, ResourceType::Science());
    EXPECT_FALSE(heard[2].done);
    // The undo works from the end of the list: the avatar dimmed last is the first to be restored,
    // and done goes back to false.
    EXPECT_DOUBLE_EQ(popup->avatars()[1]->alpha(), 1);
}

// The event and the popup count in different units: the event's amount is the number of artifacts
// put on the resource, while the count text shows the resources gained, 5 for each artifact. Two
// artifacts on Money give an amount of 2 and the text "10".
TEST_F(PopupDiscoveryTest, TwoArtifactsOnMoneyShowTenAndTheSecondIsDone) {
    current();
    s.controller->showArtifactPopup(false, 2);
    auto popup = shown<popups::ArtifactPopupDisplay>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(s.ui().popupModality(), tavimore::display::game::ui::PopupModalityMode::ActionBarTouchesEnabled());
    EXPECT_EQ(popup->descriptionText()->text(), "you get 5 resources for each Artifact (0/2 used)");
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(popup->plusButtons()[i]->isEnabled());
        EXPECT_FALSE(popup->minusButtons()[i]->isEnabled());
        EXPECT_EQ(popup->countTexts()[i]->text(), "0");
    }
    press(*popup, popups::ArtifactPopupDisplay::PLUS_TRIGGERED_EVENT, ResourceType::Money());
    press(*popup, popups::ArtifactPopupDisplay::PLUS_TRIGGERED_EVENT, ResourceType::Money());
    EXPECT_EQ(popup->countTexts()[0]->text(), "10");
    EXPECT_EQ(popup->descriptionText()->text(), "you get 5 resources for each Artifact (2/2 used)");
    // Both artifacts are used up, so plus goes off for the other resources as well, not just for
    // Money.
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(popup->plusButtons()[i]->isEnabled()) << i;
    EXPECT_TRUE(popup->minusButtons()[0]->isEnabled());
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].type, "resourceChangedPopupControllerArtifactEvent");
    EXPECT_EQ(heard[0].amount, 1);
    EXPECT_FALSE(heard[0].done);
    EXPECT_EQ(heard[1].amount, 2);
    EXPECT_TRUE(heard[1].done);
    press(*popup, popups::ArtifactPopupDisplay::MINUS_TRIGGERED_EVENT, ResourceType::Money());
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2].amount, 1);
    EXPECT_FALSE(heard[2].done);
    // One artifact is free again, so plus comes back on each row and Money falls from 10 to 5.
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(popup->plusButtons()[i]->isEnabled()) << i;
    EXPECT_EQ(popup->countTexts()[0]->text(), "5");
}

// Uses the single artifact, then hides and shows again: the used count and the Science text must
// be back at zero, with nothing carried over from the first showing.
TEST_F(PopupDiscoveryTest, EveryShowStartsFromNothing) {
    current();
    s.controller->showArtifactPopup(false, 1);
    press(*shown<popups::ArtifactPopupDisplay>(), popups::ArtifactPopupDisplay::PLUS_TRIGGERED_EVENT,
          ResourceType::Science());
    s.controller->hideArtifactPopup(false);
    s.controller->showArtifactPopup(false, 1);
    auto popup = shown<popups::ArtifactPopupDisplay>();
    EXPECT_EQ(popup->descriptionText()->text(), "you get 5 resources for each Artifact (0/1 used)");
    EXPECT_EQ(popup->countTexts()[1]->text(), "0");
}

// A blink needs the discovery popup on display. With the artifact popup up the call throws, and it
// sends no event before doing so.
TEST_F(PopupDiscoveryTest, ABlinkWithAnotherPopupUpIsRefused) {
    current();
    s.controller->showArtifactPopup(false, 1);
    // A try block instead of EXPECT_THROW, because the message is checked as well. The failure
    // inside it is reached just when the call returns normally.
    try {
        s.controller->flashPopupDiscoveryVP();
        ADD_FAILURE() << "no error";
    } catch (const runtime::error::Error& e) {
        EXPECT_STREQ(e.what(), "the discovery popup is not shown");
    }
    EXPECT_TRUE(heard.empty());
}
