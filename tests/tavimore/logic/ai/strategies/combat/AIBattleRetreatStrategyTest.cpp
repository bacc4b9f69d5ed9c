// The battle retreat strategy: retreat when obliged, or when the ships at
// stake are worth saving and the simulated plays give at most 0.3.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orvik/object/ObjectUtil.h"
#include "support/StreamTestSupport.h"
#include "tavimore/logic/ai/strategies/AIStrategyFactory.h"
#include "tavimore/logic/ai/strategies/StrategyTestSupport.h"
#include "tavimore/logic/ai/strategies/combat/AIBattleRetreatStrategy.h"
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/ship/Ship.h"

namespace {

using namespace strategy_test_support;
using namespace logic_test_support::scenario;
using logic_test_support::AIScenario;
using tavimore::logic::ai::strategies::AIStrategyFactory;
using tavimore::logic::ai::strategies::combat::AIBattleRetreatStrategy;
using tavimore::logic::request::combat::BattleRetreatRequest;
using tavimore::model::GameModelNode;
using tavimore::model::combat::BattleModel;
using tavimore::model::player::AICharacter;
using tavimore::model::ship::ShipType;

// The ten plays scripted: the attacker wins `attackerWins` of them. Keeps
// what it was handed.
class ScriptedRetreatStrategy : public AIBattleRetreatStrategy {
public:
    using AIBattleRetreatStrategy::AIBattleRetreatStrategy;

    // The script of the simulated battles, set before each question. It counts the attacker's
    // wins, whichever side the asking player is on, so a defender's chance comes from the
    // remainder.
    int32_t attackerWins = 0;
    // Counts the simulations asked for, not the battles in them: one question that goes as far as
    // simulating adds 1, and one settled beforehand adds 0.
    int32_t calls = 0;
    int32_t battlesCount = 0;
    // Holds a shared reference to the model of the simulation, so a test can still compare it with
    // the real one after the strategy has returned.
    std::shared_ptr<GameModelNode> playedOn;

protected:
    // Replaces only the playing of the battles. The result goes back through the two reference
    // parameters, so the inherited code still turns it into a chance and a decision, and that
    // arithmetic is what the tests measure.
    void simulateRetreatAction(int32_t battles, int32_t& wins, int32_t& losses, const AIConfig& config) override {
        ++calls;
        battlesCount = battles;
        playedOn = config.gameModel();
        // The simulation gets a configuration of its own with another model in it, while the rules
        // and the helper have to be the very objects the strategy was built with.
        EXPECT_EQ(config.gameRules(), aiConfig().gameRules());
        EXPECT_EQ(config.aiHelper(), aiConfig().aiHelper());
        wins = attackerWins;
        // Every battle is won or lost, with no draws: 3 wins out of 10 leave 7 losses, which is
        // the number a defending player's chance is built on.
        losses = battles - attackerWins;
    }
};

// Writes the whole model through the stream format and then as JSON text. Two equal texts mean
// that nothing the stream carries has changed, which lets a test show that a question left the
// model alone without listing fields.
std::string modelText(const GameModelNode& model) {
    return stream_test_support::written(runtime::Value(model.selfAs<GameModelNode>())).toJSONString();
}

// First (Duduz) fights Second (Vedeviz) on hex f, Second's sector; First
// owns two neighbours of f to retreat to, fr's before the centre in
// direction order.
struct Retreat : ::testing::Test {
    // The order of these members matters, since C++ initialises them as declared: the strategy
    // takes its configuration from the scenario, `f` is found from the scenario's centre, and
    // `side` is found from `f`.
    AIScenario s;
    ScriptedRetreatStrategy strategy{AICharacter::Medium(), s.config()};
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    const std::shared_ptr<PlayerColor>& second = PlayerColor::Second();
    int32_t f = s.next(0, F());
    int32_t side = s.next(f, BR());
    int32_t cruiserCost = 0;

