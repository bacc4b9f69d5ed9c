/*
 * Checks how a game screen fills a game root with controllers and updaters when it is pushed, and
 * how that set goes when the root leaves the scene. A fixture puts a filled root into a
 * navigator's scene, and each test then pushes a screen and reads the root's containers, its
 * arbiter's resume count or the screen's own flags. User actions are played by dispatching events
 * on a controller node, and a root subclass plays the online game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quandrel/core/ContainerNode.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/OnlineChatDisplay.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/game/ui/resources/ResourcesDisplay.h"
#include "tavimore/display/navigation/screens/game/GameScreenNode.h"
#include "tavimore/display/navigation/screens/game/GameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/TutorialGameScreenNode.h"
#include "tavimore/display/navigation/screens/game/controllers/ActionBarControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/support/GameScreenArt.h"
#include "tavimore/display/support/NavigatorScene.h"
#include "tavimore/display/support/TestGameRoot.h"
#include "tavimore/display/support/TestScreens.h"
#include "tavimore/model/GameModelTestSupport.h"

namespace {

using tavimore::display::navigation::screens::game::GameScreenNode;
using tavimore::display::navigation::screens::game::GameScreenSprite;
using tavimore::display::navigation::screens::game::TutorialGameScreenNode;
namespace controllers = tavimore::display::navigation::screens::game::controllers;

// The names come in child order, so comparing the result with a list checks the order of the nodes
// as well as their presence. A container without nodes gives an empty list.
std::vector<std::string> names(const quandrel::core::ContainerNode& container) {
    std::vector<std::string> list;
    for (int32_t i = 0; i < container.nodeCount(); ++i) list.push_back(container.getNodeAt(i)->name());
    return list;
}

// The navigator's scene with the game's art and texts and a test game root.
struct Game {
    // The root is filled before it joins the scene and stands there before a screen is pushed, so
    // a pushed screen meets a complete root.
    Game() : scene(1024, 768, 1, displaytest::gameScreenArt()) {
        for (const char* bundle : {"game_ui", "action_bar_ui", "species_ui"}) scene.texts->loadBundle("en_US", bundle);
        root->fill(factories.standard(game_model_test_support::firstSeats(3)));
        scene.scene->addNode(root);
    }
    // Two frames run before the screen is returned, so tests look at it after the push has been
    // handled. The template parameter lets a test push another kind of game screen through the
    // same steps; the seed is fixed before the push to keep runs alike.
    template <class Screen = GameScreenNode>
    std::shared_ptr<Screen> push() {
        auto screen = quandrel::core::Node::create<Screen>();
        screen->setStarSeed(7);
        scene.navigator->pushScreen(screen, false);
        scene.frames(2);
        return screen;
    }

    // Members are built in this order and destroyed in reverse, so the factories outlive both the
    // scene and the fixture's hold on the root that was filled from them.
    game_model_test_support::Factories factories;
    displaytest::NavigatorScene scene;
    std::shared_ptr<displaytest::TestGameRootNode> root =
        quandrel::core::Node::create<displaytest::TestGameRootNode>();
};

// The order is part of what is expected. The last name here, and the last of the updaters below,
// is the node that stays in its container when the root leaves the scene; those before it go.
const std::vector<std::string> kControllers{"BoardController",     "UIController",     "PopupController",
                                            "ActionBarController", "BattleController", "AchievementController"};
const std::vector<std::string> kUpdaters{"BoardUpdater", "UIUpdater", "BattleUpdater", "AIUpdaterNode",
                                         "AchievementUpdater"};

TEST(GameScreenNodeTest, PushingCreatesTheControllersAndUpdatersInOrderAndResumesTheArbiterOnce) {
    Game g;
    auto screen = g.push();
    EXPECT_TRUE(screen->isGameScreen());
    EXPECT_EQ(names(*g.root->controllers), kControllers);
    EXPECT_EQ(names(*g.root->updaters), kUpdaters);
    EXPECT_TRUE(screen->controllersAvailable());
    EXPECT_TRUE(screen->updatersAvailable());
    EXPECT_TRUE(screen->updatersEnabled());
    EXPECT_TRUE(screen->active());
    EXPECT_EQ(g.root->arbiter->resumes, 1);
    EXPECT_FALSE(g.root->arbiter->isPaused());
    auto board = g.root->controllers->getNodeByClass<controllers::BoardControllerNode>();
    auto bar = g.root->controllers->getNodeByClass<controllers::ActionBarControllerNode>();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(board->isBound());
    EXPECT_TRUE(bar->isBound());
    // Compares pointers: the controller must hold the very action bar that the screen's HUD shows,
    // not an equal one.
    EXPECT_EQ(bar->actionBar(), screen->gameSprite()->uiLayer()->actionBarDisplay());
    // A later activation finds the arbiter running and leaves it so.
    screen->deactivate(false);
    screen->activate(false);
    EXPECT_EQ(g.root->arbiter->resumes, 1);
}

TEST(GameScreenNodeTest, TheRootLeavingTakesTheControllersAndUpdatersAway) {
    Game g;
    auto screen = g.push();
    // The fixture still owns the root after this, so its containers can be read while it stands
    // outside the scene.
    g.root->removeFromParent();
    EXPECT_FALSE(screen->controllersAvailable());
    EXPECT_FALSE(screen->updatersAvailable());
    EXPECT_EQ(names(*g.root->controllers), std::vector<std::string>{"AchievementController"});
    EXPECT_EQ(names(*g.root->updaters), std::vector<std::string>{"AchievementUpdater"});
    // A fresh root (as after an undo) gets a fresh set, enabled at once; its
    // arbiter is the undo's to resume.
    auto fresh = quandrel::core::Node::create<displaytest::TestGameRootNode>();
    fresh->fill(g.factories.standard(game_model_test_support::firstSeats(3)));
    // No frame runs between this call and the checks, so the new set has to be made while the root
    // is being added.
    g.scene.scene->addNode(fresh);
    EXPECT_EQ(names(*fresh->controllers), kControllers);
    EXPECT_EQ(names(*fresh->updaters), kUpdaters);
    EXPECT_TRUE(screen->updatersEnabled());
    EXPECT_EQ(fresh->arbiter->resumes, 0);
    fresh->removeFromParent();
}

TEST(GameScreenNodeTest, AnEndedGameIsMarkedFinishedAndTheArbiterStaysPaused) {
    Game g;
    // Popped before the push, so the screen finds the game already ended at its first activation.
    // The count of one resume dates from the push, and the second activation must not raise it.
    g.root->states->popState();
    auto screen = g.push();
    EXPECT_TRUE(screen->gameFinished());
    EXPECT_EQ(g.root->arbiter->resumes, 1);
    screen->deactivate(false);
    screen->activate(false);
    // Back from the scores: the bar leads there again, the arbiter is left alone.
    EXPECT_EQ(g.root->arbiter->resumes, 1);
}

TEST(GameScreenNodeTest, TheMenuButtonLeadsBackToTheMenuAndTheRootGoesWithTheScreen) {
    Game g;
    // Pushed first so that the navigator has a screen beneath the game to go back to.
    auto menu = quandrel::core::Node::create<displaytest::TestMenuScreen>(1.0, g.scene.audio);
    g.scene.navigator->pushScreen(menu, false);
    g.scene.frames(2);
    auto screen = g.push();
    auto ui = g.root->controllers->getNodeByName("UIController");
    quandrel::event::Event selected(GameScreenNode::MENU_SELECTED);
    ui->dispatchEvent(selected);
    // The way back takes a transition, so frames run until it ends. The bound of 120 steps of 1/60
    // s, two seconds in all, makes a transition that never ends fail the checks below instead of
    // hanging the test.
    for (int i = 0; i < 120 && g.scene.navigator->inTransition(); ++i) {
        g.scene.frame();
        g.scene.advance(1.0 / 60);
    }
    EXPECT_EQ(g.scene.navigator->currentScreen(), menu);
    EXPECT_EQ(g.root->parentNode(), nullptr);
    EXPECT_FALSE(screen->controllersAvailable());
}

TEST(GameScreenNodeTest, UndoGoesToTheRoot) {
    Game g;
    g.push();
    auto ui = g.root->controllers->getNodeByName("UIController");
    quandrel::event::Event undo(GameScreenNode::UNDO_SELECTED);
    // The count is read straight after the dispatch, so the request must reach the root within
    // this call, without waiting for a frame.
    ui->dispatchEvent(undo);
    EXPECT_EQ(g.root->undos, 1);
}

TEST(GameScreenNodeTest, TheTutorialScreenIsAGameScreenWithTheSameSet) {
    Game g;
    auto screen = g.push<TutorialGameScreenNode>();
    EXPECT_TRUE(screen->isGameScreen());
    EXPECT_EQ(names(*g.root->controllers), kControllers);
    EXPECT_EQ(names(*g.root->updaters), kUpdaters);
}

}  // namespace

namespace {

// The root of an online game as the screen sees it: the chat updater it
// makes is a plain stand-in here.
class OnlineTestRootNode : public displaytest::TestGameRootNode {
    ORVIK_CLASS(OnlineTestRootNode)
public:
    bool isNetworkGame() const override { return true; }
    std::shared_ptr<quandrel::core::Node> createInGameChatUpdater() override {
        // The name given here is the one the online test looks for in the list of updaters.
        return quandrel::core::Node::create<quandrel::core::Node>("InGameChatUpdater");
    }
};

}  // namespace

// The unnamed namespace is closed before this line and opened again after it, so the macro expands
// at file scope, where the class can still be named.
ORVIK_DEFINE_CLASS(OnlineTestRootNode, "tests.display::OnlineTestRootNode", displaytest::TestGameRootNode)

namespace {

// Online the root's chat updater joins after the player updater, the HUD
// holds a shut in-game chat panel and the resources bar shows its chat
// button; offline neither is there.
TEST(GameScreenNodeTest, AnOnlineGameHasItsChatUpdaterAndPanel) {
    Game g;
    // The fixture's own root leaves before the online one is added, so the pushed screen finds a
    // single game root in the scene.
    g.root->removeFromParent();
    auto online = quandrel::core::Node::create<OnlineTestRootNode>();
    online->fill(g.factories.standard(game_model_test_support::firstSeats(3)));
    g.scene.scene->addNode(online);
    auto screen = g.push();
    EXPECT_EQ(names(*online->updaters), (std::vector<std::string>{"BoardUpdater", "UIUpdater", "BattleUpdater",
                                                                  "AIUpdaterNode", "InGameChatUpdater",
                                                                  "AchievementUpdater"}));
    const auto& hud = screen->gameSprite()->uiLayer();
    ASSERT_NE(hud->chatDisplay(), nullptr);
    EXPECT_TRUE(hud->chatDisplay()->inGameChat());
    EXPECT_DOUBLE_EQ(hud->chatDisplay()->visibility(), 0);
    EXPECT_TRUE(hud->resourcesDisplay()->chatButtonVisible());
    online->removeFromParent();
    // The chat updater was made by the root, yet it must go with the screen's other updaters.
    EXPECT_EQ(names(*online->updaters), std::vector<std::string>{"AchievementUpdater"});

    // A second fixture with the ordinary root shows that the panel and the button depend on the
    // kind of game and are not simply there each time.
    Game offline;
    auto local = offline.push();
    EXPECT_EQ(local->gameSprite()->uiLayer()->chatDisplay(), nullptr);
    EXPECT_FALSE(local->gameSprite()->uiLayer()->resourcesDisplay()->chatButtonVisible());
}

}  // namespace
