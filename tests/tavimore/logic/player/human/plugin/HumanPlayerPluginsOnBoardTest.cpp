// The explore and colonize actions on a real board controller: the board
// shows the preview while the person works, and a cancel leaves the board
// drawing exactly what it drew before.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/support/RenderTestSupport.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/display/ScreenNode.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerPlanetEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerExplorationEvent.h"
#include "tavimore/display/support/BoardControllerScene.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerColonizationRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerExploreActionRequestPluginNode.h"
#include "tavimore/logic/player/human/support/BoardScreenNode.h"
#include "tavimore/logic/player/human/support/HumanSeatFixture.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/ColonizeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"


using namespace logic_test_support::scenario;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::model::GamePhaseType;
namespace abilities = tavimore::model::speciesability;
namespace core = tavimore::model::speciesability::coreability;
namespace action = tavimore::logic::player::human::plugin::action;
namespace controllers = tavimore::display::navigation::screens::game::controllers;
namespace events = controllers::event;
using Plugin = action::HumanPlayerExploreActionRequestPluginNode;
using Step = Plugin::Step;

namespace {

// Turns the model into JSON text, so that two states of the game can be compared as strings before
// and after an action.
std::string streamed(const std::shared_ptr<tavimore::model::GameModelNode>& model) {
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(model), "model");
    return output.takeJsonData().toJSONString();
}

// The seat's game with the game screen's board: the board controller bound
// to a stand-in game screen and the built art. First owns the centre (open
// Forward and Backward, with a science planet and a planet of two money
// places) and may explore one hex (0) or colonize (1) with two ships.
class HumanOnBoardTest : public ::testing::Test, protected humantest::HumanSeatFixture {
protected:
    HumanOnBoardTest() {
        // Starts from an empty board, so that the centre laid below is the sector the tests draw
        // and explore from.
        clearBoard(*game.model);
        game.model->setCurrentPlayerColor(PlayerColor::First());
        game.model->setGamePhase(GamePhaseType::Action());
        auto actions = player()->availableActions();
        // The choice is an index into this list, so it is emptied first and filled in a fixed
        // order: explore at 0, colonize at 1, pass at 2. Another order would send chosen(1) to
        // another plugin.
        actions->clear();
        actions->add(std::make_shared<abilities::ExploreSpeciesAbility>(1, 1));
        actions->add(std::make_shared<core::ColonizeSpeciesAbility>());
        actions->add(std::make_shared<core::PassSpeciesAbility>());
        player()->setCurrentColonyShips(2);
        // The planets are numbered in the order given: planet 0 has the science place, planet 1
        // the two money places. tapPlanet uses these numbers.
        auto centre = makeSector(1, {F(), B()}, false, {{science()}, {money(), money()}});
        centre->setOwnerColor(PlayerColor::First());
        lay(*game.model, 0, centre);
        // One inner sector in the stack, so there is no doubt about which sector an exploration of
        // an inner hex finds.
        auto inner = orvik::collection::TypedList<Sector>::create();
        inner->add(makeSector(102, {B()}));
        game.model->setInnerSectors(inner);

        // The built art comes as a pointer to const, but the scene object is registered without
        // const, hence the cast. It is registered before the screen and the board join the scene.
        game.scene->addObject(
            runtime::Value(std::const_pointer_cast<engine::assets::AssetStore>(displaytest::gameArt())),
            "AssetManager");
        // The screen goes into the scene with the navigator before the board joins the
        // controllers, because the board is bound to that screen.
        navigator->addNode(screen);
        game.scene->addNode(navigator);
        std::dynamic_pointer_cast<quandrel::core::ContainerNode>(game.root->getNodeByName("Controllers"))
            ->addNode(board);
        board->updateEntireGrid();
        // Refreshes the centre and its two open neighbours, so that the first recorded picture
        // already shows the sector that was laid.
        for (const auto& idx : {0, hexIndex(F()->col, F()->row), hexIndex(B()->col, B()->row)}) board->updateHex(idx);
        // At rest, as between two actions: no overlay, no odds.
        board->hideOverlay(false);
        board->hideExplorationStats(false);
    }
    // Takes the board out of the controllers while the game, the screen and the navigator still
    // exist: the body of a destructor runs before members and bases are destroyed.
    ~HumanOnBoardTest() override {
        std::dynamic_pointer_cast<quandrel::core::ContainerNode>(game.root->getNodeByName("Controllers"))
            ->removeNode(board);
    }
    // Writes the index as if the person had already chosen, so ask() goes directly to the plugin
    // of that action. The default 0 is the exploration.
    std::shared_ptr<ChooseActionRequest> chosen(int32_t index = 0) {
        auto request = std::make_shared<ChooseActionRequest>(PlayerColor::First());
        request->setChoseActionIndex(index);
        return request;
    }
    std::shared_ptr<Plugin> plugin() const { return std::dynamic_pointer_cast<Plugin>(seat->activePlugin()); }
    // Every fade and focus of the board runs to its end, frame by frame
    // (the influence map starts its fade on a frame of its own).
    void settleBoard() {
        // Twenty steps of 0.1 make two seconds of board time. One single step of two seconds would
        // not do, because a fade that starts on a later frame would not get the frames to finish.
        for (int i = 0; i < 20; ++i) board->animationClock().advanceTime(0.1);
    }
    // What the board draws: every draw of both layer sets with its vertices.
    std::string drawn() {
        // Runs the animations out first, so that a half-finished fade can't make two pictures
        // differ. The text holds the renderer's log and then the vertex positions of each draw,
        // which also catches a shape that has merely moved.
        settleBoard();
        enginetest::RecordedFrame frame(1024, 768);
        frame.draw(*screen->sprite->view);
        std::ostringstream out;
        for (const auto& line : frame.renderer.log()) out << line << "\n";
        for (const auto& draw : frame.renderer.draws()) {
            for (const auto& p : draw.positions) out << p.x << "," << p.y << " ";
            out << "\n";
        }
        return out.str();
    }
    // Does not settle the board, so a test can look at the plugin while the focus is still
    // running.
    void tap(int32_t idx) {
        auto event = std::make_shared<events::BoardControllerHexEvent>(events::BoardControllerHexEvent::SELECTED);
        board->dispatchEvent(event->resetHex(idx));
    }
    // The hex is fixed at 0, the centre, the one sector with planets here. The bar is settled so
    // that its buttons have caught up before the next step.
    void tapPlanet(int32_t planet) {
        auto event = std::make_shared<events::BoardControllerPlanetEvent>(events::BoardControllerPlanetEvent::SELECTED);
        board->dispatchEvent(event->resetHexAndPlanet(0, planet));
        bar->settle();
    }
    // The index is the place of the sector in the popup's choice. It is sent on the popups, not on
    // the board.
    void choose(int32_t index) {
        auto event = std::make_shared<events::PopupControllerExplorationEvent>(
            events::PopupControllerExplorationEvent::SELECTED);
        popups->dispatchEvent(event->resetIndex(index));
        bar->settle();
    }

