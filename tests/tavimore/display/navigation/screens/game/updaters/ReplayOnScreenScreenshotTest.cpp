// A computer seat's answer replayed on the game screen: the first replay of
// a local game of random seats, caught while it runs on the UI clone with
// its line on the action bar.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationClock.h"
#include "engine/support/PixelTestSupport.h"
#include "quandrel/QuandrelInternal.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/event/Listener.h"
#include "tavimore/display/navigation/screens/game/GameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerEvent.h"
#include "tavimore/display/navigation/screens/game/updaters/ScreenGame.h"
#include "tavimore/display/support/MidGameHud.h"
#include "tavimore/logic/support/LocalGame.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/AICharacter.h"

namespace {

using quandrel::core::Node;
using quandrel::event::Listener;
using tavimore::PlayerRow;
using tavimore::model::PlayerColor;
namespace controllers = tavimore::display::navigation::screens::game::controllers;

// PeopleRoot gives an AI row the seat its base makes for a human one, so all three rows here play
// as random seats and no person has to answer. The fixed seeds, 4242 for the game and 11 for the
// stars, belong with the stored reference picture: changing either can change what is drawn.
TEST(ReplayOnScreenScreenshot, AComputerSeatsAnswerIsReplayedOnTheCloneWithItsLine) {
    enginetest::PixelScene pixels(1024, 745, 0x000000);
    // Without a pixel scene there is nothing to compare, so the test is skipped with the reason
    // and does not fail.
    if (!pixels.available())
        GTEST_SKIP() << pixels.why();
    displaytest::setPulsePhase(2.5);
    logic_test_support::LocalGameScene game;
    for (const char* bundle : {"game_ui", "action_bar_ui", "battle_ui", "ship_ui", "resource_ui", "species_ui"}) {
        game.locale->loadBundle("en_US", bundle);
    }
    game.scene->addObject(runtime::Value(updatertest::screenArt()), "AssetManager");
    updatertest::addSteppedJuggler(*game.scene);
    auto navigator = Node::create<quandrel::core::ContainerNode>("TavimoreScreenNavigator");
    game.scene->addNode(navigator);

    auto root = Node::create<updatertest::PeopleRoot>(game.storage());
    root->setSeed(4242);
    root->playerData() = {
        PlayerRow{PlayerRow::AI, std::nullopt, PlayerColor::First(), "terran_republic",
                  tavimore::model::player::AICharacter::Beginner()},
        PlayerRow{PlayerRow::AI, std::nullopt, PlayerColor::Second(), "vedeviz",
                  tavimore::model::player::AICharacter::Beginner()},
        PlayerRow{PlayerRow::AI, std::nullopt, PlayerColor::Third(), "rerudo",
                  tavimore::model::player::AICharacter::Beginner()},
    };
    // The rows are filled in and saved before the root joins the scene, the same order ScreenGame
    // keeps.
    root->savePlayerData();
    game.add(root);
    auto screen = Node::create<updatertest::BuiltArtGameScreen>();
    screen->setStarSeed(11);
    // The navigator here is a plain container that only bears the name, so nothing pushes the
    // screen: the test itself sizes and activates it in the next lines.
    navigator->addNode(screen);
    auto sprite = screen->gameSprite();
    screen->setUpDisplay(1024, 745);
    screen->activate(false);
    ASSERT_TRUE(screen->updatersEnabled());
    pixels.root->addChild(sprite);

    auto controllersNode = std::dynamic_pointer_cast<quandrel::core::ContainerNode>(root->getNodeByName("Controllers"));
    auto popups = controllersNode->getNodeByClass<controllers::PopupControllerNode>();
    auto clones = std::dynamic_pointer_cast<quandrel::core::ContainerNode>(root->getNodeByName("UIClones"));
    ASSERT_NE(clones, nullptr);
    bool popupShown = false;
    int key = 0;
    // The address of key identifies this listener, which lets the removal at the end find it with
    // a different, empty callback.
    popups->addEventListener(controllers::event::PopupControllerEvent::SHOW,
                             Listener::keyed(&key, [&] { popupShown = true; }));
    auto& clock = engine::animation::AnimationClock::main();
    // Moves the scene and the animation clock by the same 0.05 s, then closes a popup that has
    // announced itself. The flag is cleared before hidePopup, so a SHOW raised while hiding is
    // kept for a later frame.
    auto frame = [&] {
        quandrel::QuandrelInternal::step(*game.scene, 0.05);
        clock.advanceTime(0.05);
        if (popupShown && popups->currentPopupHandler()) {
            popupShown = false;
            popups->currentPopupHandler()->hidePopup(true);
        }
    };
    // The first replay starts; then its line is in view and its steps run.
    int frames = 0;
    // Stops at the first clone. The bound of 20000 frames, 20000 x 0.05 = 1000 s of game time,
    // turns a replay that never starts into a failed assertion instead of an endless loop.
    for (; frames < 20000 && clones->nodeCount() == 0; ++frames) frame();
    ASSERT_GT(clones->nodeCount(), 0);
    // 36 frames are 1.8 s further into the replay. The clones are checked again because a replay
    // that had already ended would leave nothing to capture.
    for (int i = 0; i < 36; ++i) frame();
    ASSERT_GT(clones->nodeCount(), 0);

    engine::texture::Bitmap drawn = pixels.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "replay_on_screen", 8, 400, "tavimore/display/reference"));
    // The callback holds a reference to the local popupShown, so it is taken off before that
    // variable goes out of scope.
    popups->removeEventListener(controllers::event::PopupControllerEvent::SHOW, Listener::keyed(&key, [] {}));
    pixels.root->removeChildren();
    navigator->removeNode(screen);
}

}  // namespace
