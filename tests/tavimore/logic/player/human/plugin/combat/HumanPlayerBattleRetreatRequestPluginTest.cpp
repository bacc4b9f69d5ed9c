// Before First's ships fire, the person attacks or retreats them to First's
// own tile next door, picked on the board.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerButtonEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerBattleRetreatRequestPluginNode.h"
#include "tavimore/logic/player/human/support/BattleSeatScene.h"
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"
#include "tavimore/logic/support/BattleScenario.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/ship/ShipType.h"

namespace {

using tavimore::display::navigation::screens::game::controllers::event::BattleControllerButtonEvent;
using tavimore::display::navigation::screens::game::controllers::event::BoardControllerHexEvent;
using tavimore::logic::player::human::plugin::combat::HumanPlayerBattleRetreatRequestPluginNode;
using tavimore::logic::request::combat::BattleRetreatRequest;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;

// Plays the choice between attacking and retreating, from the group buttons through the tile
// picked on the board to the queued request. decide() asks and settles, a battle button is
// pressed, and a retreat then needs a tapped tile and the bar's accept before answer() can read
// it. The plugin keeps the chosen tile across visits to the board. Each change between battle and
// board takes time, so tests settle after it. The scene's refuge tile is the one candidate for a
// retreat, and a test that wants none has to change the game before calling decide().
class BattleRetreatTest : public ::testing::Test, protected humantest::BattleSeatScene {
protected:
    // Unlike a helper that clears the recorded calls, this one leaves them in place, because tests
    // read which group buttons were shown on opening.
    void decide(bool obligatory = false, const std::shared_ptr<ShipType>& type = ShipType::Interceptor()) {
        request = std::make_shared<BattleRetreatRequest>(battleHex->idx(), type, PlayerColor::First(), obligatory);
        ASSERT_TRUE(paused(ask(request)));
        settle();
    }
    // Sends the board's own selection event, so the tap reaches the plugin by the same way as one
    // from the board controller.
    void tapHex(int32_t idx) {
        auto event = std::make_shared<BoardControllerHexEvent>(BoardControllerHexEvent::SELECTED);
        board->dispatchEvent(event->resetHex(idx));
    }
    HumanPlayerBattleRetreatRequestPluginNode& plugin() {
        return dynamic_cast<HumanPlayerBattleRetreatRequestPluginNode&>(*seat->activePlugin());
    }
    // Checks by pointer that the asked request is the one queued, then returns it so that tests
    // can read the decision from it.
    std::shared_ptr<BattleRetreatRequest> answer() {
        auto queuedAnswer = std::dynamic_pointer_cast<BattleRetreatRequest>(queued());
        EXPECT_EQ(queuedAnswer, request);
        return queuedAnswer;
    }

    std::shared_ptr<BattleRetreatRequest> request;
};

TEST_F(BattleRetreatTest, AttackAnswersOnceTheGroupButtonsAreHidden) {
    decide();
    EXPECT_EQ(plugin().possibleRetreatIdxes(), (std::vector<int32_t>{refuge->idx()}));
    // The two digits stand for the attack and the retreat button: 11 offers both, 01 only the
    // retreat and 10 only the attack.
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"showGroupButtons 11 Interceptor First",
                                                       "info ATTACK_INFO_TEMPLATE"}));
    EXPECT_FALSE(bar->actionBarVisible());
    EXPECT_FALSE(popups->info) << "no tap-to-info popups while deciding";
    battle->calls.clear();

    battle->press(BattleControllerButtonEvent::ATTACK);
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"hideGroupButtons Interceptor First"}));
    // Pressed again before the buttons have finished hiding; the decision stays an attack.
    battle->press(BattleControllerButtonEvent::ATTACK);
    settle();
    EXPECT_EQ(battle->calls.back(), "hideInfoText");
    EXPECT_FALSE(answer()->isRetreat());
    EXPECT_FALSE(engine->isPaused());
    // The sender answers the asked-again request; the plugin lets go.
    EXPECT_EQ(ask(request).cast<BattleRetreatRequest>(), request);
    // The popups come back only here, when the plugin is released, and not yet when the answer is
    // queued.
    EXPECT_TRUE(popups->info);
}

