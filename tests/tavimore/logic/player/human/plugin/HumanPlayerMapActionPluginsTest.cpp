// The move and build actions of a person: taps on the board and choices in
// the popups, previewed on the UI clone, end in exactly the answers the
// states ask for; cancel leaves the live model as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/object/ObjectUtil.h"
#include "runtime/Value.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerBuildEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerMoveShipEvent.h"
#include "tavimore/logic/player/human/plugin/action/ActionPluginSupport.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerBuildActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerMoveActionRequestPluginNode.h"
#include "tavimore/logic/player/human/support/ActionPluginFixture.h"
#include "tavimore/logic/request/action/BuildRequest.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/MoveRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/SpeciesProfile.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/structure/SpaceStructureType.h"

using namespace logic_test_support::scenario;
using tavimore::logic::request::action::BuildRequest;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::logic::request::action::MoveRequest;
using tavimore::model::ResourceType;
using tavimore::model::ship::ShipType;
using tavimore::model::speciesability::BuildSpeciesAbility;
using tavimore::model::speciesability::MoveSpeciesAbility;
using tavimore::model::structure::SpaceStructureType;
namespace action = tavimore::logic::player::human::plugin::action;
namespace events = tavimore::display::navigation::screens::game::controllers::event;

namespace {

const int32_t kCentre = 0;
// The hexes lie on one line through the centre: F and FF are one and two steps forward, B is one
// step backward. FF is therefore two steps from home by way of F.
const int32_t kF = hexIndex(0, -1);
const int32_t kFF = hexIndex(0, -2);
const int32_t kB = hexIndex(0, 1);

// Compares by content and not by pointer, so an expected request built by hand can match the one
// the plugin queued, entry for entry.
bool sameAnswer(const std::shared_ptr<quandrel::arbiter::request::Request>& expected,
                const std::shared_ptr<quandrel::arbiter::request::Request>& actual) {
    return orvik::object::ObjectUtil::equals(runtime::Value(expected), runtime::Value(actual));
}

class MapActionPluginsTest : public ::testing::Test, protected humantest::ActionPluginFixture {
protected:
    // First's home on the centre with `interceptors`, open tiles forward (two) and backward.
    void layHome(int32_t interceptors) {
        auto home = makeSector(1, allEdges());
        // Only the home gets an owner. The other tiles can be moved to, but are no place to build.
        home->setOwnerColor(PlayerColor::First());
        lay(*game.model, kCentre, home);
        lay(*game.model, kF, makeSector(101, allEdges()));
        lay(*game.model, kFF, makeSector(201, allEdges()));
        lay(*game.model, kB, makeSector(102, allEdges()));
        home->addShips(interceptors, *PlayerColor::First(), *ShipType::Interceptor());
        // The ships are entered twice, on the sector and with the player, so that the two records
        // of the live model agree.
        player()->addShips(interceptors, *ShipType::Interceptor());
    }
    // Takes the model as an argument so that the same count can be read from the live model and
    // from the clone, which differ while an action is open.
    int32_t shipsAt(const tavimore::model::GameModelNode& model, int32_t hexIdx) const {
        return hexAt(model, hexIdx)->sector()->shipsPerPlayerAndType(*PlayerColor::First(), *ShipType::Interceptor());
    }
    int32_t interceptorSpeed() const {
        return player()->species()->shipDesignForType(*ShipType::Interceptor())->speed();
    }
    // Sends the event that the popup dispatches on a choice, without a real popup. The plugin must
    // be waiting for a ship at that moment, or the choice is of no use.
    void chooseShip(const std::shared_ptr<ShipType>& type) {
        auto event =
            std::make_shared<events::PopupControllerMoveShipEvent>(events::PopupControllerMoveShipEvent::SELECTED);
        popups->dispatchEvent(event->resetShipType(type));
    }
    void chooseBuildShip(const std::shared_ptr<ShipType>& type) {
        auto event =
            std::make_shared<events::PopupControllerBuildEvent>(events::PopupControllerBuildEvent::SHIP_SELECTED);
        popups->dispatchEvent(event->resetShip(type));
    }
    void chooseStructure(const std::shared_ptr<SpaceStructureType>& type) {
        auto event =
            std::make_shared<events::PopupControllerBuildEvent>(events::PopupControllerBuildEvent::STRUCTURE_SELECTED);
        popups->dispatchEvent(event->resetStructure(type));
    }
    // Null when the active plugin is of another kind or the action has ended, so it may be used
    // only while a move action is open.
    std::shared_ptr<action::HumanPlayerMoveActionRequestPluginNode> mover() const {
        return std::dynamic_pointer_cast<action::HumanPlayerMoveActionRequestPluginNode>(seat->activePlugin());
    }
    std::shared_ptr<action::HumanPlayerBuildActionRequestPluginNode> builder() const {
        return std::dynamic_pointer_cast<action::HumanPlayerBuildActionRequestPluginNode>(seat->activePlugin());
    }
    // One whole move: the source, the type, the destination; the bar settles.
    void move(int32_t source, int32_t destination) {
        // The bar settles after each step because the next input counts only once the plugin has
        // reached the step that expects it; a tap on the board while the popup is up is ignored.
        tap(source);
        bar->settle();
        chooseShip(ShipType::Interceptor());
        bar->settle();
        tap(destination);
        bar->settle();
    }
    // One whole build of a ship or a structure; the popup leaves, the bar settles.
    void build(int32_t hexIdx, const std::shared_ptr<ShipType>& ship,
               const std::shared_ptr<SpaceStructureType>& structure = nullptr) {
        tap(hexIdx);
        bar->settle();
        // A null ship means that the structure is built instead, so exactly one of the two has to
        // be given.
        if (ship) {
            chooseBuildShip(ship);
        } else {
            chooseStructure(structure);
        }
        // Choosing only starts hiding the popup. Without this report that it has gone, the hex
        // choice would not come back and the next tap would be ignored.
        popupHidden();
        bar->settle();
    }
};

TEST_F(MapActionPluginsTest, TwoMovesOfOneTypeGiveTwoEntriesAndUseBothMoves) {
    layHome(2);
    auto request = chosen(std::make_shared<MoveSpeciesAbility>(2));
    // Read from the live player before the ask, because the clone is one step further on the
    // influence track once the action is open.
    const int32_t influence = player()->influenceTrack()->influenceIndex();
    EXPECT_TRUE(paused(ask(request)));
    auto plugin = mover();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->name(), "HumanPlayerMoveActionRequestPlugin");
    bar->settle();
    EXPECT_FALSE(popups->info);
    EXPECT_EQ(bar->text, "MOVE_SELECT_SOURCE_TEXT");
    // The digits are accept, cancel and back. With no move made yet there is nothing to accept and
    // no step to go back to, so only cancel is on.
    EXPECT_EQ(bar->enabled, "010");
    EXPECT_EQ(seat->uiPlayerModel()->influenceTrack()->influenceIndex(), influence + 1);
    EXPECT_EQ(plugin->createHexIdxesWithShipsToMove(), std::vector<int32_t>{kCentre});