    // Builds the map shared by all the tests: First owns the centre and `side`, and Second holds
    // `f` with two interceptors. First's own ships are left to each test, because their number and
    // type are what the decision turns on.
    void SetUp() override {
        s.lay(0, {.number = 1}).owner(first);
        s.lay(f, {.number = 102}).owner(second).ships(second, ShipType::Interceptor(), 2);
        s.lay(side, {.number = 103}).owner(first);
        cruiserCost = s.model()->shipDesignForTypeAndPlayerColor(*ShipType::Cruiser(), first)->cost();
        // With a cost of zero no number of cruisers could outweigh an income, and the limits below
        // would mean nothing.
        ASSERT_GT(cruiserCost, 0);
        // The cheapest income: two cruisers are worth saving.
        s.seat(first).incomeIndex(ResourceType::Materials(), 0);
        // Fixes the assumption the other tests lean on: a fleet is worth saving when it costs more
        // than one and a half materials incomes, and two cruisers do so here. If the ship costs or
        // the income track change, this fails first and points at the cause.
        ASSERT_LT(1.5 * materialsIncome(), 2 * cruiserCost);
    }
    int32_t materialsIncome() { return s.player(first)->populationTrack()->materialsIncome(); }
    // Mind the order: this helper takes the attacker first, whereas `initialize` takes the
    // defender first. Each call installs a new battle model on hex `f`, and the tests call it
    // after placing ships, again after every change of fleet.
    void fight(const std::shared_ptr<PlayerColor>& attacker, const std::shared_ptr<PlayerColor>& defender) {
        auto battle = std::make_shared<BattleModel>();
        battle->initialize(defender, attacker, s.hex(f), false);
        s.model()->setBattleModel(battle);
    }
    // Asks on behalf of First about hex `f` and expects exactly one request. The cast yields null
    // for a request of another type, so callers that read the result at once depend on the
    // strategy answering with a battle retreat request.
    std::shared_ptr<BattleRetreatRequest> answer(const std::shared_ptr<ShipType>& type, bool obligatory,
                                                 AIBattleRetreatStrategy& asked) {
        auto requests = asked.requestsWithBattleHexModelIndex(f, type, obligatory, s.player(first));
        EXPECT_EQ(requests->size(), 1);
        return std::dynamic_pointer_cast<BattleRetreatRequest>(requests->at(0));
    }
    std::shared_ptr<BattleRetreatRequest> answer(const std::shared_ptr<ShipType>& type, bool obligatory = false) {
        return answer(type, obligatory, strategy);
    }
    // Builds the request to compare with. A retreat must name `side`, although the centre is also
    // First's and also borders `f`, so the comparison checks the choice between two possible hexes
    // too. Fighting on is marked by the index -1.
    std::shared_ptr<BattleRetreatRequest> expected(const std::shared_ptr<ShipType>& type, bool obligatory,
                                                   bool retreat) {
        auto request = std::make_shared<BattleRetreatRequest>(f, type, first, obligatory);
        request->setIsRetreat(retreat);
        request->setRetreatingHexModelIndex(retreat ? side : -1);
        return request;
    }
};

}  // namespace

// Pins the limit from both sides: 3 wins in 10 give 0.3, which still means retreat, and 4 give
// 0.4, which means fighting on. Turning the comparison into a strict one would break the first
// half.
TEST_F(Retreat, TheAttackerRetreatsAtThreeWinsInTenAndFightsOnAtFour) {
    s.tile(f).ships(first, ShipType::Cruiser(), 2);
    fight(first, second);
    strategy.attackerWins = 3;
    expectRequests(*strategy.requestsWithBattleHexModelIndex(f, ShipType::Cruiser(), false, s.player(first)),
                   {expected(ShipType::Cruiser(), false, true)});
    EXPECT_EQ(strategy.calls, 1);
    EXPECT_EQ(strategy.battlesCount, 10);
    // Played on a battle copy, never on the model itself.
    ASSERT_TRUE(strategy.playedOn);
    EXPECT_NE(strategy.playedOn, s.model());
    // The copy has to carry the battle along, since the simulation plays the fight found in the
    // model it is given.
    EXPECT_TRUE(strategy.playedOn->battleModel());

    strategy.attackerWins = 4;
    expectRequests(*strategy.requestsWithBattleHexModelIndex(f, ShipType::Cruiser(), false, s.player(first)),
                   {expected(ShipType::Cruiser(), false, false)});
}