// Walks the whole retreat, with taps and an accept that must have no effect mixed in.
TEST_F(BattleRetreatTest, ARetreatGoesToTheFirstCandidateTappedOnTheBoard) {
    decide();
    battle->press(BattleControllerButtonEvent::RETREAT);
    settle();
    EXPECT_EQ(bar->text, "RETREAT_FORM_BATTLE_TEXT");
    EXPECT_EQ(bar->enabled, "001");
    EXPECT_FALSE(battle->layerShown);
    EXPECT_TRUE(board->overlayVisible());
    EXPECT_TRUE(bar->actionBarVisible());

    bar->trigger("accept");  // nothing chosen yet
    tapHex(secondHome->idx());
    // Second's home is not among the possible retreats, so the tap leaves the choice unset.
    EXPECT_EQ(plugin().retreatIdx(), HumanPlayerBattleRetreatRequestPluginNode::NO_HEX);
    tapHex(refuge->idx());
    EXPECT_EQ(plugin().retreatIdx(), refuge->idx());
    // The first digit is the accept control, which opens up once a tile is chosen; the last one,
    // back, was enabled from the start.
    EXPECT_EQ(bar->enabled, "101");
    tapHex(battleHex->idx());
    EXPECT_EQ(plugin().retreatIdx(), refuge->idx()) << "the first choice stays";

    battle->calls.clear();
    bar->trigger("accept");
    // The accept clears the group buttons and starts the return to the battle at once, while the
    // answer waits for that return to finish.
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"hideGroupButtons Interceptor First", "showBattleDisplay",
                                                       "hideInfoText"}));
    EXPECT_FALSE(seat->readyToSend()) << "queued once the battle is back";
    settle();
    EXPECT_TRUE(answer()->isRetreat());
    EXPECT_EQ(answer()->retreatingHexModelIndex(), refuge->idx());
    EXPECT_FALSE(board->overlayVisible());
    EXPECT_FALSE(bar->actionBarVisible());
    EXPECT_FALSE(engine->isPaused());
}

// Going back without accepting neither answers nor forgets the tile.
TEST_F(BattleRetreatTest, BackReturnsToTheBattleAndASecondVisitKeepsTheChoice) {
    decide();
    battle->press(BattleControllerButtonEvent::RETREAT);
    settle();
    tapHex(refuge->idx());
    bar->trigger("back");
    settle();
    EXPECT_TRUE(battle->layerShown);
    EXPECT_TRUE(bar->actionBarVisible()) << "shown again with its last contents";
    battle->press(BattleControllerButtonEvent::RETREAT);
    settle();
    // No tile is tapped on this second visit, so accept can only be enabled by the remembered one.
    EXPECT_EQ(bar->enabled, "101") << "the earlier choice can be confirmed";
    bar->trigger("accept");
    settle();
    EXPECT_EQ(answer()->retreatingHexModelIndex(), refuge->idx());
}

TEST_F(BattleRetreatTest, TheMapButtonShowsTheBoardWithABackControl) {
    decide();
    battle->press(BattleControllerButtonEvent::HIDE);
    settle();
    // The text differs from the one shown for a retreat, since the board is opened here just for
    // looking.
    EXPECT_EQ(bar->text, "BACK_TO_BATTLE_TEXT");
    EXPECT_EQ(bar->enabled, "001");
    EXPECT_FALSE(battle->layerShown);
    bar->trigger("back");
    settle();
    EXPECT_TRUE(battle->layerShown);
    tapHex(refuge->idx());
    // Opening the map this way does not end the decision: a tile tapped afterwards still counts as
    // the retreat choice.
    EXPECT_EQ(plugin().retreatIdx(), refuge->idx());
}

TEST_F(BattleRetreatTest, AnObligatoryRetreatOffersOnlyTheRetreat) {
    decide(true);
    // With the attack button absent, the way to an answer leads over the board.
    EXPECT_EQ(battle->calls.at(0), "showGroupButtons 01 Interceptor First");
    battle->press(BattleControllerButtonEvent::RETREAT);
    settle();
    tapHex(refuge->idx());
    bar->trigger("accept");
    settle();
    EXPECT_TRUE(answer()->isRetreat());
}

TEST_F(BattleRetreatTest, WithoutCannonsThePersonCanOnlyContinueAndAttackStillAnswersNoRetreat) {
    using namespace logic_test_support::battle;
    // The ship gets a missile, a drive and hull but no cannon, which is what brings up the text
    // that it cannot attack.
    setDesign(*game.model, PlayerColor::First(), ShipType::Interceptor(), {missile(), drive(1), hull(1)});
    // Without First as its owner the refuge stops being a candidate, so there is nowhere to go.
    // Both changes have to come before decide(), which opens the plugin on the state it finds.
    refuge->sector()->setOwnerColor(nullptr);
    decide();
    EXPECT_TRUE(plugin().possibleRetreatIdxes().empty());
    // The first button stays available even without cannons, so the person still has a way to
    // answer.
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"showGroupButtons 10 Interceptor First",
                                                       "info CANT_ATTACK_INFO_TEMPLATE"}));
    battle->press(BattleControllerButtonEvent::ATTACK);
    settle();
    EXPECT_FALSE(answer()->isRetreat());
}

}  // namespace
