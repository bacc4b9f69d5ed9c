// The game finished screen of an online game: the result is reported on
// every activation until the challenge records it, a lost connection after
// the report leaves for the main menu, CLOSE leaves for the lobby and BACK
// from the lobby drops the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quandrel/core/Node.h"
#include "quandrel/event/Event.h"
#include "runtime/ClassBuilder.h"
#include "support/ScratchFolder.h"
#include "tavimore/PlayerRow.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/logic/support/LocalGame.h"
#include "tavimore/menus/GameFinishedScreenNode.h"
#include "tavimore/menus/GameFinishedScreenSprite.h"
#include "tavimore/menus/IOnlineGameResult.h"
#include "tavimore/menus/MainMenuScreenNode.h"
#include "tavimore/menus/MenuApp.h"
#include "tavimore/menus/ScreenNames.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/AICharacter.h"

namespace {

using menutest::MenuApp;
using tavimore::PlayerRow;
using tavimore::menus::GameFinishedScreenNode;
using tavimore::menus::GameFinishedScreenSprite;
using tavimore::model::PlayerColor;

// A screen standing for the lobby or the game screen, by its name.
class StandInScreen : public tavimore::display::navigation::screens::BaseScreenNode {
    ORVIK_CLASS(StandInScreen)
public:
    // The name is what tests compare against the navigator's current screen, and the flag is fixed
    // at construction, so one class can play both a game screen and a screen that is not one.
    StandInScreen(std::string name, bool game) : BaseScreenNode(std::move(name)), _game(game) {}
    bool isGameScreen() const override { return _game; }

protected:
    std::shared_ptr<tavimore::display::navigation::screens::BaseScreenSprite> createSprite() override {
        return std::make_shared<tavimore::display::navigation::screens::BaseScreenSprite>(assetManager(),
                                                                                        localeService());
    }

private:
    bool _game;
};

ORVIK_DEFINE_CLASS(StandInScreen, "tests.online::StandInScreen", tavimore::display::navigation::screens::BaseScreenNode)

// The lobby: a class of its own, as the finished screen pops down to it by class.
class StandInLobby : public StandInScreen {
    ORVIK_CLASS(StandInLobby)
public:
    // Takes the same name constant the tests later expect from currentScreen(), so landing on this
    // node after a pop satisfies the check.
    StandInLobby() : StandInScreen(tavimore::menus::ScreenNames::ONLINE_MENU_SCREEN, false) {}
};

ORVIK_DEFINE_CLASS(StandInLobby, "tests.online::StandInLobby", StandInScreen)

// An online game's root whose result reports are counted; its connection
// source is a plain node the test dispatches on.
class OnlineRoot : public logic_test_support::RandomSeatRoot, public tavimore::menus::IOnlineGameResult {
    ORVIK_CLASS(OnlineRoot)
public:
    explicit OnlineRoot(tavimore::StorageFolder storage) : RandomSeatRoot(std::move(storage)) {}
    bool isNetworkGame() const override { return true; }
    // Counts accepted reports only. Two calls with recorded false bring reports to 1 and then 2;
    // once recorded is true, a call returns false and leaves the count alone.
    bool reportResult() override {
        if (recorded) return false;
        ++reports;
        return true;
    }
    std::shared_ptr<quandrel::core::Node> connectionSource() const override { return source; }

    bool recorded = false;
    int reports = 0;
    // Created together with the root and handed out by connectionSource(), so an event dispatched
    // on this field reaches whoever listens through the interface.
    std::shared_ptr<quandrel::core::Node> source = quandrel::core::Node::create<quandrel::core::Node>("Backend");
};

ORVIK_DEFINE_CLASS(OnlineRoot, "tests.online::OnlineRoot", logic_test_support::RandomSeatRoot)

class OnlineGameFinishedTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<MenuApp>(tavimore::StorageFolder(scratch.path() / "storage"));
        // A fatal failure here ends SetUp and gtest skips the test body, so no test runs with a
        // null root. TearDown still runs and copes with a partly built fixture.
        ASSERT_TRUE(app->start());
        app->settle();
        // The game gets its own folder beside the application's, so the two storages never share
        // files.
        root = quandrel::core::Node::create<OnlineRoot>(tavimore::StorageFolder(scratch.path() / "game"));
        *root->halt = [](const quandrel::arbiter::request::Request&) { return true; };
        for (const auto& [color, species] : {std::pair{PlayerColor::First(), "terran_republic"},
                                             std::pair{PlayerColor::Second(), "vedeviz"}}) {
            root->playerData().push_back(
                PlayerRow{PlayerRow::AI, std::nullopt, color, species, tavimore::model::player::AICharacter::Medium()});
        }
        // Attaching to the main screen's scene comes after the rows are filled in, so the
        // application first meets a game that already has its two players.
        app->main->scene()->addNode(root);
    }
    // The application goes first, while root and the scratch folder are still alive; both are
    // members and are released only when the fixture is destroyed.
    void TearDown() override { app.reset(); }

    // Settles before returning, so the assertions that follow see the screen after its activation
    // and not halfway through a transition.
    void push(std::shared_ptr<quandrel::display::ScreenNode> screen) {
        app->navigator().pushScreen(std::move(screen), true);
        app->settle();
    }
    // Creates the screen by name through the navigator, as a new push each time, and returns what
    // is then on top with its concrete type.
    std::shared_ptr<GameFinishedScreenNode> pushFinished() {
        push(app->navigator().createScreen(tavimore::menus::ScreenNames::GAME_FINISHED_SCREEN));
        return app->top<GameFinishedScreenNode>();
    }
    std::shared_ptr<GameFinishedScreenSprite> spriteOf(const GameFinishedScreenNode& screen) {
        // The cast is unchecked, so it relies on the finished screen always having a sprite of
        // this class.
        return std::static_pointer_cast<GameFinishedScreenSprite>(screen.sprite());
    }
    // Dispatches on the very node that connectionSource() returns, then settles so that any
    // navigation it triggers is complete.
    void disconnect() {
        quandrel::event::Event event(tavimore::menus::IOnlineGameResult::DISCONNECTED_EVENT);
        root->source->dispatchEvent(event);
        app->settle();
    }
    std::shared_ptr<StandInLobby> lobby() { return quandrel::core::Node::create<StandInLobby>(); }

    tavimore::test::ScratchFolder scratch;
    std::unique_ptr<MenuApp> app;
    std::shared_ptr<OnlineRoot> root;
};