    // A hex without ships is no source; the centre is.
    tap(kF);
    EXPECT_EQ(plugin->sourceIdx(), action::support::NO_HEX);
    tap(kCentre);
    bar->settle();
    EXPECT_EQ(plugin->sourceIdx(), kCentre);
    EXPECT_TRUE(called(*popups, "showMoveShipPopup"));
    EXPECT_EQ(bar->text, "MOVE_SELECT_SHIP_TEXT");
    // While the ship popup is up, back is the one way out: neither accept nor cancel is offered.
    EXPECT_EQ(bar->enabled, "001");
    tap(kF);  // the popup is up: the board takes no taps
    EXPECT_TRUE(plugin->moveData().empty());

    chooseShip(ShipType::Interceptor());
    bar->settle();
    EXPECT_EQ(bar->text, "MOVE_SELECT_DESTINATION_TEXT");
    EXPECT_TRUE(called(*popups, "hideMoveShipPopup"));
    tap(kCentre);  // the source itself is no destination
    EXPECT_TRUE(plugin->moveData().empty());
    tap(kF);
    bar->settle();
    ASSERT_EQ(plugin->moveData().size(), 1u);
    EXPECT_EQ(plugin->movesLeft(), 1);
    // The move is shown on the clone at once, so the next source is chosen from the board as it
    // would look after this move.
    EXPECT_EQ(shipsAt(*seat->uiGameModel(), kF), 1);
    EXPECT_EQ(shipsAt(*game.model, kF), 0);  // the live model waits for the state
    EXPECT_EQ(bar->text, "MOVE_SELECT_SOURCE_OR_FINISH_TEXT");
    // With one finished move the action can be accepted early or cancelled. Back is off, since no
    // new move has been started.
    EXPECT_EQ(bar->enabled, "110");

