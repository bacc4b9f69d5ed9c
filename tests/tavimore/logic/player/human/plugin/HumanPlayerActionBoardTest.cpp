// The move and build actions on a board controller that draws: the board
// shows the clone while the person works and the live model again after a
// cancel.
#include <gtest/gtest.h>

#include <memory>

#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "quandrel/display/ScreenNode.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/board/base/HexDisplay.h"
#include "tavimore/display/game/board/base/fleet/FleetDisplay.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerBuildEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerMoveShipEvent.h"
#include "tavimore/display/support/BoardControllerScene.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerBuildActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerMoveActionRequestPluginNode.h"
#include "tavimore/logic/player/human/support/BoardScreenNode.h"
#include "tavimore/logic/player/human/support/HumanSeatFixture.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "tavimore/model/structure/SpaceStructureType.h"

using namespace logic_test_support::scenario;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::model::ResourceType;
using tavimore::model::ship::ShipType;
using tavimore::model::structure::SpaceStructureType;
namespace controllers = tavimore::display::navigation::screens::game::controllers;
namespace events = controllers::event;


namespace {

// The person's home, where both ships start and where the orbital is built.
const int32_t kCentre = 0;
// The neighbour the ships move to; it starts without a fleet or an owner.
const int32_t kF = hexIndex(0, -1);

// Puts a real board controller, screen and navigator around the seat fixture. A tap goes in as a
// board event, the plugin changes its clone, and fleetAt and orbitalShown read what the normal
// layer then displays. That is how the tests tell the clone's picture from the live one without
// looking into the plugin.
class ActionBoardTest : public ::testing::Test, protected humantest::HumanSeatFixture {
protected:
    ActionBoardTest() {
        // Clears the board first, so that the two sectors laid below are the ones in play.
        clearBoard(*game.model);
        game.model->setCurrentPlayerColor(PlayerColor::First());
        game.model->setGamePhase(tavimore::model::GamePhaseType::Action());
        auto home = makeSector(1, allEdges());
        home->setOwnerColor(PlayerColor::First());
        lay(*game.model, kCentre, home);
        lay(*game.model, kF, makeSector(101, allEdges()));
        // The ships are entered twice, on the sector and in the player's own count, because the
        // two are separate records that have to agree.
        home->addShips(2, *PlayerColor::First(), *ShipType::Interceptor());
        player()->addShips(2, *ShipType::Interceptor());
        // The technology and the 100 materials serve the build test, so that neither a missing
        // technology nor the cost gets in its way.
        giveTechnology(*game.model, PlayerColor::First(), "orbital");
        player()->setResources(100, *ResourceType::Materials());

        // The real navigator (the plugins reference it by class); without a
        // display root it makes no display of its own.
        auto navigator =
            quandrel::core::Node::create<tavimore::display::navigation::TavimoreScreenNavigatorNode>(1.0, 1.0);
        // The screen hangs under the navigator before the navigator enters the scene, so both are
        // there when the board is added further down.
        navigator->addNode(screen);
        game.scene->addNode(navigator);
        // The shared art is const while the value put into the scene takes a pointer to non-const,
        // hence the cast.
        game.scene->addObject(
            runtime::Value(std::const_pointer_cast<engine::assets::AssetStore>(displaytest::gameArt())),
            "AssetManager");
        // Comes after the screen and the art, and the check that follows confirms that the
        // controller has bound itself to them.
        bar->parentNode()->addNode(board);
        EXPECT_TRUE(board->isBound());
        // Draws both hexes once by hand, since their sectors were laid before this controller was
        // in the tree.
        for (int32_t idx : {kCentre, kF}) board->updateHex(idx);
    }
    // Runs before the members and the base fixture are destroyed, so the board leaves the tree
    // while its screen, its parent and the scene still exist.
    ~ActionBoardTest() override { board->parentNode()->removeNode(board); }

