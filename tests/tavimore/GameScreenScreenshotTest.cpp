#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/support/PixelTestSupport.h"
#include "quandrel/QuandrelInternal.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/core/ContainerNode.h"
#include "tavimore/PlayerRow.h"
#include "tavimore/UIGameRootNode.h"
#include "tavimore/display/navigation/screens/game/GameScreenNode.h"
#include "tavimore/display/navigation/screens/game/GameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/controllers/ActionBarControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupControllerNode.h"
#include "engine/animation/AnimationClock.h"
#include "tavimore/display/navigation/screens/game/controllers/UIControllerNode.h"
#include "tavimore/display/support/GameScreenArt.h"
#include "tavimore/display/support/MidGameHud.h"
#include "tavimore/logic/player/TavimoreRequestRecorderNode.h"
#include "tavimore/logic/support/LocalGame.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"

namespace {

using quandrel::core::Node;
using tavimore::PlayerRow;
using tavimore::UIGameRootNode;
using tavimore::display::navigation::screens::game::GameScreenNode;
namespace controllers = tavimore::display::navigation::screens::game::controllers;

constexpr uint32_t kClear = 0x000000;
constexpr const char* kReferences = "tavimore/display/reference";

struct Screen {
    int width;
    int height;
    // 0 the game's opening view, 1 the whole board zoomed out.
    double zoom;
    const char* reference;
};

class GameScreenScreenshot : public ::testing::TestWithParam<Screen> {};

}  // namespace

// A local game of three computer seats at its opening, on the game screen:
// the starfield, the board as the board controller draws it, the HUD and the
// action bar with the current seat's actions.
TEST_P(GameScreenScreenshot, ALocalGameOfComputerSeatsOnTheGameScreen) {
    const Screen screen = GetParam();
    enginetest::PixelScene pixels(screen.width, screen.height, kClear);
    if (!pixels.available())
        GTEST_SKIP() << pixels.why();
    displaytest::setPulsePhase(2.5);
    logic_test_support::LocalGameScene game;
    for (const char* bundle : {"game_ui", "action_bar_ui", "battle_ui", "ship_ui", "resource_ui"}) {
        game.locale->loadBundle("en_US", bundle);
    }
    game.scene->addObject(runtime::Value(displaytest::gameScreenArt()), "AssetManager");
    auto navigator = Node::create<quandrel::core::ContainerNode>("TavimoreScreenNavigator");
    game.scene->addNode(navigator);

    auto root = Node::create<UIGameRootNode>(1, false, UIGameRootNode::GameOptions{}, game.storage());
    root->setSeed(4242);
    auto rows = logic_test_support::mixedRows(3);
    for (auto& row : rows) {
        row = PlayerRow{PlayerRow::AI, std::nullopt, row.color, row.species,
                        tavimore::model::player::AICharacter::Beginner()};
    }
    root->playerData() = rows;
    root->savePlayerData();
    game.add(root);

    auto gameScreen = Node::create<GameScreenNode>();
    gameScreen->setStarSeed(11);
    navigator->addNode(gameScreen);
    auto sprite = gameScreen->gameSprite();
    gameScreen->setUpDisplay(screen.width, screen.height);
    gameScreen->activate(false);
    ASSERT_TRUE(gameScreen->active());
    ASSERT_TRUE(gameScreen->updatersEnabled());
    // The HUD updater's new-round popup of the opening, closed as a touch
    // closes it, and the player updater's line on the bar in view.
    auto& clock = engine::animation::AnimationClock::main();
    clock.advanceTime(1);
    auto controllersNode = std::dynamic_pointer_cast<quandrel::core::ContainerNode>(root->getNodeByName("Controllers"));
    ASSERT_NE(controllersNode, nullptr);
    controllersNode->getNodeByClass<controllers::PopupControllerNode>()->hideNewRoundPopup(false);
    clock.advanceTime(3);
    ASSERT_EQ(root->arbiter()->pausedCount(), 0);
    // Held at the opening, while the first computer seat is asked: their
    // decisions take long in a test build.
    root->arbiter()->pauseExecution();

    // What the board and HUD updaters will do: every hex drawn, the current
    // seat's sectors in view, the bar filled.
    auto container = std::dynamic_pointer_cast<quandrel::core::ContainerNode>(root->getNodeByName("Controllers"));
    ASSERT_NE(container, nullptr);
    auto board = container->getNodeByClass<controllers::BoardControllerNode>();
    auto bar = container->getNodeByClass<controllers::ActionBarControllerNode>();
    auto ui = container->getNodeByClass<controllers::UIControllerNode>();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(ui, nullptr);
    for (const auto& hex : *root->gameModel()->boardModel()->hexModels()) {
        board->updateHex(std::dynamic_pointer_cast<tavimore::model::board::HexModel>(hex)->idx());
    }
    board->updateEntireGrid();
    // What the UI updater will do: every panel refreshed for the current seat.
    ui->updateAvailableActions();
    ui->updateRoundOrder();
    ui->updateResourcesAndInfluence();
    ui->updateResearchPanel();
    ui->updateTechnologyPanel();
    ui->updateDiplomacyPanel();
    ui->updateShipPanel();
    // As the UI controller opens a game: the side panels slid out.
    auto hud = sprite->uiLayer();
    hud->setResearchTrackVisibility(0);
    hud->setTechnologyTrackVisibility(0);
    hud->setDiplomacyTrackVisibility(0);
    hud->setShipsPanelVisibility(0);
    sprite->setSmallLayersVisibility(screen.zoom);
    board->focusOnHex(0, false, true);
    // The player updater's line while a computer seat acts.
    auto model = root->gameModel();
    auto current = model->playerModelForColor(model->currentPlayerColor());
    const std::string name = game.locale->getString("species_ui", current->species()->name());
    bar->updateBasicInfoAction("PLAYER_IS_THINKING_TEMPLATE", {runtime::Value(name)}, current->color());
    pixels.root->addChild(sprite);

    engine::texture::Bitmap drawn = pixels.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, screen.reference, 8, 400, kReferences));
    pixels.root->removeChildren();
    navigator->removeNode(gameScreen);
    root->arbiter()->resumeExecution();
}

INSTANTIATE_TEST_SUITE_P(TwoScreens, GameScreenScreenshot,
                         ::testing::Values(Screen{1024, 745, 0, "game_screen_1024x745"},
                                           Screen{1366, 768, 1, "game_screen_1366x768"}),
                         // Named by their reference: a stable test name for ctest.
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.reference); });