    move(kCentre, kF);
    EXPECT_EQ(plugin->movesLeft(), 0);
    EXPECT_EQ(bar->text, "MOVE_NO_MORE_MOVES_LEFT_TEXT");
    EXPECT_EQ(bar->enabled, "110");
    // Both interceptors stand on F in the clone by now, so the tap is refused for the lack of
    // moves and not for the lack of ships.
    tap(kF);  // no moves left: ignored
    EXPECT_EQ(plugin->sourceIdx(), action::support::NO_HEX);

    bar->trigger("accept");
    bar->trigger("accept");  // a repeated accept queues nothing twice
    // The choice comes first and the move answer second, in the order in which they will be asked
    // for.
    ASSERT_EQ(seat->requestsToSend()->size(), 2);
    EXPECT_EQ(seat->requestsToSend()->at(0), request);
    auto expected = std::make_shared<MoveRequest>(2);
    // The same move is added twice on purpose: two ships of one type on the same way give two
    // entries, not one entry with a count.
    expected->addMove(ShipType::Interceptor(), kCentre, kF);
    expected->addMove(ShipType::Interceptor(), kCentre, kF);
    EXPECT_TRUE(sameAnswer(expected, seat->requestsToSend()->at(1)));
    EXPECT_TRUE(seat->readyToSend());

    // The sender answers the choice, then the state's move request.
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    EXPECT_EQ(request->choseActionIndex(), 0);
    // A fresh request like the one the state would send. What comes back is the queued answer with
    // its two moves.
    auto next = std::make_shared<MoveRequest>(2);
    auto answer = std::dynamic_pointer_cast<MoveRequest>(answered(ask(next)));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->moves()->size(), 2);
    // The move answer was the last in the queue, so the seat has nothing more to send, and the
    // clone and the pause are gone as well.
    EXPECT_FALSE(seat->readyToSend());
    EXPECT_EQ(engine->pausedCount(), 0);
    EXPECT_EQ(seat->uiGameModel(), nullptr);
    EXPECT_TRUE(popups->info);
}

TEST_F(MapActionPluginsTest, ARouteCostsItsStepsOverTheShipsSpeed) {
    layHome(1);
    auto request = chosen(std::make_shared<MoveSpeciesAbility>(3));
    ask(request);
    bar->settle();
    auto plugin = mover();
    tap(kCentre);
    bar->settle();
    chooseShip(ShipType::Interceptor());
    bar->settle();
    const int32_t speed = interceptorSpeed();
    // Guards the division in the expected cost below, which needs a speed above zero.
    ASSERT_GT(speed, 0);
    tap(kFF);
    bar->settle();
    ASSERT_EQ(plugin->moveData().size(), 1u);
    // The two steps are divided by the speed and rounded up. At speed 1 that is (2 + 0) / 1 = 2
    // moves, leaving 1 of 3; at speed 2 it is 3 / 2 = 1 move, leaving 2.
    EXPECT_EQ(plugin->movesLeft(), 3 - (2 + speed - 1) / speed);
    EXPECT_EQ(shipsAt(*seat->uiGameModel(), kFF), 1);
}