// First is now the defender, so its chance is the attacker's losses over ten. With 8 attacker wins
// that is 2 / 10 = 0.2, with 7 it is 0.3, and both mean retreat; with 6 it is 0.4 and the ships
// stay.
TEST_F(Retreat, TheDefenderCountsTheAttackersLosses) {
    s.tile(f).owner(first).ships(first, ShipType::Cruiser(), 2);
    fight(second, first);
    strategy.attackerWins = 8;
    auto request = answer(ShipType::Cruiser());
    EXPECT_TRUE(request->isRetreat());
    // The forecast is requested directly here, to check the number behind the decision and also
    // that it describes the right battle: defender, hex and attacking fleet.
    auto forecast = strategy.battleForecastsForRetreat(s.player(first), nullptr);
    EXPECT_DOUBLE_EQ(forecast->winChance(), 0.2);
    EXPECT_EQ(forecast->defenderColor(), first);
    EXPECT_EQ(forecast->battlePlaceHexModel(), s.hex(f));
    EXPECT_EQ(forecast->attackingFleet(), s.model()->battleModel()->attackerFleet());
    strategy.attackerWins = 7;
    EXPECT_TRUE(answer(ShipType::Cruiser())->isRetreat());
    strategy.attackerWins = 6;
    EXPECT_FALSE(answer(ShipType::Cruiser())->isRetreat());
    EXPECT_EQ(answer(ShipType::Cruiser())->retreatingHexModelIndex(), -1);
}

// Sets up everything that would otherwise argue against a simulation or a retreat, a lone
// interceptor in the last round, and shows that the obligation outweighs it all.
TEST_F(Retreat, AnObligatoryRetreatNeedsNoPlayWhateverTheSituation) {
    s.tile(f).ships(first, ShipType::Interceptor(), 1);
    s.lastRound();
    fight(first, second);
    AIBattleRetreatStrategy plain(AICharacter::Hard(), s.config());
    expectRequests(*plain.requestsWithBattleHexModelIndex(f, ShipType::Interceptor(), true, s.player(first)),
                   {expected(ShipType::Interceptor(), true, true)});
    // Ten wins in ten would be a chance of 1.0 and a clear reason to stay. The answer is still a
    // retreat, and the count of zero calls shows that the script was never consulted.
    strategy.attackerWins = 10;
    EXPECT_TRUE(answer(ShipType::Interceptor(), true)->isRetreat());
    EXPECT_EQ(strategy.calls, 0);
}

// Separates the two reasons for skipping the simulation, a fleet too cheap and a last round, by
// changing one of them at a time.
TEST_F(Retreat, NoPlayIsMadeForShipsNotWorthSaving) {
    struct Case {
        std::string situation;
        int32_t interceptors, cruisers;
        // The ship type named in the question, which need not be the only one on the hex: in the
        // second case cruisers are asked about while an interceptor stands beside them.
        std::shared_ptr<ShipType> asked;
        bool lastRound;
        bool played;
    };
    const std::vector<Case> cases{
        {"a lone interceptor", 1, 0, ShipType::Interceptor(), false, false},
        {"an interceptor with company", 1, 2, ShipType::Cruiser(), false, true},
        {"two cruisers in the last round", 0, 2, ShipType::Cruiser(), true, false},
        {"two cruisers", 0, 2, ShipType::Cruiser(), false, true},
    };
    // With no wins any simulated battle ends in a retreat, so a retreat in the answer means that
    // battles were played. That is why `played` can serve as the expected value for both checks in
    // the loop.
    strategy.attackerWins = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        // The scenario is shared by all the cases, so both counts are written each time, zeros
        // included; otherwise ships of an earlier case would stay on the hex and raise the value
        // of the fleet.
        s.tile(f).sector()->setShips(c.interceptors, *first, *ShipType::Interceptor());
        s.tile(f).sector()->setShips(c.cruisers, *first, *ShipType::Cruiser());
        // The round just before the last is used for the ordinary cases, which shows that only the
        // final round itself rules the simulation out.
        s.round(c.lastRound ? s.model()->maximalRound() : s.model()->maximalRound() - 1);
        fight(first, second);
        strategy.calls = 0;
        auto request = answer(c.asked);
        EXPECT_EQ(strategy.calls, c.played ? 1 : 0);
        EXPECT_EQ(request->isRetreat(), c.played);
    }
}

