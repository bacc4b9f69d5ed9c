/*
 * Drives a popup controller inside a complete scene and checks the order of its show and hide
 * events, the popup in the UI layer's slot, the modality and the sounds. The fixture completes the
 * scene, then attaches a recorder whose string, such as "SHS", is the history most tests compare.
 * Tests move time by advancing the controller's own clock: an animated reveal or vanish takes 0.25
 * seconds, and its event comes at the end. A show over a shown popup hides that one first. The
 * touch tests put an engine over the same screen sprite to feed in pointer input.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/core/Engine.h"
#include "engine/platform/MemoryPlatform.h"
#include "quandrel/event/Listener.h"
#include "runtime/error/Error.h"
#include "runtime/error/IllegalOperationError.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/PopupModalityMode.h"
#include "tavimore/display/game/ui/popups/BattleResultPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PlanetInfoPopupDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupVisibilityHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerEvent.h"
#include "tavimore/display/support/PopupControllerScene.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/BattleResult.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/player/PlayerModel.h"

namespace {

using namespace tavimore::display::navigation::screens::game::controllers;
using displaytest::PopupControllerScene;
using event::PopupControllerEvent;
using quandrel::event::Listener;
using tavimore::display::game::ui::PopupModalityMode;
namespace popups = tavimore::display::game::ui::popups;
namespace model = tavimore::model;

// The factories are built on the first call and then shared by every game made here.
model::GameModelNodePtr twoSeatGame() {
    static game_model_test_support::Factories factories;
    return factories.standard(game_model_test_support::firstSeats(2));
}

// A planet of the model's board to show, with its sector's number.
struct SomePlanet {
    int32_t sectorNumber = 0;
    std::shared_ptr<model::board::sector::Planet> planet;
};
// Skip counts down once per planet, across sector borders: with 1, the first planet lowers it to 0
// and the second is returned. When the board has too few planets the result holds a null planet,
// which the caller has to check.
SomePlanet somePlanet(const model::GameModelNode& m, int skip = 0) {
    for (const auto& sector : *m.boardModel()->sectors()) {
        for (const auto& planet : *sector->planets()) {
            if (skip-- == 0) return {sector->sectorNumber(), planet};
        }
    }
    return {};
}

// "S" and "H" for every show and hide event heard, with the popup then in the slot.
struct Recorder {
    std::string heard;
    std::vector<std::shared_ptr<tavimore::display::game::ui::PopupDisplay>> shown;
    PopupControllerScene* scene = nullptr;
    void listen(PopupControllerScene& s) {
        scene = &s;
        // Both listeners are keyed on this recorder, so the numbers 1 and 2 are what tell them
        // apart.
        s.controller->addEventListener(
            PopupControllerEvent::SHOW, Listener::keyed(this, 1, [this](quandrel::event::Event& e) {
                heard += "S";
                // The slot is read during the event, because a later show or hide may already have
                // replaced the popup by the time a test looks.
                shown.push_back(scene->ui().popupDisplay());
                EXPECT_EQ(static_cast<PopupControllerEvent&>(e).controller(), scene->controller.get());
            }));
        s.controller->addEventListener(PopupControllerEvent::HIDE, Listener::keyed(this, 2, [this] { heard += "H"; }));
    }
};

class PopupControllerTest : public ::testing::Test {
protected:
    PopupControllerTest() : s(twoSeatGame()) {
        s.completeAll();
        recorder.listen(s);
    }
    // Moves the controller's clock directly, so a test can stop partway through an animation
    // without running an engine frame.
    void advance(double seconds) { s.controller->animationClock().advanceTime(seconds); }
    template <class T>
    std::shared_ptr<T> popupAs() {
        return std::dynamic_pointer_cast<T>(s.ui().popupDisplay());
    }
    // ASSERT_NE needs a function returning void and leaves only this helper, so after a missing
    // planet the calling test still runs on. A skip of 1 picks a different planet from the
    // default.
    void showPlanet(bool animated, int skip = 0) {
        auto p = somePlanet(*s.model, skip);
        ASSERT_NE(p.planet, nullptr);
        s.controller->showPlanetInfoPopup(animated, p.sectorNumber, p.planet);
    }

    PopupControllerScene s;
    Recorder recorder;
};

}  // namespace

TEST(PopupControllerNode, BindsWithItsFiveReferencesAndTearsDownWhenOneGoes) {
    PopupControllerScene s(twoSeatGame());
    auto& controller = *s.controller;
    s.addModel();
    s.addRules();
    s.addAssets();
    s.addScreen();
    // Four of the five references are in place here. The controller stays unbound until the texts
    // arrive, and until then a show throws instead of being queued.
    EXPECT_FALSE(controller.isBound());
    EXPECT_THROW(controller.showNewRoundPopup(false), runtime::error::IllegalOperationError);
    s.addTexts();
    ASSERT_TRUE(controller.isBound());
    EXPECT_EQ(controller.name(), "PopupController");
    EXPECT_EQ(controller.activeGameModel(), s.model);
    EXPECT_EQ(controller.uiLayer().get(), &s.ui());
    // The controller's clock hangs on the main clock only while the controller is bound; the end
    // of this test checks that it is taken off again.
    EXPECT_TRUE(engine::animation::AnimationClock::main().contains(&controller.animationClock()));
    EXPECT_TRUE(controller.userCloseEnabled());
    EXPECT_TRUE(controller.userInfoEnabled());
    // Both seats of the fixture are persons at the device.
    EXPECT_FALSE(controller.singlePlayerGame());

    // A running reveal is completed at once when a reference goes; nobody hears it.
    Recorder recorder;
    recorder.listen(s);
    controller.showBeginTurnPopup(true);
    // The reveal has had no time to run, so a visibility of 1 afterwards can only come from the
    // teardown completing it.
    s.removeModel();
    EXPECT_FALSE(controller.isBound());
    EXPECT_EQ(recorder.heard, "");
    EXPECT_DOUBLE_EQ(s.ui().popupVisibility(), 1);
    EXPECT_EQ(controller.animationClock().size(), 0u);
    EXPECT_FALSE(engine::animation::AnimationClock::main().contains(&controller.animationClock()));
    EXPECT_EQ(controller.currentPopupHandler(), nullptr);
    EXPECT_EQ(controller.uiLayer(), nullptr);
}

TEST(PopupControllerNode, OneHumanSeatAmongComputersIsASinglePlayerGame) {
    auto game = twoSeatGame();
    const auto& second = game->playerModels()->at(1);
    // With the second of the two seats played by the computer, one human is left. The profile is
    // set before the scene exists, so the controller binds to the finished seating.
    second->setProfile(std::make_shared<model::player::AIPlayerProfile>("computer"));
    PopupControllerScene s(game);
    s.completeAll();
    ASSERT_TRUE(s.controller->isBound());
    EXPECT_TRUE(s.controller->singlePlayerGame());
}

TEST_F(PopupControllerTest, AnImmediateShowAndHideDispatchBeforeReturningAndRestoreTheModality) {
    // Kept for comparison, since the hide must bring back whatever modality was set before the
    // show, not a fixed default.
    const auto before = s.ui().popupModality();
    showPlanet(false);
    EXPECT_EQ(recorder.heard, "S");
    ASSERT_NE(popupAs<popups::PlanetInfoPopupDisplay>(), nullptr);
    EXPECT_EQ(recorder.shown.back(), s.ui().popupDisplay());
    EXPECT_DOUBLE_EQ(s.ui().popupVisibility(), 1);
    EXPECT_EQ(s.ui().popupModality(), PopupModalityMode::AllTouchesDisabled());
    EXPECT_NE(s.controller->currentPopupHandler(), nullptr);
    // The show accounts for one sound and the hide below for the second, also without animation.
    EXPECT_EQ(s.popupSounds(), 1);

    s.controller->hidePlanetInfoPopup(false);
    EXPECT_EQ(recorder.heard, "SH");
    EXPECT_EQ(s.ui().popupDisplay(), nullptr);
    EXPECT_DOUBLE_EQ(s.ui().popupVisibility(), 0);
    EXPECT_EQ(s.ui().popupModality(), before);
    EXPECT_EQ(s.controller->currentPopupHandler(), nullptr);
    EXPECT_EQ(s.popupSounds(), 2);
    // The hide dropped the handler's input.
    EXPECT_FALSE(s.controller->handler(PopupControllerNode::Kind::PlanetInfo)->data.has_value());
}

TEST_F(PopupControllerTest, AnAnimatedShowRevealsInAQuarterSecondThenAnAnimatedHide) {
    s.controller->showBeginTurnPopup(true);
    EXPECT_EQ(recorder.heard, "");
    EXPECT_DOUBLE_EQ(s.ui().popupVisibility(), 0);
    EXPECT_NE(s.ui().popupDisplay(), nullptr);
    // At 0.2 of 0.25 seconds the popup is mostly visible but not yet announced. The check asks
    // only for more than half, which leaves the exact easing open.
    advance(0.2);
    EXPECT_EQ(recorder.heard, "");
    EXPECT_GT(s.ui().popupVisibility(), 0.5);
    advance(0.05);
    EXPECT_EQ(recorder.heard, "S");
    EXPECT_DOUBLE_EQ(s.ui().popupVisibility(), 1);

    s.controller->hideBeginTurnPopup(true);
    // While it vanishes the popup stays in the slot; the slot is emptied only when the hide event
    // is due.
    advance(0.1);
    EXPECT_EQ(recorder.heard, "S");
    EXPECT_NE(s.ui().popupDisplay(), nullptr);
    // A second hide while it vanishes does nothing.
    s.controller->hideBeginTurnPopup(true);
    // Together with the 0.1 above this makes 0.25 seconds from the first hide, so the repeated
    // call has not restarted the animation.
    advance(0.15);
    EXPECT_EQ(recorder.heard, "SH");
    EXPECT_EQ(s.ui().popupDisplay(), nullptr);
    // One show and one hide: the ignored second hide must not add a sound.
    EXPECT_EQ(s.popupSounds(), 2);
}

TEST_F(PopupControllerTest, AShowOverAShownPopupHidesItFirstWithTheNewShowsAnimation) {
    showPlanet(false);
    auto first = s.ui().popupDisplay();
    // The same kind again (a second tap on another planet): hidden, then built anew.
    showPlanet(false, 1);
    // The whole sequence is complete when the call returns: S for the first planet, H as it is
    // displaced, S for its successor.
    EXPECT_EQ(recorder.heard, "SHS");
    EXPECT_NE(s.ui().popupDisplay(), first);
    EXPECT_NE(popupAs<popups::PlanetInfoPopupDisplay>(), nullptr);

    // The planet popup was shown without animation, yet it now takes 0.25 seconds to leave,
    // because the new show's flag governs the hide as well. The new popup's reveal then needs
    // another 0.25.
    s.controller->showBeginTurnPopup(true);
    EXPECT_EQ(recorder.heard, "SHS");
    advance(0.25);
    EXPECT_EQ(recorder.heard, "SHSH");
    advance(0.25);
    EXPECT_EQ(recorder.heard, "SHSHS");
    EXPECT_EQ(s.popupSounds(), 5);  // three shows, two hides
}

TEST_F(PopupControllerTest, AShowWhileAnotherAppearsLetsTheRevealFinishThenDisplacesIt) {
    s.controller->showNewRoundPopup(true);
    advance(0.1);
    s.controller->showBeginTurnPopup(true);
    // Brings the first reveal to 0.25 seconds. Its show event still comes although a successor is
    // already waiting; the vanish then ends at 0.5 and the second reveal at 0.75.
    advance(0.15);
    EXPECT_EQ(recorder.heard, "S");
    EXPECT_EQ(recorder.shown.size(), 1u);
    advance(0.25);
    EXPECT_EQ(recorder.heard, "SH");
    advance(0.25);
    EXPECT_EQ(recorder.heard, "SHS");
    EXPECT_NE(recorder.shown[1], recorder.shown[0]);
}

TEST_F(PopupControllerTest, TwoShowsWhileAPopupVanishesComeInTheirOrder) {
    s.controller->showNewRoundPopup(false);
    s.controller->hideNewRoundPopup(true);
    advance(0.1);
    showPlanet(true);
    s.controller->showBeginTurnPopup(true);
    EXPECT_EQ(recorder.heard, "S");
    advance(0.15);  // the new round popup is gone; the planet appears
    EXPECT_EQ(recorder.heard, "SH");
    EXPECT_NE(popupAs<popups::PlanetInfoPopupDisplay>(), nullptr);
    advance(0.25);  // the planet is shown, then displaced by the begin turn popup
    EXPECT_EQ(recorder.heard, "SHS");
    advance(0.25);
    EXPECT_EQ(recorder.heard, "SHSH");
    advance(0.25);
    EXPECT_EQ(recorder.heard, "SHSHS");
    EXPECT_EQ(popupAs<popups::PlanetInfoPopupDisplay>(), nullptr);
}

TEST_F(PopupControllerTest, AHideWhileItsPopupAppearsWaitsForTheShowEvent) {
    s.controller->showBeginTurnPopup(true);
    advance(0.1);
    // The hide asks for no animation but still cannot cut the reveal short. It is held until the
    // show event has gone out, so listeners hear S before H, here within a single advance.
    s.controller->hideBeginTurnPopup(false);
    EXPECT_EQ(recorder.heard, "");
    advance(0.15);
    EXPECT_EQ(recorder.heard, "SH");
    EXPECT_EQ(s.ui().popupDisplay(), nullptr);
}

TEST_F(PopupControllerTest, AListenerForTheNextHideHearsTheDisplacedPopupLeave) {
    showPlanet(false);
    int hides = 0;
    int key = 0;
    // Added only after the planet is up, with the address of a local as its key, so it counts
    // hides from here on. The begin turn popup stays up, which leaves exactly one.
    s.controller->addEventListener(PopupControllerEvent::HIDE, Listener::keyed(&key, [&] { ++hides; }));
    s.controller->showBeginTurnPopup(false);
    EXPECT_EQ(hides, 1);
}

TEST_F(PopupControllerTest, ErrorsLeaveTheSlotAsItWas) {
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* message;
    };
    // Both hides are made on an empty slot, one immediate and one animated, and must fail with the
    // same message.
    const std::vector<Case> cases{
        {"a hide with no popup", [&] { s.controller->hidePlanetInfoPopup(false); },
         "can't hide a new popup, another one is being processed right now"},
        {"a hide of an announcement with no popup", [&] { s.controller->hideNewRoundPopup(true); },
         "can't hide a new popup, another one is being processed right now"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached only when the call returns without throwing, so a missing error fails the
            // test too.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const runtime::error::Error& e) {
            // Wrapping the message in a string makes this compare the text and not two pointers.
            EXPECT_EQ(std::string(e.what()), c.message) << c.what;
        }
        EXPECT_EQ(s.controller->currentPopupHandler(), nullptr) << c.what;
        EXPECT_EQ(recorder.heard, "") << c.what;
    }

    // The layer changed behind the controller's back: a show refuses and changes nothing.
    auto foreign = std::make_shared<tavimore::display::game::ui::PopupDisplay>(s.art, 480, 320);
    // The slot is now occupied while the controller has no current handler, a state its own shows
    // do not lead to.
    s.ui().setPopupDisplay(foreign);
    const auto modality = s.ui().popupModality();
    try {
        s.controller->showBeginTurnPopup(false);
        ADD_FAILURE() << "no error";
    } catch (const runtime::error::Error& e) {
        EXPECT_STREQ(e.what(), "can't show a new popup, another one is being processed right now");
    }
    EXPECT_EQ(s.ui().popupDisplay(), foreign);
    EXPECT_EQ(s.ui().popupModality(), modality);
    EXPECT_EQ(s.controller->currentPopupHandler(), nullptr);
    s.ui().setPopupDisplay(nullptr);
}

TEST_F(PopupControllerTest, AHandlerThatCannotBuildItsPopupLeavesTheSlotFree) {
    // The base handler is used directly; its show throws "abstract method" because it has no popup
    // of its own to build.
    auto bare = std::make_shared<PopupVisibilityHandler>(*s.controller, s.controller->uiLayer(),
                                                         s.controller->animationClock(), s.audio);
    const auto modality = s.ui().popupModality();
    try {
        bare->showPopup(false);
        ADD_FAILURE() << "no error";
    } catch (const runtime::error::Error& e) {
        EXPECT_STREQ(e.what(), "abstract method");
    }
    EXPECT_EQ(s.controller->currentPopupHandler(), nullptr);
    EXPECT_EQ(s.ui().popupModality(), modality);
    // An ordinary show after the failure proves that the slot can still be used, beyond the
    // handler and modality being unchanged.
    showPlanet(false);
    EXPECT_EQ(recorder.heard, "S");
    // This handler was made by the test and not obtained from the controller, so the test disposes
    // of it.
    bare->dispose();
}

TEST_F(PopupControllerTest, ModalitiesFollowThePopupKind) {
    s.controller->showBeginTurnPopup(false);
    EXPECT_EQ(s.ui().popupModality(), PopupModalityMode::AllTouchesDisabled());
    auto part = s.model->shipPartForName("ion-cannon");
    ASSERT_NE(part, nullptr);
    s.controller->showUnusedShiPartInfoPopup(false, part);
    EXPECT_EQ(s.ui().popupModality(), PopupModalityMode::ItemInfo());
    s.controller->hideUnusedShipPartInfoPopup(false);
    // The first H belongs to the begin turn popup, displaced by the part popup; the second comes
    // from the explicit hide.
    EXPECT_EQ(recorder.heard, "SHSH");
}

// Touches played on an engine over the game screen sprite (the HUD covers it).
struct TouchStage {
    explicit TouchStage(PopupControllerScene& s)
        : sprite(std::static_pointer_cast<engine::displaylist::Sprite>(s.screen->sprite)) {
        platform->recordingRenderer().setRecording(false);
        // The lambda holds its own shared pointer to the sprite and hands the engine the existing
        // game screen as its root.
        engine = std::make_shared<engine::core::Engine>(platform, [r = sprite] { return r; });
        engine->start();
        platform->advanceFrame(0);
    }
    ~TouchStage() { engine.reset(); }
    // Press and release each get their own frame, so the engine handles them one after the other.
    // The frames last zero seconds, which leaves the animation timing to the tests' own advances.
    void tap(double x, double y) {
        platform->pointerDown(1, x, y);
        platform->advanceFrame(0);
        platform->pointerUp(1, x, y);
        platform->advanceFrame(0);
    }
    std::shared_ptr<engine::platform::MemoryPlatform> platform =
        std::make_shared<engine::platform::MemoryPlatform>(1024, 745);
    std::shared_ptr<engine::displaylist::Sprite> sprite;
    std::shared_ptr<engine::core::Engine> engine;
};

TEST_F(PopupControllerTest, AUserClosablePopupClosesOnTheFirstTouchAfterItsReveal) {
    TouchStage stage(s);
    showPlanet(true);
    stage.tap(500, 400);  // still appearing: ignored
    advance(0.25);
    EXPECT_EQ(recorder.heard, "S");
    // The touch only starts the hide, so no H is heard until another 0.25 seconds have passed.
    stage.tap(40, 40);
    EXPECT_EQ(recorder.heard, "S");
    advance(0.25);  // the touch hid it with the animation
    EXPECT_EQ(recorder.heard, "SH");
    EXPECT_EQ(s.ui().popupDisplay(), nullptr);

    // Shown at once, it still closes animated.
    showPlanet(false);
    stage.tap(40, 40);
    EXPECT_EQ(recorder.heard, "SHS");
    EXPECT_NE(s.ui().popupDisplay(), nullptr);
    advance(0.25);
    EXPECT_EQ(recorder.heard, "SHSH");
}

TEST_F(PopupControllerTest, TouchesDoNotCloseAPopupThatDisplacedAClosableOne) {
    TouchStage stage(s);
    auto result = std::make_shared<model::combat::BattleResult>();
    // The show below passes only a colour, so the battle result is put into the model beforehand.
    s.model->setLastBattleResult(result);
    showPlanet(false);
    s.controller->showBattleResultPopup(false, s.model->playerModels()->at(0)->color());
    EXPECT_EQ(recorder.heard, "SHS");
    stage.tap(40, 40);
    // A full second is four times what an animated close needs, so a touch reaction left over from
    // the planet popup would show up as another H.
    advance(1);
    EXPECT_EQ(recorder.heard, "SHS");
    EXPECT_NE(popupAs<popups::BattleResultPopupDisplay>(), nullptr);
    s.controller->hideBattleResultPopup(false);
    EXPECT_EQ(recorder.heard, "SHSH");
}

TEST_F(PopupControllerTest, WithUserCloseOffTouchesLeaveTheInformationPopupsUp) {
    TouchStage stage(s);
    // Switched off before the show, so the planet popup, which a touch closes in the tests above,
    // has to stay up for the whole second.
    s.controller->setUserCloseEnabled(false);
    showPlanet(false);
    stage.tap(40, 40);
    advance(1);
    EXPECT_EQ(recorder.heard, "S");
}
