// The upkeep phase: free actions until a pass, the payment of the discs,
// bankruptcy and elimination, then the science and materials income.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "quandrel/core/Node.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/TradeRequest.h"
#include "tavimore/logic/request/upkeep/BankruptcyRequest.h"
#include "tavimore/logic/state/game/phase/MainUpkeepPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/UpkeepPhaseStateNode.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"

using namespace logic_test_support::scenario;
using logic_test_support::TestGame;
using quandrel::core::Node;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::logic::request::action::TradeRequest;
using tavimore::logic::request::upkeep::BankruptcyRequest;
namespace phase = tavimore::logic::state::game::phase;

namespace {

// Runs the upkeep states for three seats and compares money, income, play order and requests with
// values worked out beforehand. The fixture empties the board, fixes the order First, Second,
// Third and gives each seat a standing pass, so a test scripts only the answers that differ.
// Expected money comes from the game's own rules and is read before the run, because paying
// changes the figures it is based on. UpkeepPhaseStateNode is used for one player's upkeep and
// MainUpkeepPhaseStateNode for the whole round.
class UpkeepPhaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearBoard(*game.model);
        auto order = orvik::collection::TypedList<PlayerColor>::create();
        for (const auto& color : {PlayerColor::First(), PlayerColor::Second(), PlayerColor::Third()}) {
            order->add(color);
            // Every seat passes whenever it is asked to choose.
            game.seatFor(color)->setStandingAnswer([this, color](quandrel::arbiter::request::Request& request) {
                auto* choice = dynamic_cast<ChooseActionRequest*>(&request);
                // Only choose requests are handled here; a test that expects a trade or bankruptcy
                // request scripts that answer itself.
                if (!choice) return false;
                // The position is looked up when the request arrives, since it depends on what is
                // on offer: with four actions available the pass can be at index 3.
                choice->setChoseActionIndex(game.model->playerModelForColor(color)->availableActions()->indexOfClass(
                    &tavimore::model::speciesability::coreability::PassSpeciesAbility::staticClass()));
                return true;
            });
        }
        game.model->setPlayerOrder(order);
    }
    std::shared_ptr<tavimore::model::player::PlayerModel> player(const std::shared_ptr<PlayerColor>& color) const {
        return game.model->playerModelForColor(color);
    }
    int32_t money(const std::shared_ptr<PlayerColor>& color) const {
        return player(color)->resourcesForType(*ResourceType::Money());
    }
    // The balance the rules predict at the current influence index. It can be negative, which
    // means that the player cannot pay.
    int32_t moneyAfterUpkeep(const std::shared_ptr<PlayerColor>& color) const {
        return game.rules->moneyAfterUpkeepForPlayerModel(player(color), player(color)->influenceTrack()->influenceIndex(),
                                                          game.model);
    }
    // Sets the purse so that the predicted balance is exactly the value. Money is put at 0 first
    // so that the prediction shows the upkeep alone: if that gives -3 and -1 is wanted, the purse
    // becomes -1 - (-3) = 2, and 2 - 3 = -1. Call it after the influence index is set, because a
    // later change of index changes the balance again.
    void moneyAfterUpkeepBecomes(const std::shared_ptr<PlayerColor>& color, int32_t value) {
        player(color)->setResources(0, *ResourceType::Money());
        player(color)->setResources(value - moneyAfterUpkeep(color), *ResourceType::Money());
    }
    // Lays a sector with a single population place and gives it to the colour. The tests set the
    // influence index separately, so the two have to be kept plausible by hand.
    std::shared_ptr<HexModel> owned(const std::shared_ptr<PlayerColor>& color, int32_t index, int32_t number,
                                    const Place& place) {
        auto sector = makeSector(number, allEdges(), false, {{place}});
        sector->setOwnerColor(color);
        return lay(*game.model, index, sector);
    }

    TestGame game{game_model_test_support::firstSeats(3)};
};

