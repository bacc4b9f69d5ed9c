// A person fights a whole battle through the combat states: the engine asks
// First's seat whether to retreat and where its hits go, the person answers
// on the (recording) battle controller by drag, by automatic assignment or
// by retreating a ship type, and once Second's cruiser is gone the person
// takes control of the battle tile.

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/QuandrelInternal.h"
#include "quandrel/arbiter/ArbiterStateEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerButtonEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerAssignHitsRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerBattleRetreatRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerTakeControlRequestPluginNode.h"
#include "tavimore/logic/player/human/support/BattleSeatScene.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"
#include "tavimore/logic/request/combat/AssignPlanetHitsRequest.h"
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"
#include "tavimore/logic/state/game/phase/combat/CombatPhaseStateNode.h"
#include "tavimore/logic/support/BattleScenario.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/FleetUnit.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"

namespace {

using quandrel::core::Node;
using tavimore::display::navigation::screens::game::controllers::event::BattleControllerButtonEvent;
using tavimore::display::navigation::screens::game::controllers::event::BoardControllerHexEvent;
using tavimore::logic::request::combat::AssignHitsRequest;
using tavimore::logic::request::combat::AssignPlanetHitsRequest;
using tavimore::logic::request::combat::BattleRetreatRequest;
using tavimore::logic::request::combat::TakeControlRequest;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;
namespace combat = tavimore::logic::player::human::plugin::combat;
namespace battle = logic_test_support::battle;

// The ways differ in one branch each. Auto lets the controller assign the hits, Retreat pulls the
// Interceptors out when asked about them, and otherwise Retreat behaves like Drag: its remaining
// ships attack and their hits are dropped by hand.
enum class Way { Drag, Auto, Retreat };

// The name becomes the last part of the test's name, so it must be unique among the cases and use
// only characters that GoogleTest accepts there.
struct Case {
    const char* name;
    Way way;
};

class HumanBattleFlowTest : public ::testing::TestWithParam<Case>, protected humantest::BattleSeatScene {
protected:
    // Runs in a fixed order: trim Second's ships, fit the designs, give the other seats their
    // answers, swap the arbiter, and start the scene last, once everything it will run is in
    // place.
    void SetUp() override {
        auto& model = *game.model;
        // Second keeps one cruiser that First's ships outgun.
        auto& sector = *battleHex->sector();
        for (const auto& type : {ShipType::Interceptor(), ShipType::Dreadnought()}) {
            // The count is read before the sector is set to 0, because the same number must be
            // taken off the player's own tally. Reading it afterwards would subtract 0 and leave
            // the two out of step.
            const int32_t count = sector.shipsPerPlayerAndType(*PlayerColor::Second(), *type);
            sector.setShips(0, *PlayerColor::Second(), *type);
            model.playerModelForColor(PlayerColor::Second())->subtractShips(count, *type);
        }
        // Removes any battle model already set, so that the fight does not go on from fleets that
        // no longer match the ships on the tile.
        model.setBattleModel(nullptr);
        battle::placeShips(model, battleHex, PlayerColor::Second(), ShipType::Cruiser(), 1);
        // First's two designs have initiative 3 and 2 and hull 3, against initiative 1 and hull 1
        // on Second's cruiser, and they carry two cannons to its one.
        battle::setDesign(model, PlayerColor::First(), ShipType::Interceptor(),
                          {battle::cannon(), battle::cannon(), battle::computer(2), battle::hull(3),
                           battle::drive(2), battle::initiative(3)});
        battle::setDesign(model, PlayerColor::First(), ShipType::Cruiser(),
                          {battle::cannon(), battle::cannon(), battle::computer(2), battle::hull(3),
                           battle::drive(1), battle::initiative(2)});
        battle::setDesign(model, PlayerColor::Second(), ShipType::Cruiser(),
                          {battle::cannon(), battle::hull(1), battle::initiative(1)});
        for (const auto& other : {PlayerColor::Second(), PlayerColor::Third()}) {
            // The other seats answer by themselves, so the engine waits for a person only at
            // First's seat. Hits are assigned by the game rules, a retreat question is accepted
            // with the request left as it came, and any other kind of request returns false.
            game.seatFor(other)->setStandingAnswer([this](quandrel::arbiter::request::Request& request) {
                if (auto* assign = dynamic_cast<AssignHitsRequest*>(&request)) {
                    auto target = game.model->fleetAtFleetIndex(assign->fleetIndex());
                    assign->setAssignedHits(game.rules->autoAssignHitsWithHitIndexes(*assign->hitIndexes(), target,
                                                                                     nullptr, false, game.model));
                    return true;
                }
                return dynamic_cast<BattleRetreatRequest*>(&request) != nullptr;
            });
        }
        // The scene's arbiter is taken out before the fixture's own goes in, so that a single
        // arbiter drives the states. fight() depends on it being this one, as it watches its
        // isPaused().
        game.root->removeNode(game.arbiter);
        game.root->addNode(arbiter);
        game.scene->start();
    }