    // Replaces the player's available actions with the given ability at index 0 and a pass at
    // index 1. The chosen index 0 therefore names the ability under test.
    std::shared_ptr<ChooseActionRequest> chosen(
        const std::shared_ptr<tavimore::model::speciesability::SpeciesAbility>& ability) {
        auto actions = player()->availableActions();
        actions->clear();
        actions->add(ability);
        actions->add(std::make_shared<tavimore::model::speciesability::coreability::PassSpeciesAbility>());
        auto request = std::make_shared<ChooseActionRequest>(PlayerColor::First());
        request->setChoseActionIndex(0);
        return request;
    }
    void tap(int32_t idx) {
        auto event = std::make_shared<events::BoardControllerHexEvent>(events::BoardControllerHexEvent::SELECTED);
        board->dispatchEvent(event->resetHex(idx));
    }
    // Bar and animations can wait on each other: a finished animation may refill the bar, and a
    // settled bar may start the next one. Ten rounds, each advancing the clock by 5, let such
    // chains run out.
    void settleAll() {
        for (int i = 0; i < 10; ++i) {
            bar->settle();
            board->animationClock().advanceTime(5);
        }
    }
    // First's fleet marker count on the normal layer (0 without a marker).
    int32_t fleetAt(int32_t idx) {
        // The live model serves just to turn the index into column and row; the count itself comes
        // from the display.
        auto hex = hexAt(*game.model, idx);
        auto tile = screen->sprite->normal.hexes->getHexDisplayForCoords(hex->column(), hex->row());
        auto species = tavimore::model::Species::getSpeciesByFullName(player()->species()->name());
        // No marker is made for a species without ships on the hex, so null is read as 0.
        auto marker = tile->getFleetDisplay(*species);
        return marker ? marker->count() : 0;
    }
    bool orbitalShown(int32_t idx) {
        auto hex = hexAt(*game.model, idx);
        return screen->sprite->normal.hexes->getHexDisplayForCoords(hex->column(), hex->row())->getOrbital() != nullptr;
    }

    std::shared_ptr<humantest::BoardScreenNode> screen = quandrel::core::Node::create<humantest::BoardScreenNode>();
    std::shared_ptr<controllers::BoardControllerNode> board =
        quandrel::core::Node::create<controllers::BoardControllerNode>();
};

TEST_F(ActionBoardTest, MovesShowOnTheBoardAndACancelDrawsTheLiveFleetsAgain) {
    // Shows that the live fleets were drawn before the request, which the comparison after the
    // cancel rests on.
    ASSERT_EQ(fleetAt(kCentre), 2);
    ASSERT_EQ(fleetAt(kF), 0);
    // An ability with two moves, matching the two turns of the loop below.
    auto request = chosen(std::make_shared<tavimore::model::speciesability::MoveSpeciesAbility>(2));
    ask(request);
    settleAll();
    EXPECT_TRUE(board->overlayVisible());
    for (int move = 0; move < 2; ++move) {
        // One move takes three inputs: the source hex, the ship type and the target hex. Each is
        // settled before the next, because the plugin may still be busy with the last one.
        tap(kCentre);
        settleAll();
        auto event =
            std::make_shared<events::PopupControllerMoveShipEvent>(events::PopupControllerMoveShipEvent::SELECTED);
        popups->dispatchEvent(event->resetShipType(ShipType::Interceptor()));
        settleAll();
        tap(kF);
        settleAll();
    }
    EXPECT_EQ(bar->text, "MOVE_NO_MORE_MOVES_LEFT_TEXT");  // the source choice came back after each animation
    // Both ships have moved on the clone, and the board shows it although the request has not been
    // answered.
    EXPECT_EQ(fleetAt(kCentre), 0);
    EXPECT_EQ(fleetAt(kF), 2);

    bar->trigger("cancel");
    settleAll();
    // The cancel takes back the choice of action as well, so the request is again one without an
    // index.
    EXPECT_EQ(request->choseActionIndex(), ChooseActionRequest::unsetIndex());
    // The moves were made on the clone, so redrawing from the live model gives 2 and 0 again.
    EXPECT_EQ(fleetAt(kCentre), 2);
    EXPECT_EQ(fleetAt(kF), 0);
    EXPECT_FALSE(board->overlayVisible());
    EXPECT_FALSE(engine->isPaused());
}

TEST_F(ActionBoardTest, AnOrbitalBuiltAndCancelledIsNoLongerShown) {
    auto request = chosen(std::make_shared<tavimore::model::speciesability::BuildSpeciesAbility>(2));
    ask(request);
    settleAll();
    tap(kCentre);
    settleAll();
    auto event =
        std::make_shared<events::PopupControllerBuildEvent>(events::PopupControllerBuildEvent::STRUCTURE_SELECTED);
    // The popup's two events are sent by hand, first the selection and then the hiding, in the
    // order the plugin is to see them.
    popups->dispatchEvent(event->resetStructure(SpaceStructureType::Orbital()));
    auto hidden = std::make_shared<quandrel::event::Event>(events::PopupControllerEvent::HIDE);
    popups->dispatchEvent(*hidden);
    settleAll();
    EXPECT_EQ(bar->text, "BUILD_SELECT_HEX_TEXT");  // back once the flash has ended
    // The orbital stands on the clone at this point; the board shows it before anything is
    // accepted.
    EXPECT_TRUE(orbitalShown(kCentre));

    bar->trigger("cancel");
    settleAll();
    EXPECT_FALSE(orbitalShown(kCentre));
    // No answer may be left in the queue, or the cancelled build could still reach the game.
    EXPECT_TRUE(seat->requestsToSend()->isEmpty());
    EXPECT_FALSE(engine->isPaused());
}

}  // namespace
