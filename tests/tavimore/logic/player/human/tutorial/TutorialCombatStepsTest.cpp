// The tutorial's battle against the ancients: no retreat, the pages by the
// group that fires, taking control with the hex held, and the ion turret
// onto the Dreadnought alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/TypedList.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerButtonEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerUpgradeEvent.h"
#include "tavimore/logic/player/human/support/BattleSeatScene.h"
#include "tavimore/logic/player/human/tutorial/AncientCombatAssignHitsRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/AncientCombatChooseShipPartFromDiscoveryRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/AncientCombatRetreatRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/AncientCombatTakeControlRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/InitiativeQueueNode.h"
#include "tavimore/model/discovery/AncientShipPartDiscovery.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"

namespace {

using quandrel::core::Node;
using tavimore::display::navigation::screens::game::controllers::event::BattleControllerButtonEvent;
using tavimore::display::navigation::screens::game::controllers::event::BoardControllerHexEvent;
using tavimore::display::navigation::screens::game::controllers::event::UIControllerUpgradeEvent;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;
namespace tutorial = tavimore::logic::player::human::tutorial;
namespace requests = tavimore::logic::request;

// Notes page IDs in the order they are asked for and shows nothing, so the battle tests need no
// navigator. It passes no steps to its base and so holds the script's own.
class PageSeat : public tutorial::TutorialPlayerNode {
public:
    explicit PageSeat(std::shared_ptr<tavimore::model::player::PlayerModel> player)
        : TutorialPlayerNode(std::move(player)) {}
    void showTutorialPage(const std::string& pageID) override { pages.push_back(pageID); }
    std::vector<std::string> pages;
};

// The battle scene with First's person at the script's seat, at (1, 9).
class TutorialCombatTest : public ::testing::Test, protected humantest::BattleSeatScene {
protected:
    // Swaps First's seat for the page-noting one without changing the order of the players: all
    // seats are unregistered, then registered again in their old order with the new seat in the
    // old one's place.
    TutorialCombatTest() {
        auto& players = *game.players;
        std::vector<std::shared_ptr<quandrel::core::Node>> order;
        // The seats are copied out first, because unregistering changes the list being indexed.
        // The shared pointers also keep the seats alive while they are out of it.
        for (int32_t i = 0; i < players.nodeCount(); ++i) order.push_back(players.getNodeAt(i));
        pageSeat = Node::create<PageSeat>(game.model->playerModelForColor(PlayerColor::First()));
        for (const auto& node : order)
            players.unregisterPlayer(std::dynamic_pointer_cast<quandrel::arbiter::player::PlayerNode>(node));
        for (const auto& node : order) {
            players.registerPlayer(
                node == seat ? pageSeat : std::dynamic_pointer_cast<quandrel::arbiter::player::PlayerNode>(node));
        }
        // Set after the loop, since the loop finds First's place by comparing each node with the
        // old seat.
        seat = pageSeat;
        // Round 1 and the nine moves below make the key (1, 9), at which the script declares its
        // battle steps.
        game.model->setCurrentRound(1);
        auto history = game.model->playerModelForColor(PlayerColor::First())->actionHistory();
        history->clear();
        for (int32_t i = 0; i < 9; ++i)
            history->add(std::make_shared<tavimore::model::speciesability::MoveSpeciesAbility>());
    }
    // The group whose turn it is in the live battle.
    void firing(const std::shared_ptr<ShipType>& type) {
        // Replaces the current queue node with one of First's for the given ship type. It must run
        // before the request is asked, as the step picks its page when it starts, and it needs a
        // battle model to be set.
        game.model->battleModel()->setCurrentInitiativeQueueNode(
            std::make_shared<tavimore::model::combat::InitiativeQueueNode>(type, PlayerColor::First(), 2));
    }
    // The same node as `seat`, kept under its own type so that the tests can read its pages.
    std::shared_ptr<PageSeat> pageSeat;
};

TEST_F(TutorialCombatTest, TheRetreatQuestionCanOnlyBeAnsweredByAttacking) {
    firing(ShipType::Interceptor());
    auto request = std::make_shared<requests::combat::BattleRetreatRequest>(battleHex->idx(), ShipType::Interceptor(),
                                                                            PlayerColor::First(), false);
    ASSERT_TRUE(paused(ask(request)));
    settle();
    // Makes sure the tutorial's step has taken the request; the normal retreat plugin would go on
    // to offer a hex.
    ASSERT_NE(std::dynamic_pointer_cast<tutorial::AncientCombatRetreatRequestPluginNode>(seat->activePlugin()),
              nullptr);
    EXPECT_EQ(pageSeat->pages, (std::vector<std::string>{"tutorial_combat.html"}));
    // The line is kept to compare with later: an accepted retreat would change it to ask for a
    // hex.
    const std::string shown = bar->text;
    // The press must leave no trace: same line, battle layer still shown, nothing ready to send.
    // Attacking is then still possible and queues the request with its retreat flag false.
    battle->press(BattleControllerButtonEvent::RETREAT);
    settle();
    EXPECT_EQ(bar->text, shown) << "no retreat hex is asked for";
    EXPECT_TRUE(battle->layerShown);
    EXPECT_FALSE(seat->readyToSend());
    battle->press(BattleControllerButtonEvent::ATTACK);
    settle();
    EXPECT_FALSE(std::dynamic_pointer_cast<requests::combat::BattleRetreatRequest>(queued())->isRetreat());
}

TEST_F(TutorialCombatTest, TheBattlesPagesFollowTheGroupThatFires) {
    // The retreat pages are a list because the second group to fire shows none: the interceptors
    // open the battle with "tutorial_combat.html", the cruisers go on without a page.
    struct Case {
        std::shared_ptr<ShipType> group;
        std::vector<std::string> retreatPages;
        std::string assignPage;
    };
    const std::vector<Case> cases{
        {ShipType::Interceptor(), {"tutorial_combat.html"}, "tutorial_combat_assign.html"},
        {ShipType::Cruiser(), {}, "tutorial_combat_assign_2.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group->toString());
        firing(c.group);
        // The earlier request is still open in its plugin. Dropping that plugin and emptying the
        // pages lets each ask be judged by the pages it shows itself.
        seat->resetActivePlugin();
        pageSeat->pages.clear();
        ask(std::make_shared<requests::combat::BattleRetreatRequest>(battleHex->idx(), c.group, PlayerColor::First(),
                                                                     false));
        EXPECT_EQ(pageSeat->pages, c.retreatPages);
        seat->resetActivePlugin();
        pageSeat->pages.clear();
        // An empty index list is enough, because what is checked is the page shown on being asked
        // and not an assignment.
        ask(std::make_shared<requests::combat::AssignHitsRequest>(indexes({}), 0));
        ASSERT_NE(std::dynamic_pointer_cast<tutorial::AncientCombatAssignHitsRequestPluginNode>(seat->activePlugin()),
                  nullptr);
        EXPECT_EQ(pageSeat->pages, (std::vector<std::string>{c.assignPage}));
        settle();
    }
}

TEST_F(TutorialCombatTest, TakingControlDisablesAcceptWhenATapWithdrawsTheInfluence) {
    auto& sector = *battleHex->sector();
    // Second's ships leave the hex and the battle model is cleared, so the fight is over. The
    // rules' own check below confirms that First may now influence the sector before the step is
    // tried.
    sector.setShips(0, *PlayerColor::Second(), *ShipType::Interceptor());
    sector.setShips(0, *PlayerColor::Second(), *ShipType::Dreadnought());
    game.model->setBattleModel(nullptr);
    ASSERT_TRUE(game.rules->canInfluenceSector(battleHex->idx(), PlayerColor::First(), game.model));
    auto request = std::make_shared<requests::combat::TakeControlRequest>(indexes({battleHex->idx()}));
    ASSERT_TRUE(paused(ask(request)));
    settle();
    auto step = std::dynamic_pointer_cast<tutorial::AncientCombatTakeControlRequestPluginNode>(seat->activePlugin());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(pageSeat->pages, (std::vector<std::string>{"tutorial_take_control.html"}));
    // The first digit follows the accept button. It is on from the start because the step begins
    // with the hex already held.
    EXPECT_EQ(bar->enabled, "100");
    // Sends the board's own selection event for a hex, as a tap on the map would.
    auto tap = [this](int32_t idx) {
        auto event = std::make_shared<BoardControllerHexEvent>(BoardControllerHexEvent::SELECTED);
        board->dispatchEvent(event->resetHex(idx));
    };
    // A tap toggles the hold: the first one empties the list and turns accept off, the second puts
    // the hex back and turns accept on again.
    tap(battleHex->idx());
    EXPECT_TRUE(step->influencedIdxes().empty());
    EXPECT_EQ(bar->enabled, "000");
    tap(battleHex->idx());
    EXPECT_EQ(step->influencedIdxes(), (std::vector<int32_t>{battleHex->idx()}));
    EXPECT_EQ(bar->enabled, "100");
}

TEST_F(TutorialCombatTest, TheIonTurretGoesOntoTheDreadnoughtAloneAndAcceptWaitsForIt) {
    auto parts = game.model->shipPartsFromDiscoveries();
    // Stays -1 when there is no parts list or the turret is not in it, and the ASSERT below then
    // stops the test before the value is used as an index.
    int32_t turret = -1;
    for (int32_t i = 0; parts && i < parts->size(); ++i) {
        if (parts->at(i)->name() == "ion-turret") turret = i;
    }
    ASSERT_GE(turret, 0);
    auto tiles = orvik::collection::TypedList<tavimore::model::discovery::Discovery>::create();
    tiles->add(std::make_shared<tavimore::model::discovery::AncientShipPartDiscovery>(2, turret));
    game.model->setDiscoveries(tiles);
    game.model->setGamePhase(tavimore::model::GamePhaseType::Combat());
    auto request = std::make_shared<requests::discovery::DiscoveryRequest>(0);
    // True is what the bonus button answers, so the reward is already chosen and what remains is
    // to place the part.
    request->setGetDiscovery(true);
    ASSERT_TRUE(paused(ask(request)));
    settle();
    auto step = std::dynamic_pointer_cast<tutorial::AncientCombatChooseShipPartFromDiscoveryRequestPluginNode>(
        seat->activePlugin());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(pageSeat->pages, (std::vector<std::string>{"tutorial_combat_discovery_part.html"}));
    // The first digit, accept, is off until the part is on a ship.
    EXPECT_EQ(bar->enabled, "001");
    // Sends one stage of a drag. At the start there is no target yet, so the ship is null and the
    // slot is -1.
    auto drag = [this](const char* type, const char* part, const std::shared_ptr<ShipType>& ship, int32_t slot) {
        auto event = std::make_shared<UIControllerUpgradeEvent>(type);
        ui->dispatchEvent(event->resetPart(part, ship, slot));
    };
    ui->calls.clear();
    drag(UIControllerUpgradeEvent::STARTED, "ion-turret", nullptr, -1);
    // The log was emptied just before, so this also proves that the start of a drag makes no other
    // UI call than the one for the tutorial's slots.
    EXPECT_EQ(ui->calls, (std::vector<std::string>{"updateValidSlotsForTutorialUpgrade"}));
    // A drop on the interceptor is ignored: no ship is recorded and accept stays off, so the
    // person can still drag the part to the right ship.
    drag(UIControllerUpgradeEvent::FINISHED, "ion-turret", ShipType::Interceptor(), 0);
    EXPECT_EQ(step->shipType(), nullptr);
    EXPECT_EQ(bar->enabled, "001");
    drag(UIControllerUpgradeEvent::FINISHED, "ion-turret", ShipType::Dreadnought(), 0);
    // Shared pointers compare by address, so the step must hold the very object that
    // ShipType::Dreadnought() returns.
    EXPECT_EQ(step->shipType(), ShipType::Dreadnought());
    EXPECT_EQ(bar->enabled, "101");
}

}  // namespace