    // The person's answer to whatever First's seat is showing.
    void act() {
        // The branch is chosen by the plugin that is active, not by the type of the request. The
        // local shared pointer keeps that plugin alive even if the answer makes the seat let go of
        // it.
        auto active = seat->activePlugin();
        // Logged before answering, as the side button's label may change with the first press.
        log.push_back(seat->request()->toString() + " " + battle->sideButton);
        if (dynamic_cast<combat::HumanPlayerBattleRetreatRequestPluginNode*>(active.get())) {
            auto asked = std::dynamic_pointer_cast<BattleRetreatRequest>(seat->request());
            if (GetParam().way == Way::Retreat && asked->shipType() == ShipType::Interceptor()) {
                // Retreating takes three steps: the button on the battle controller, then the
                // target tile on the board, then accept on the bar. settle() runs after the button
                // and before the tile is selected.
                battle->press(BattleControllerButtonEvent::RETREAT);
                settle();
                auto event = std::make_shared<BoardControllerHexEvent>(BoardControllerHexEvent::SELECTED);
                board->dispatchEvent(event->resetHex(refuge->idx()));
                bar->trigger("accept");
                ++retreats;
            } else {
                // Reached in the Drag and Auto cases for every ship type, and in the Retreat case
                // for types other than the Interceptor.
                battle->press(BattleControllerButtonEvent::ATTACK);
                ++attacks;
            }
        } else if (dynamic_cast<combat::HumanPlayerAssignHitsRequestPluginNode*>(active.get())) {
            auto asked = std::dynamic_pointer_cast<AssignHitsRequest>(seat->request());
            // SKIP is tested in all three cases, because a salvo with nothing to assign leaves
            // nothing to drag. Skipping and shooting send the same SHOOT event; the label alone
            // differs.
            if (GetParam().way == Way::Auto || battle->sideButton == "SKIP") {
                battle->press(battle->sideButton == "SKIP" ? BattleControllerButtonEvent::SHOOT
                                                           : BattleControllerButtonEvent::AUTO);
            } else {
                // Every shot onto Second's cruiser, then shoot.
                auto targetFleet = game.model->fleetAtFleetIndex(asked->fleetIndex());
                // at(0) needs a cruiser in the target fleet. That holds because Second is given
                // one in SetUp and the phase is over for it once that ship is gone.
                const int32_t target = targetFleet->fleetUnits(ShipType::Cruiser())->at(0)->ID();
                for (const auto& index : *asked->hitIndexes()) {
                    // Every hit goes to the same unit, even when fewer would destroy it. With
                    // three hit indexes, for example, drops rises by 3 and salvos by 1.
                    battle->dropOnShip(static_cast<int32_t>(index.number()), PlayerColor::Second(), target);
                    ++drops;
                }
                EXPECT_EQ(battle->sideButton, "SHOOT");
                battle->press(BattleControllerButtonEvent::SHOOT);
            }
            // Counts skipped and automatic salvos too, whereas drops counts single shots placed by
            // hand.
            ++salvos;
        } else if (dynamic_cast<combat::HumanPlayerTakeControlRequestPluginNode*>(active.get())) {
            // The request is held before accept is triggered, so its filled-in tiles can still be
            // read after the seat has moved on.
            auto asked = std::dynamic_pointer_cast<TakeControlRequest>(seat->request());
            bar->trigger("accept");
            // The battle tile, the one offered, with the disc the clone showed on it.
            EXPECT_EQ(asked->hexIndexes()->size(), 1);
            // A failed ASSERT leaves act() at once, so takeControls is not raised; fight() then
            // sees the failure and stops.
            ASSERT_EQ(asked->hexIndexesToAdd()->size(), 1);
            EXPECT_EQ(static_cast<int32_t>(asked->hexIndexesToAdd()->get(0).number()), battleHex->idx());
            ++takeControls;
        } else {
            // FAIL() returns from the function, which is one reason act() has to be void.
            FAIL() << "the person cannot answer " << seat->request()->toString();
        }
    }