TEST_F(UpkeepPhaseTest, APlayerThatCanPayPassesPaysAndReceivesItsIncome) {
    auto first = player(PlayerColor::First());
    // Taken before the run; afterwards the same call would predict the following upkeep instead.
    int32_t expected = moneyAfterUpkeep(PlayerColor::First());
    int32_t science = first->resourcesForType(*ResourceType::Science()) + first->populationTrack()->scienceIncome();
    int32_t materials =
        first->resourcesForType(*ResourceType::Materials()) + first->populationTrack()->materialsIncome();
    // Makes sure that this player really can pay, otherwise the test would go down the bankruptcy
    // path.
    ASSERT_GE(expected, 0);
    game.run(Node::create<phase::UpkeepPhaseStateNode>(PlayerColor::First()));
    EXPECT_EQ(money(PlayerColor::First()), expected);
    EXPECT_EQ(first->resourcesForType(*ResourceType::Science()), science);
    EXPECT_EQ(first->resourcesForType(*ResourceType::Materials()), materials);
    // The one request is the choice answered by the standing pass, so no bankruptcy question was
    // put.
    EXPECT_EQ(game.seatFor(PlayerColor::First())->asked().size(), 1U);
    EXPECT_EQ(first->availableActions()->size(), 0);
}

TEST_F(UpkeepPhaseTest, APlayerThatCannotBeSavedIsEliminatedUnaskedAndTheOthersStillHaveTheirUpkeep) {
    // Second owns nothing and is short of money: it cannot be saved.
    moneyAfterUpkeepBecomes(PlayerColor::Second(), -1);
    // Second's plain purse is kept, not its predicted balance, because an eliminated player is
    // expected to pay nothing. Third does pay, so its predicted balance is used.
    int32_t secondMoney = money(PlayerColor::Second());
    int32_t thirdMoney = moneyAfterUpkeep(PlayerColor::Third());
    auto second = player(PlayerColor::Second());
    // The science income is expected even though the player is eliminated.
    int32_t science = second->resourcesForType(*ResourceType::Science()) + second->populationTrack()->scienceIncome();

    game.run(Node::create<phase::MainUpkeepPhaseStateNode>());
    for (const auto& asked : game.seatFor(PlayerColor::Second())->asked()) {
        EXPECT_FALSE(std::dynamic_pointer_cast<BankruptcyRequest>(asked));
    }
    EXPECT_EQ(money(PlayerColor::Second()), secondMoney);
    EXPECT_EQ(second->resourcesForType(*ResourceType::Science()), science);
    EXPECT_EQ(game.model->playerOrder()->indexOf(runtime::Value(PlayerColor::Second())), -1);
    // Removing Second moves Third from position 2 to position 1 in the order. Its paid upkeep
    // shows that it was not skipped by that shift.
    EXPECT_EQ(money(PlayerColor::Third()), thirdMoney);
    EXPECT_EQ(game.model->currentPlayerColor(), PlayerColor::Third());
}