TEST_F(MapActionPluginsTest, BackStepsFromDestinationToShipToSource) {
    layHome(1);
    ask(chosen(std::make_shared<MoveSpeciesAbility>(2)));
    bar->settle();
    auto plugin = mover();
    tap(kCentre);
    bar->settle();
    chooseShip(ShipType::Interceptor());
    bar->settle();
    // Counted before going back, because the popup was already shown once for this source and a
    // plain check for the call would pass without a second opening.
    const int shown = count(*popups, "showMoveShipPopup");
    bar->trigger("back");
    bar->settle();
    // The first back gives up only the ship type and keeps the source; it takes a second one to
    // give up the source too.
    EXPECT_EQ(plugin->shipType(), nullptr);
    EXPECT_EQ(plugin->sourceIdx(), kCentre);
    EXPECT_EQ(count(*popups, "showMoveShipPopup"), shown + 1);  // the popup opens again for the same source
    EXPECT_EQ(bar->text, "MOVE_SELECT_SHIP_TEXT");
    bar->trigger("back");
    bar->settle();
    EXPECT_EQ(plugin->sourceIdx(), action::support::NO_HEX);
    EXPECT_EQ(bar->text, "MOVE_SELECT_SOURCE_TEXT");
    EXPECT_TRUE(plugin->moveData().empty());
}

TEST_F(MapActionPluginsTest, CancelAfterTwoMovesLeavesTheLiveModelAsItWasAndQueuesNothing) {
    layHome(2);
    auto request = chosen(std::make_shared<MoveSpeciesAbility>(3));
    // Taken after the board and the ability are in place but before the ask, so any difference at
    // the end would come from the action itself.
    const std::string before = stored();
    ask(request);
    bar->settle();
    move(kCentre, kF);
    move(kCentre, kB);
    // Makes sure that there is something to undo: two of the three moves are already shown on the
    // clone when cancel comes.
    ASSERT_EQ(mover()->moveData().size(), 2u);
    bar->trigger("cancel");
    bar->settle();
    EXPECT_EQ(request->choseActionIndex(), ChooseActionRequest::unsetIndex());
    EXPECT_TRUE(seat->requestsToSend()->isEmpty());
    EXPECT_FALSE(engine->isPaused());
    EXPECT_EQ(seat->uiGameModel(), nullptr);
    EXPECT_EQ(stored(), before);
}

TEST_F(MapActionPluginsTest, AReactionMovesOnceAndAnswersWithOneMove) {
    layHome(2);
    auto request = chosen(std::make_shared<MoveSpeciesAbility>(1));
    ask(request);
    bar->settle();
    move(kCentre, kF);
    EXPECT_EQ(bar->text, "MOVE_NO_MORE_MOVES_LEFT_TEXT");
    bar->trigger("accept");
    // Read straight from the queue, where index 0 is the choice and index 1 the move answer.
    auto answer = std::dynamic_pointer_cast<MoveRequest>(seat->requestsToSend()->at(1));
    ASSERT_NE(answer, nullptr);
    // The answer carries the ability's own number of moves, here 1, along with the single move
    // made.
    EXPECT_EQ(answer->availableMovesCount(), 1);
    EXPECT_EQ(answer->moves()->size(), 1);
}