TEST_F(OnlineGameFinishedTest, AboveTheGameTheResultGoesOutOnEachActivationAndCloseLeavesForTheLobby) {
    push(lobby());
    push(quandrel::core::Node::create<StandInScreen>("GameScreen", true));
    // The stack is now main menu, lobby, game and finished screen.
    auto finished = pushFinished();
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->onlineGame(), root.get());
    EXPECT_EQ(root->reports, 1);
    EXPECT_TRUE(spriteOf(*finished)->closeButton()->visible());
    // BACK keeps the game; the next visit reports again.
    MenuApp::press(*spriteOf(*finished)->backButton());
    app->settle();
    EXPECT_TRUE(app->gameRoot());
    // The variable must be refreshed, because BACK has left the earlier screen and the press below
    // has to reach the new one.
    finished = pushFinished();
    EXPECT_EQ(root->reports, 2);
    MenuApp::press(*spriteOf(*finished)->closeButton());
    app->settle();
    EXPECT_EQ(app->navigator().currentScreen()->name(), tavimore::menus::ScreenNames::ONLINE_MENU_SCREEN);
    // Of the four screens only the main menu and the lobby remain, so CLOSE removes the game
    // screen along with the finished one.
    EXPECT_EQ(app->navigator().screenCount(), 2);
    // The fixture still holds root, so this checks that the application let go of the game, not
    // that the object was destroyed.
    EXPECT_FALSE(app->gameRoot());
}

TEST_F(OnlineGameFinishedTest, FromTheLobbyBackDropsTheGame) {
    push(lobby());
    auto finished = pushFinished();
    ASSERT_TRUE(finished);
    // With the lobby directly beneath and no game screen in the stack, CLOSE is hidden and BACK is
    // the way out.
    EXPECT_FALSE(spriteOf(*finished)->closeButton()->visible());
    MenuApp::press(*spriteOf(*finished)->backButton());
    app->settle();
    EXPECT_EQ(app->navigator().currentScreen()->name(), tavimore::menus::ScreenNames::ONLINE_MENU_SCREEN);
    EXPECT_FALSE(app->gameRoot());
}

TEST_F(OnlineGameFinishedTest, ALostConnectionAfterTheReportLeavesForTheMainMenu) {
    push(lobby());
    auto finished = pushFinished();
    ASSERT_TRUE(finished);
    // Pushing the screen has already sent the report, as recorded is false by default, so the loss
    // arrives after it.
    disconnect();
    EXPECT_TRUE(app->top<tavimore::menus::MainMenuScreenNode>());
    // The lobby is popped as well, leaving the main menu alone.
    EXPECT_EQ(app->navigator().screenCount(), 1);
    EXPECT_FALSE(app->gameRoot());
}

TEST_F(OnlineGameFinishedTest, AResultAlreadyRecordedIsNotSentAndTheConnectionNotWatched) {
    // Has to be set before the push, since the report is attempted during activation.
    root->recorded = true;
    push(lobby());
    auto finished = pushFinished();
    ASSERT_TRUE(finished);
    EXPECT_EQ(root->reports, 0);
    disconnect();
    // Compares pointers, so a fresh finished screen in the same place would fail too.
    EXPECT_EQ(app->top<GameFinishedScreenNode>(), finished);
    EXPECT_TRUE(app->gameRoot());
}

}  // namespace