TEST_F(UpkeepPhaseTest, ABankruptPlayersAnswerIsAppliedAndTheMoneyComputedAgain) {
    auto first = player(PlayerColor::First());
    auto& influence = *first->influenceTrack();
    // Two sectors' discs out, the index at one whose disc costs more than the one below.
    int32_t index = -1;
    // Costs are compared as signed amounts, so the smaller number is the dearer one: -3 is less
    // than -2. The step matters because giving back one disc has to gain at least 1 money to lift
    // a balance of -1 to 0 or more. The test on i keeps i - 1 from going below 0.
    for (int32_t i = influence.influenceStartIndex() + 3; i <= influence.influenceMaxIndex(); ++i) {
        if (i > 0 && influence.influenceCostForIndex(i) < influence.influenceCostForIndex(i - 1)) {
            index = i;
            break;
        }
    }
    // Still -1 if the track has no such step, in which case the test cannot be set up.
    ASSERT_GE(index, 0);
    influence.setInfluenceIndex(index);
    // The scenario's money() needs its full name here, because the fixture's member money(color)
    // hides it.
    auto a = owned(PlayerColor::First(), hexIndex(0, -1), 101, logic_test_support::scenario::money());
    auto b = owned(PlayerColor::First(), hexIndex(1, -1), 102, science());
    // Puts a cube on the sector that will be given up, so that the answer also has to name a track
    // for it.
    b->sector()->planets()->at(0)->populationPlaces()->at(0)->setIsOccupied(true);
    moneyAfterUpkeepBecomes(PlayerColor::First(), -1);
    int32_t scienceIndex = first->populationTrack()->scienceIncomeIndex();
    // The lower index is passed as an argument, so the balance with one disc less is known without
    // moving the track itself.
    int32_t paid = game.rules->moneyAfterUpkeepForPlayerModel(first, index - 1, game.model);
    // The answer has two parts: the hex whose disc is given up and the track that receives the
    // cube standing there.
    game.seatFor(PlayerColor::First())->answer<BankruptcyRequest>([&](BankruptcyRequest& r) {
        r.removeInfluenceFromHexIndex(b->idx());
        r.addPopulationTargetForResourceType(ResourceType::Science());
    });

    game.run(Node::create<phase::UpkeepPhaseStateNode>(PlayerColor::First()));
    // Nothing pending proves that the bankruptcy request was made and the scripted answer used.
    EXPECT_EQ(game.seatFor(PlayerColor::First())->pending(), 0U);
    EXPECT_EQ(influence.influenceIndex(), index - 1);
    EXPECT_EQ(b->sector()->ownerColor(), nullptr);
    EXPECT_FALSE(b->sector()->isAnyPopulationPlaceOccupied());
    EXPECT_EQ(a->sector()->ownerColor(), PlayerColor::First());
    // The returned cube lowers the index of the chosen track by one.
    EXPECT_EQ(first->populationTrack()->scienceIncomeIndex(), scienceIndex - 1);
    // Paid with one disc less.
    EXPECT_GE(paid, 0);
    EXPECT_EQ(money(PlayerColor::First()), paid);
}

TEST_F(UpkeepPhaseTest, ABankruptAnswerThatStillLeavesTheMoneyShortEliminatesWithoutAskingAgain) {
    auto first = player(PlayerColor::First());
    auto& influence = *first->influenceTrack();
    influence.setInfluenceIndex(influence.influenceStartIndex() + 3);
    owned(PlayerColor::First(), hexIndex(0, -1), 101, logic_test_support::scenario::money());
    owned(PlayerColor::First(), hexIndex(1, -1), 102, science());
    moneyAfterUpkeepBecomes(PlayerColor::First(), -1);
    // The rules must see discs that can be given up; a player with none is eliminated without
    // being asked, as tested above.
    ASSERT_GE(game.rules->influencesToRemoveForBankruptcy(first, game.model), 1);
    int32_t science = first->resourcesForType(*ResourceType::Science()) + first->populationTrack()->scienceIncome();
    // The call needs this-> because the new local variable already hides the member function
    // inside its own initialiser.
    int32_t money = this->money(PlayerColor::First());
    // The seat gives up nothing.
    game.seatFor(PlayerColor::First())->answer<BankruptcyRequest>([](BankruptcyRequest&) {});

    game.run(Node::create<phase::UpkeepPhaseStateNode>(PlayerColor::First()));
    EXPECT_EQ(game.seatFor(PlayerColor::First())->pending(), 0U);
    // The seat's list also holds the choose request, so bankruptcy requests are counted by their
    // class.
    int bankruptcies = 0;
    for (const auto& asked : game.seatFor(PlayerColor::First())->asked()) {
        if (std::dynamic_pointer_cast<BankruptcyRequest>(asked)) ++bankruptcies;
    }
    EXPECT_EQ(bankruptcies, 1);
    EXPECT_TRUE(first->loser());
    EXPECT_EQ(this->money(PlayerColor::First()), money);
    EXPECT_EQ(first->resourcesForType(*ResourceType::Science()), science);
}