TEST_F(MapActionPluginsTest, BuildsGiveOneCountOneEntryPerUnitInOrder) {
    layHome(0);
    // Technologies and materials are given to the live player before the ask, so that the clone
    // used by the action has them too.
    giveTechnology(*game.model, PlayerColor::First(), "orbital");
    giveTechnology(*game.model, PlayerColor::First(), "monolith");
    // Enough for all four builds, so here the number of builds sets the limit and not the price.
    player()->setResources(100, *ResourceType::Materials());
    auto request = chosen(std::make_shared<BuildSpeciesAbility>(4));
    EXPECT_TRUE(paused(ask(request)));
    auto plugin = builder();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->name(), "HumanPlayerBuildActionRequestPlugin");
    bar->settle();
    EXPECT_EQ(bar->text, "BUILD_SELECT_HEX_TEXT");
    EXPECT_EQ(bar->enabled, "010");
    EXPECT_EQ(plugin->createHexIdxesForBuild(), std::vector<int32_t>{kCentre});

    tap(kF);  // not First's: nothing to build there
    EXPECT_EQ(plugin->selectedIdx(), action::support::NO_HEX);
    tap(kCentre);
    bar->settle();
    EXPECT_TRUE(called(*popups, "showBuildPopup"));
    EXPECT_EQ(bar->text, "BUILD_SELECT_STRUCTURE_TEXT");
    EXPECT_EQ(bar->enabled, "001");

    // The hex choice comes back only once the popup has gone.
    chooseBuildShip(ShipType::Interceptor());
    EXPECT_TRUE(called(*popups, "hideBuildPopup"));
    bar->settle();
    EXPECT_EQ(bar->text, "BUILD_SELECT_STRUCTURE_TEXT");
    tap(kCentre);
    // The popup has been told to hide but has not reported that it is gone, so the tap selects
    // nothing and the text still asks for a structure.
    EXPECT_EQ(plugin->selectedIdx(), action::support::NO_HEX);
    popupHidden();
    bar->settle();
    EXPECT_EQ(bar->text, "BUILD_SELECT_HEX_TEXT");
    EXPECT_EQ(bar->enabled, "110");
    EXPECT_EQ(shipsAt(*seat->uiGameModel(), kCentre), 1);
    // Ship and price appear on the clone alone. The live hex stays without a ship until the state
    // carries out the answer.
    EXPECT_EQ(shipsAt(*game.model, kCentre), 0);
    EXPECT_LT(seat->uiPlayerModel()->resourcesForType(*ResourceType::Materials()), 100);

    build(kCentre, ShipType::Interceptor());
    build(kCentre, nullptr, SpaceStructureType::Orbital());
    build(kCentre, nullptr, SpaceStructureType::Monolith());
    // The interceptor above and these three make four, which uses up the ability's 4 builds.
    EXPECT_EQ(plugin->buildsLeft(), 0);
    EXPECT_EQ(bar->text, "BUILD_NO_MORE_BUILDS_LEFT_TEXT");
    tap(kCentre);  // no builds left
    EXPECT_EQ(plugin->selectedIdx(), action::support::NO_HEX);

    bar->trigger("accept");
    ASSERT_EQ(seat->requestsToSend()->size(), 2);
    EXPECT_EQ(seat->requestsToSend()->at(0), request);
    auto expected = std::make_shared<BuildRequest>(4);
    // Each build is its own entry with a count of 1, in the order made, so the two interceptors
    // are not merged into one entry with a count of 2.
    expected->buildShip(ShipType::Interceptor(), 1, kCentre);
    expected->buildShip(ShipType::Interceptor(), 1, kCentre);
    expected->buildSpaceStructure(SpaceStructureType::Orbital(), 1, kCentre);
    expected->buildSpaceStructure(SpaceStructureType::Monolith(), 1, kCentre);
    EXPECT_TRUE(sameAnswer(expected, seat->requestsToSend()->at(1)));
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    // Fetches the second and last answer, after which the seat has nothing left to send.
    EXPECT_NE(std::dynamic_pointer_cast<BuildRequest>(answered(ask(std::make_shared<BuildRequest>(4)))), nullptr);
    EXPECT_FALSE(seat->readyToSend());
}