// Checks that the value test is strict: a fleet costing exactly 1.5 incomes is given up to the
// fight, and one more cruiser tips the balance.
TEST_F(Retreat, ShipsCostingExactlyOneAndAHalfIncomesAreNotWorthSaving) {
    // An income index and a cruiser count whose cost is exactly 1.5 incomes.
    const auto& track = *s.player(first)->populationTrack();
    int32_t index = -1;
    int32_t count = 0;
    // Searches the income track instead of fixing numbers, so the test follows changes in costs.
    // The `break` leaves only the inner loop; the condition on `index` is what ends the outer one.
    for (int32_t i = 0; i < track.incomeSizeForResourceType(ResourceType::Materials()) && index < 0; ++i) {
        int32_t income = track.incomeForIndexAndResourceType(i, ResourceType::Materials());
        for (int32_t n = 2; n < 12; ++n) {
            // The equation n * cost = 1.5 * income, doubled to stay in whole numbers. With a cost
            // of 5 and an income of 10, for example, three cruisers match: 2 * 3 * 5 = 30 = 3 *
            // 10.
            if (2 * n * cruiserCost == 3 * income) {
                index = i;
                count = n;
                break;
            }
        }
    }
    ASSERT_GE(index, 0) << "no income is worth a whole number of cruisers";
    s.seat(first).incomeIndex(ResourceType::Materials(), index);
    s.tile(f).ships(first, ShipType::Cruiser(), count);
    fight(first, second);
    EXPECT_FALSE(answer(ShipType::Cruiser())->isRetreat());
    EXPECT_EQ(strategy.calls, 0);
    // This cruiser joins those already there, making `count` + 1, so the fleet now costs more than
    // 1.5 incomes. The script still holds zero wins, hence the retreat as soon as a battle is
    // simulated.
    s.tile(f).ships(first, ShipType::Cruiser(), 1);
    fight(first, second);
    EXPECT_TRUE(answer(ShipType::Cruiser())->isRetreat());
    EXPECT_EQ(strategy.calls, 1);
}

// Uses the real simulator, with matchups so one-sided that the outcome does not hang on the dice:
// a chance of exactly 0.0 first and exactly 1.0 afterwards.
TEST_F(Retreat, TheSimulatorPlaysTheBattleOnCopies) {
    AIBattleRetreatStrategy played(AICharacter::Hard(), s.config());
    // Two cruisers against a wall of dreadnoughts: nothing to win.
    s.tile(f).ships(first, ShipType::Cruiser(), 2).ships(second, ShipType::Dreadnought(), 4);
    fight(first, second);
    // Taken after the battle is installed, so that the later comparison shows only what the
    // forecast and the question did to the model.
    const std::string before = modelText(*s.model());
    EXPECT_DOUBLE_EQ(played.battleForecastsForRetreat(s.player(first), nullptr)->winChance(), 0.0);
    EXPECT_TRUE(answer(ShipType::Cruiser(), false, played)->isRetreat());
    EXPECT_EQ(modelText(*s.model()), before);
    // Against two interceptors alone four dreadnoughts always win.
    s.tile(f).sector()->setShips(0, *second, *ShipType::Dreadnought());
    // First's cruisers go as well, leaving four dreadnoughts against the two interceptors placed
    // in `SetUp`. The new battle below is needed because the fleets have changed.
    s.tile(f).sector()->setShips(0, *first, *ShipType::Cruiser());
    s.tile(f).ships(first, ShipType::Dreadnought(), 4);
    fight(first, second);
    EXPECT_DOUBLE_EQ(played.battleForecastsForRetreat(s.player(first), nullptr)->winChance(), 1.0);
    EXPECT_FALSE(answer(ShipType::Dreadnought(), false, played)->isRetreat());
}