    // Runs the whole combat phase (battles, reputation, take-over), frame by frame, the person
    // answering each time the engine waits for First's seat.
    void fight() {
        // The phase is pushed and the listener attached before beginExecution(), so that the first
        // switch is logged as well.
        auto phase = Node::create<tavimore::logic::state::game::phase::combat::CombatPhaseStateNode>();
        game.states->pushState(phase);
        // The switches go to the log shown when the test fails.
        arbiter->addEventListener(
            quandrel::arbiter::ArbiterStateEvent::WILL_SWITCH_STATE,
            quandrel::event::Listener::keyed(this, [this](quandrel::event::Event& e) {
                auto& event = static_cast<quandrel::arbiter::ArbiterStateEvent&>(e);
                // Either side of a switch may be null, for instance when no state was current
                // before; it is then written as "none".
                auto name = [](const auto& state) { return state ? state->name() : std::string("none"); };
                log.push_back(name(event.currentState()) + ">" + name(event.newState()));
            }));
        arbiter->beginExecution();
        // The limit of 2000 frames at 1/60 is a little over 33 seconds of scene time. A phase that
        // gets stuck ends the loop there, and the check on stateCount() in the test reports it.
        for (int frame = 0; frame < 2000 && game.states->stateCount() > 0; ++frame) {
            quandrel::QuandrelInternal::step(*game.scene, 1.0 / 60);
            settle();
            // All three are needed: the arbiter can be paused while the seat has no request or no
            // plugin yet, and act() dereferences both.
            if (arbiter->isPaused() && seat->request() && seat->activePlugin()) {
                act();
                settle();
                // Stops at the first failure, so the log ends near the step that caused it.
                if (HasFailure()) return;
            }
        }
    }

    // Created with the fixture, before SetUp() adds it to the root.
    std::shared_ptr<quandrel::arbiter::AsyncArbiterNode> arbiter =
        Node::create<quandrel::arbiter::AsyncArbiterNode>("Arbiter");
    int attacks = 0;
    int retreats = 0;
    int salvos = 0;
    int drops = 0;
    int takeControls = 0;
    // Holds both the state switches and the person's answers, in the order they happened.
    std::vector<std::string> log;
};

TEST_P(HumanBattleFlowTest, ThePersonWinsTheBattleAndTakesControlOfTheTile) {
    fight();
    // Printed before the ASSERT below, which would otherwise leave the test without showing the
    // log.
    if (HasFailure()) {
        for (const auto& line : log) std::cout << line << "\n";
    }
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(game.states->stateCount(), 0) << "the combat phase ran to its end";
    EXPECT_FALSE(arbiter->isPaused());
    EXPECT_GE(salvos, 1);
    EXPECT_EQ(takeControls, 1);
    EXPECT_EQ(battleHex->sector()->ownerColor(), PlayerColor::First());
    EXPECT_EQ(battleHex->sector()->shipsPerPlayerAndType(*PlayerColor::Second(), *ShipType::Cruiser()), 0);
    switch (GetParam().way) {
        case Way::Drag:
            EXPECT_GE(drops, 1);
            break;
        case Way::Auto:
            // Zero drops proves that the automatic case never fell through to the branch that
            // places shots by hand.
            EXPECT_EQ(drops, 0);
            break;
        case Way::Retreat:
            // One retreat moves the whole type: the Interceptor stands on the refuge tile and none
            // is left on the battle tile, while First's other ships still win it.
            EXPECT_EQ(retreats, 1);
            EXPECT_EQ(refuge->sector()->shipsPerPlayerAndType(*PlayerColor::First(), *ShipType::Interceptor()), 1);
            EXPECT_EQ(battleHex->sector()->shipsPerPlayerAndType(*PlayerColor::First(), *ShipType::Interceptor()), 0);
            break;
    }
    // Nothing is left in the queue and the clone is released, so the seat ends the phase idle.
    EXPECT_FALSE(seat->readyToSend());
    EXPECT_EQ(seat->uiGameModel(), nullptr);
}

// The generator turns each case into a readable name, for example a test ending in /ByDrag instead
// of /0.
INSTANTIATE_TEST_SUITE_P(Ways, HumanBattleFlowTest,
                         ::testing::Values(Case{"ByDrag", Way::Drag}, Case{"ByAutomaticAssignment", Way::Auto},
                                           Case{"ByRetreat", Way::Retreat}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