TEST_F(MapActionPluginsTest, WithMaterialsForOneShipTheSecondBuildFindsNoHex) {
    layHome(0);
    auto request = chosen(std::make_shared<BuildSpeciesAbility>(2));
    ask(request);
    bar->settle();
    auto plugin = builder();
    // Exactly the interceptor's price.
    player()->setResources(0, *ResourceType::Materials());
    // The clone already exists at this point and does not follow changes to the live player, so
    // its materials have to be set separately.
    seat->uiPlayerModel()->setResources(0, *ResourceType::Materials());
    // With no materials nothing can be paid for, so even the player's own hex is not offered.
    EXPECT_TRUE(plugin->createHexIdxesForBuild().empty());
    const int32_t price =
        seat->uiGameModel()->shipDesignForTypeAndPlayerColor(*ShipType::Interceptor(), PlayerColor::First())->cost();
    // Set on the clone, since that is where the plugin looks up what can be paid for. The price
    // comes from the player's own ship design instead of a fixed number.
    seat->uiPlayerModel()->setResources(price, *ResourceType::Materials());
    ASSERT_EQ(plugin->createHexIdxesForBuild(), std::vector<int32_t>{kCentre});
    build(kCentre, ShipType::Interceptor());
    // One of the two builds is still unused, but the materials are spent and no hex qualifies. The
    // bar therefore shows the same text as when the builds have run out, and the action can still
    // be accepted.
    EXPECT_EQ(plugin->buildsLeft(), 1);
    EXPECT_EQ(bar->text, "BUILD_NO_MORE_BUILDS_LEFT_TEXT");
    EXPECT_EQ(bar->enabled, "110");
}

TEST_F(MapActionPluginsTest, BackFromTheBuildPopupReturnsToTheHexChoice) {
    layHome(0);
    player()->setResources(100, *ResourceType::Materials());
    ask(chosen(std::make_shared<BuildSpeciesAbility>(2)));
    bar->settle();
    tap(kCentre);
    bar->settle();
    bar->trigger("back");
    bar->settle();
    // Back drops the selected hex, and a choice arriving afterwards has no hex to belong to, so no
    // build is recorded.
    EXPECT_EQ(builder()->selectedIdx(), action::support::NO_HEX);
    EXPECT_EQ(bar->text, "BUILD_SELECT_HEX_TEXT");
    chooseBuildShip(ShipType::Interceptor());  // the popup has gone: no choice counts
    EXPECT_TRUE(builder()->buildData().empty());
}

TEST_F(MapActionPluginsTest, CancelAfterAShipAndAnOrbitalLeavesTheLiveModelAsItWas) {
    layHome(0);
    giveTechnology(*game.model, PlayerColor::First(), "orbital");
    player()->setResources(100, *ResourceType::Materials());
    auto request = chosen(std::make_shared<BuildSpeciesAbility>(2));
    const std::string before = stored();
    ask(request);
    bar->settle();
    build(kCentre, ShipType::Interceptor());
    build(kCentre, nullptr, SpaceStructureType::Orbital());
    ASSERT_EQ(builder()->buildData().size(), 2u);
    // Building refreshes the resource display as well, so the count before the cancel is kept to
    // show that the cancel itself causes another refresh.
    const int refreshed = count(*ui, "updateResourcesAndInfluence");
    bar->trigger("cancel");
    bar->settle();
    EXPECT_GT(count(*ui, "updateResourcesAndInfluence"), refreshed);
    EXPECT_EQ(request->choseActionIndex(), ChooseActionRequest::unsetIndex());
    EXPECT_TRUE(seat->requestsToSend()->isEmpty());
    EXPECT_FALSE(engine->isPaused());
    // The ship, the orbital and the materials spent on them existed on the clone alone, so
    // dropping it is enough to leave the live model unchanged.
    EXPECT_EQ(stored(), before);
}

}  // namespace