    // The plugins' navigator reference wants the real kind; without the
    // display's scene objects it makes no display.
    std::shared_ptr<tavimore::display::navigation::TavimoreScreenNavigatorNode> navigator =
        quandrel::core::Node::create<tavimore::display::navigation::TavimoreScreenNavigatorNode>(1.0, 1.0);
    std::shared_ptr<humantest::BoardScreenNode> screen = quandrel::core::Node::create<humantest::BoardScreenNode>();
    std::shared_ptr<controllers::BoardControllerNode> board =
        quandrel::core::Node::create<controllers::BoardControllerNode>();
};

TEST_F(HumanOnBoardTest, ACancelLeavesTheBoardDrawingWhatItDrewBefore) {
    // If the board were not bound to the screen, pictures could be equal just because the board
    // draws nothing.
    ASSERT_TRUE(board->isBound());
    const std::string before = drawn();
    const std::string live = streamed(game.model);
    auto request = chosen();
    ask(request);
    bar->settle();
    settleBoard();
    EXPECT_TRUE(board->overlayVisible());
    EXPECT_TRUE(board->explorationStatsVisible());
    // Shows that drawn() notices the preview. Without this the equality at the end could hold for
    // an action that never drew anything.
    EXPECT_NE(drawn(), before);

    bar->trigger("cancel");
    bar->settle();
    // Cancel has unset the index, so the same request now counts as an open choice and goes to
    // another plugin. The overlay and the odds are checked after that handover.
    ask(request);  // the choose-action plugin takes over; the explore plugin lets go
    EXPECT_EQ(seat->activePlugin()->name(), "HumanPlayerChooseActionRequestPlugin");
    EXPECT_FALSE(board->overlayVisible());
    EXPECT_FALSE(board->explorationStatsVisible());
    EXPECT_TRUE(board->userBoardInteractionEnabled());
    EXPECT_EQ(drawn(), before);
    EXPECT_EQ(streamed(game.model), live);
}