TEST_F(UpkeepPhaseTest, TwoSeatsEliminatedInOneUpkeepLeaveTheThirdItsOwn) {
    // First and Third own no sectors on the cleared board, so neither can be saved by giving up a
    // disc. They stand on either side of Second, which covers a removal before and after the
    // player that stays.
    moneyAfterUpkeepBecomes(PlayerColor::First(), -1);
    moneyAfterUpkeepBecomes(PlayerColor::Third(), -5);
    int32_t secondMoney = moneyAfterUpkeep(PlayerColor::Second());
    ASSERT_GE(secondMoney, 0);

    game.run(Node::create<phase::MainUpkeepPhaseStateNode>());
    EXPECT_TRUE(player(PlayerColor::First())->loser());
    EXPECT_TRUE(player(PlayerColor::Third())->loser());
    EXPECT_FALSE(player(PlayerColor::Second())->loser());
    EXPECT_EQ(game.model->playerOrder()->size(), 1);
    EXPECT_EQ(game.model->playerOrder()->at(0), PlayerColor::Second());
    // Each seat was still asked for its free actions, in the order of the round.
    for (const auto& color : {PlayerColor::First(), PlayerColor::Second(), PlayerColor::Third()}) {
        EXPECT_EQ(game.seatFor(color)->asked().size(), 1U) << color->toString();
    }
    EXPECT_EQ(money(PlayerColor::Second()), secondMoney);
}

TEST_F(UpkeepPhaseTest, AFreeTradeBeforeThePaymentSavesAShortPlayer) {
    auto first = player(PlayerColor::First());
    // All the Materials there are, set to exactly the amount that the trade below spends.
    first->setResources(12, *ResourceType::Materials());
    moneyAfterUpkeepBecomes(PlayerColor::First(), -1);
    std::vector<std::string> offered;
    game.seatFor(PlayerColor::First())->answer<ChooseActionRequest>([&](ChooseActionRequest& r) {
        // The names are collected inside the answer because the list of available actions is
        // filled only for the choice and is empty once the upkeep ends.
        for (const auto& action : *first->availableActions()) offered.push_back(action->getClass().name());
        r.setChoseActionIndex(first->availableActions()->indexOfClass(
            &tavimore::model::speciesability::coreability::TradeSpeciesAbility::staticClass()));
    });
    // First is short by 1, so the trade has to bring in at least 1 Money for the payment to
    // succeed.
    game.seatFor(PlayerColor::First())->answer<TradeRequest>([](TradeRequest& r) {
        r.setSourceResource(ResourceType::Materials());
        r.setDestResource(ResourceType::Money());
        r.setSourceResourcesCount(12);
    });
    // With 12 - 12 = 0 left after the trade, the income is all the Materials expected at the end.
    int32_t materialsIncome = first->populationTrack()->materialsIncome();

    game.run(Node::create<phase::UpkeepPhaseStateNode>(PlayerColor::First()));
    EXPECT_EQ(game.seatFor(PlayerColor::First())->pending(), 0U);
    // Asked to choose, to trade, then to choose again (the standing pass).
    ASSERT_EQ(game.seatFor(PlayerColor::First())->asked().size(), 3U);
    EXPECT_TRUE(std::dynamic_pointer_cast<ChooseActionRequest>(game.seatFor(PlayerColor::First())->asked()[2]));
    EXPECT_EQ(offered, (std::vector<std::string>{"DiplomacySpeciesAbility", "TradeSpeciesAbility", "ColonizeSpeciesAbility",
                                          "PassSpeciesAbility"}));
    EXPECT_FALSE(first->loser());
    EXPECT_GE(money(PlayerColor::First()), 0);
    EXPECT_EQ(first->resourcesForType(*ResourceType::Materials()), materialsIncome);
    // One entry for the trade and one for the pass.
    EXPECT_EQ(first->actionHistory()->size(), 2);
}

}  // namespace