// Shows that the simulation is repeatable: the same state gives the same chance on a second call,
// from another strategy object, and on a model that went through the stream.
TEST_F(Retreat, TheSimulatedAnswerIsTheSameTwiceAndAfterTheStream) {
    // An even fight, so the plays differ from one another.
    s.tile(f).ships(first, ShipType::Cruiser(), 2).ships(second, ShipType::Cruiser(), 1);
    fight(first, second);
    AIBattleRetreatStrategy played(AICharacter::Hard(), s.config());
    double chance = played.battleForecastsForRetreat(s.player(first), nullptr)->winChance();
    // A chance of 0 or 1 would come out the same even if the battles were drawn afresh each time.
    // Only a value strictly between them makes the equalities below say something about
    // repeatability.
    EXPECT_GT(chance, 0.0);
    EXPECT_LT(chance, 1.0);
    EXPECT_DOUBLE_EQ(played.battleForecastsForRetreat(s.player(first), nullptr)->winChance(), chance);
    auto once = played.requestsWithBattleHexModelIndex(f, ShipType::Cruiser(), false, s.player(first));
    auto copy = stream_test_support::roundTripAs<GameModelNode>(runtime::Value(s.model()));
    // The copied model is paired with the same rules and helper, so any difference in the result
    // could come only from the model.
    AIConfig copied(copy, s.config().gameRules(), s.config().aiHelper());
    AIBattleRetreatStrategy worker(AICharacter::Hard(), copied);
    // The player has to be taken from the copy too; a player of the first model would mix two
    // object graphs in one question.
    EXPECT_DOUBLE_EQ(worker.battleForecastsForRetreat(copy->playerModelForColor(first), nullptr)->winChance(), chance);
    expectRequests(*worker.requestsWithBattleHexModelIndex(f, ShipType::Cruiser(), false,
                                                           copy->playerModelForColor(first)),
                   {once->at(0)});
}

// The same promise as above for the scripted strategy, with the model's text compared after each
// question, so a change made by the first cannot hide behind the second.
TEST_F(Retreat, TheSameModelGivesTheSameAnswerHereAndAfterTheStream) {
    s.tile(f).ships(first, ShipType::Cruiser(), 2);
    fight(first, second);
    strategy.attackerWins = 2;
    const std::string before = modelText(*s.model());
    auto once = strategy.requestsWithBattleHexModelIndex(f, ShipType::Cruiser(), false, s.player(first));
    EXPECT_EQ(modelText(*s.model()), before);
    auto twice = strategy.requestsWithBattleHexModelIndex(f, ShipType::Cruiser(), false, s.player(first));
    EXPECT_EQ(modelText(*s.model()), before);
    expectRequests(*twice, {once->at(0)});
    // The model as the background worker receives it: through the stream.
    auto copy = stream_test_support::roundTripAs<GameModelNode>(runtime::Value(s.model()));
    AIConfig copied(copy, s.config().gameRules(), s.config().aiHelper());
    ScriptedRetreatStrategy worker(AICharacter::Medium(), copied);
    worker.attackerWins = 2;
    expectRequests(*worker.requestsWithBattleHexModelIndex(f, ShipType::Cruiser(), false,
                                                           copy->playerModelForColor(first)),
                   {once->at(0)});
}

// Both seats have different species, and the factory is expected to give each of them the common
// strategy.
TEST_F(Retreat, TheFactoryGivesEverySpeciesThisStrategy) {
    AIStrategyFactory factory;
    auto profile = std::make_shared<tavimore::model::player::AIPlayerProfile>("seat", AICharacter::Medium());
    for (const auto& color : {first, second}) {
        auto species = s.player(color)->species();
        auto made = factory.aiBattleRetreatStrategyForSpeciesProfile(species, profile, s.config());
        // Compares the class name known to the object system, which a cast could not replace,
        // since a cast would also accept a derived class.
        EXPECT_EQ(orvik::object::ObjectUtil::getClass(runtime::Value(made)).qualifiedName(),
                  "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.combat::AIBattleRetreatStrategy");
        // The first object is still held while the second is made, so different pointers really
        // mean that each request builds a new strategy.
        EXPECT_NE(made, factory.aiBattleRetreatStrategyForSpeciesProfile(species, profile, s.config()));
        EXPECT_EQ(made->aiCharacter(), AICharacter::Medium());
        EXPECT_EQ(made->aiConfig().gameModel(), s.model());
    }
}