TEST_F(HumanOnBoardTest, ACancelDuringTheFocusOpensNoSectorChoiceAndGivesTheBoardBack) {
    auto request = chosen();
    ask(request);
    bar->settle();
    tap(hexIndex(F()->col, F()->row));
    // Checked before any board time passes: the tap has started the focus, and board input is off
    // until it ends.
    EXPECT_EQ(plugin()->step(), Step::Focusing);
    EXPECT_FALSE(board->userBoardInteractionEnabled());
    bar->trigger("cancel");
    bar->settle();
    // The end of the focus now reaches a plugin that is already finished. It must give the input
    // back but must not go on to the sector choice.
    settleBoard();  // the focus ends after the cancel
    EXPECT_TRUE(board->userBoardInteractionEnabled());
    EXPECT_EQ(plugin()->step(), Step::Finished);
    EXPECT_TRUE(popups->calls.end() ==
                std::find(popups->calls.begin(), popups->calls.end(), std::string("showExplorePopup")));
    EXPECT_EQ(request->choseActionIndex(), ChooseActionRequest::unsetIndex());
}

TEST_F(HumanOnBoardTest, TheBoardFocusesShowsTheSectorAndItsTurningRing) {
    const int32_t target = hexIndex(F()->col, F()->row);
    auto request = chosen();
    ask(request);
    bar->settle();
    // The picture with the overlay for choosing a hex, kept to show later that the placed sector
    // draws something else.
    const std::string choosing = drawn();
    tap(target);
    tap(hexIndex(B()->col, B()->row));  // board input is off while focusing
    // The second tap fell into the focus, so the hex of the first tap stays selected.
    EXPECT_EQ(plugin()->selectedIdx(), target);
    settleBoard();
    EXPECT_TRUE(board->userBoardInteractionEnabled());
    EXPECT_EQ(plugin()->step(), Step::SectorChoice);
    // Showing the choice takes two steps: the bar is settled first, then the board gets time to
    // fade its overlay out.
    bar->settle();
    settleBoard();
    EXPECT_FALSE(board->overlayVisible());
    choose(0);
    EXPECT_EQ(plugin()->step(), Step::Turning);
    EXPECT_TRUE(board->hexRotationEnabled());
    // This accept ends the turning and takes the ring away; the next one sends the answer.
    bar->trigger("accept");
    bar->settle();
    EXPECT_FALSE(board->hexRotationEnabled());
    EXPECT_NE(drawn(), choosing);
    bar->trigger("accept");
    // The choice and the exploration that follows it, queued together by the second accept.
    EXPECT_EQ(seat->requestsToSend()->size(), 2);
    bar->settle();
    EXPECT_EQ(engine->pausedCount(), 0);
}

TEST_F(HumanOnBoardTest, ACancelledColonizationTakesItsMarkersAndOverlayAway) {
    // Planning on the planets may move the camera. The starting position is kept so that the final
    // comparison is about the board and not about the view.
    const double scrollX = screen->sprite->horizontalScrollPosition();
    const double scrollY = screen->sprite->verticalScrollPosition();
    const std::string before = drawn();
    const std::string live = streamed(game.model);
    auto request = chosen(1);
    ask(request);
    ASSERT_NE(std::dynamic_pointer_cast<action::HumanPlayerColonizationRequestPluginNode>(seat->activePlugin()),
              nullptr);
    bar->settle();
    settleBoard();
    EXPECT_TRUE(board->overlayVisible());
    // One ship on each planet uses up both ships, from 2 to 0. The count is read from the clone,
    // since the live model must not change.
    tapPlanet(0);
    tapPlanet(1);
    EXPECT_EQ(seat->uiPlayerModel()->currentColonyShips(), 0);
    const std::string planned = drawn();
    // The markers and the overlay must be visible in the picture, otherwise their removal could
    // not be tested.
    EXPECT_NE(planned, before);

    bar->trigger("cancel");
    bar->settle();
    ask(request);
    EXPECT_EQ(seat->activePlugin()->name(), "HumanPlayerChooseActionRequestPlugin");
    EXPECT_FALSE(board->overlayVisible());
    // The camera may have moved to the planets; the board is what it was.
    screen->sprite->setHorizontalScrollPosition(scrollX);
    screen->sprite->setVerticalScrollPosition(scrollY);
    EXPECT_EQ(drawn(), before);
    // The picture shows what the board draws, and this covers the model behind it: the planned
    // ships have left no trace there.
    EXPECT_EQ(streamed(game.model), live);
}

}  // namespace
