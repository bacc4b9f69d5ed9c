// The technology weights: each technology's rule, the three common terms
// and the species' overrides, as one table of (technology, situation) →
// value; then which model each half reads and the errors.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "tavimore/logic/ai/strategies/research/TechnologyWeightsTestSupport.h"

using namespace technology_weights_test_support;

namespace {

// What a case reads: the technology's own rule (the weight less the common
// terms), one common term, their sum, or the whole weight.
enum class Measure { Rule, Discount, VictoryPoints, Trade, Common, Weight };

// One row of the table below: the situation prepares a fresh two-seat game, measure() reads one
// number from it, and that number must match expected.
struct Case {
    const char* what;
    Kind kind;
    // Looked up by name in the game's model, so it has to be a technology the model knows; an
    // unknown name leads to the null reference error checked in the last test.
    std::string technology;
    // Kept as a function because the game it changes does not exist yet when the table is built;
    // the loop creates one per row and then calls this.
    std::function<void(WeightGame&)> situation;
    // Passed on whatever the measure is. Zero is not neutral: it brings a trade term of 1 for the
    // starbase, so a fresh seat's common weight is 1 and not 0.
    int32_t requiredTradeScience;
    Measure measure;
    double expected;
};

// The order matters, because the tests take prefixes of this list. The first three bring the next
// field's points to 1, the first six to 2, and all seven leave nothing to gain. Plasma-missile has
// to stay at index 5, since the look-ahead test gives it separately and then adds indexes 0 to 4
// to reach six.
const std::vector<std::string> kMilitary{"starbase",       "plasma-cannon",  "phase-shield",  "advanced-mining",
                                         "tachyon-source", "plasma-missile", "gluon-computer"};

// The untouched game. Rows that use it for the grid and robotics expect -2, which relies on First
// owning no sector at the start.
std::function<void(WeightGame&)> nothing() {
    return [](WeightGame&) {};
}
std::function<void(WeightGame&)> owning(std::vector<std::string> names) {
    // Captures the names by copy, since the lambda runs long after this function has returned and
    // a reference to the parameter would dangle. An empty list leaves the game as it is.
    return [names](WeightGame& game) {
        for (const auto& name : names) game.own(name);
    };
}
// Rounds count from 0 here, and the table treats 8 as the last one, so inRound(8) stands for the
// last round in the fusion source row.
std::function<void(WeightGame&)> inRound(int32_t round) {
    return [round](WeightGame& game) { game.round(round); };
}
// Both incomes must occur on the seat's population track, or setIncome throws. The round is
// changed only on request, so 6 and 8 give the orbital 5 in the starting round and -2 with
// lastRound set.
std::function<void(WeightGame&)> withIncomes(int32_t materials, int32_t money, bool lastRound = false) {
    return [=](WeightGame& game) {
        game.incomes(materials, money);
        if (lastRound) game.lastRound();
    };
}
// With an income of 6, a stock of 10 gives 2 in round 5 and 15 + 10 = 25 in round 6. In the last
// round a stock of 9 gives 0 while 10 still gives 25, so the two rows sit on either side of the
// cost.
std::function<void(WeightGame&)> monolith(int32_t materialsIncome, int32_t round, int32_t stock) {
    return [=](WeightGame& game) {
        game.incomes(materialsIncome, 0);
        game.round(round);
        game.materials(stock);
    };
}
std::function<void(WeightGame&)> artifacts(int32_t own, int32_t others) {
    return [=](WeightGame& game) {
        game.sectors(own, true);
        // A plain sector of the seat's own is added to show that only artifact sectors count. With
        // own = 2 the seat holds three sectors but two artifacts, and the key is worth 0.
        game.sectors(1, false);
        // Artifacts held by Second must not count either: two of the seat's own and one of the
        // other's make three on the board, yet the expected rule is 0.
        game.sectors(others, true, PlayerColor::Second());
    };
}
// Neutron bombs and the quantum grid owned, the other seat at `otherPoints`.
std::function<void(WeightGame&)> wormholeSeat(int32_t ownPoints, int32_t otherPoints, bool lastRound = true,
                                              std::vector<std::string> extra = {}) {
    return [=](WeightGame& game) {
        game.own("neutron-bombs");
        game.own("quantum-grid");
        // Owning the monolith as an extra turns the expected 1 into 0 although the points and the
        // round still qualify.
        for (const auto& name : extra) game.own(name);
        game.seat().setVictoryPoints(ownPoints);
        // The points decide the order of the two seats. At 0 against 50 the seat is second and the
        // generator is worth 1; at 50 against 0 it is first and gets 0.
        game.seat(PlayerColor::Second()).setVictoryPoints(otherPoints);
        if (lastRound) game.lastRound();
    };
}
std::function<void(WeightGame&)> advanced(const std::shared_ptr<ResourceType>& type, int32_t places,
                                          std::vector<std::string> owned = {}, bool lastRound = false) {
    return [=](WeightGame& game) {
        // Zero places skips the tile altogether, because advancedPlaces would otherwise still lay
        // an owned sector with an empty planet. For the rule itself, two materials places give 5 +
        // 2 × 0.1 = 5.2.
        if (places > 0) game.advancedPlaces(type, places);
        for (const auto& name : owned) game.own(name);
        if (lastRound) game.lastRound();
    };
}
std::function<void(WeightGame&)> sectorOf(const std::shared_ptr<PlayerColor>& owner) {
    // One sector without artifacts, so its owner is what the row varies: First makes the base grid
    // rule 25, Second leaves it at -2. The owner pointer is copied into the lambda, as the call
    // comes later.
    return [owner](WeightGame& game) { game.sectors(1, false, owner); };
}
// The seat (a 3-for-1 trader) with these money and materials stocks and
// money income; no materials income.
std::function<void(WeightGame&)> trading(int32_t money, int32_t moneyIncome, int32_t materials) {
    return [=](WeightGame& game) {
        // Stock and income are separate because both matter. Needing one trade, 6 + 3 money gives
        // -2 and 5 + 3 gives -100. A stock of 2 with an income of 10 also gives -100: the income
        // does not make up for a stock that cannot pay the 3.
        game.money(money, moneyIncome);
        game.materials(materials);
        // Takes materials income out of the picture, so the materials stock stands alone: 9
        // materials with no income give the same -2 as 6 + 3 money.
        setIncome(game.seat(), ResourceType::Materials(), 0);
    };
}
// Wraps another situation so that a row can differ from its neighbour by the earlier trade alone.
// The effect runs in opposite directions: plasma-missile needing 2 goes from -2 to 0, while the
// starbase needing 1 goes from -2 to -100.
std::function<void(WeightGame&)> traded(std::function<void(WeightGame&)> before = nothing()) {
    return [before](WeightGame& game) {
        before(game);
        game.traded();
    };
}

// Expects the situation to have been applied already. The strategy is created here, after it, so
// whatever its constructor reads is the finished game.
double measure(const Case& c, WeightGame& game) {
    auto strategy = strategyOf(c.kind, game.config);
    // The common terms take the technology object and the whole weight takes the name, so both
    // forms are needed and must mean the same technology.
    auto technology = game.model->technologyWithName(c.technology);
    const auto& color = PlayerColor::First();
    int32_t trade = c.requiredTradeScience;
    switch (c.measure) {
        case Measure::Rule:
            // Subtracting the same strategy's common weight cancels it, including a species' own
            // version of it. For the starbase on a fresh seat this is 6 - 1 = 5. It also keeps
            // rows that own military technologies free of the discount and points those add.
            return strategy->weightForResearchTechnologyName(c.technology, trade, color, game.config) -
                   strategy->commonWeightForTechnology(technology, trade, color, game.config);
        case Measure::Discount: return strategy->weightForDiscountForTechnology(technology, trade, color, game.config);
        case Measure::VictoryPoints:
            return strategy->weightForVictoryPointsForTechnology(technology, trade, color, game.config);
        case Measure::Trade: return strategy->weightForUsingTradeForTechnology(technology, trade, color, game.config);
        case Measure::Common: return strategy->commonWeightForTechnology(technology, trade, color, game.config);
        case Measure::Weight: return strategy->weightForResearchTechnologyName(c.technology, trade, color, game.config);
    }
    // Each Measure returns from the switch, so this is reached only by a value outside the enum.
    // Without a default label, compilers can warn when a new Measure has no case.
    return 0;
}

}  // namespace

// The rows do not depend on one another or on their order. Thresholds come as neighbouring rows,
// such as rounds 2 and 3 or incomes 6 and 4, so when a rule changes, the rows on both sides of its
// limit need checking.
TEST(TechnologyWeights, EveryRuleTermAndOverrideGivesItsValue) {
    using K = Kind;
    using M = Measure;
    // The last three values of a row are the required trade, the measure and the expected result.
    // A -2 and a 0 are different outcomes: the orbital is 0 when an income falls short, but -2 in
    // the last round. For the common terms, Rerudo's starbase without trade is 1 + 2 = 3, while
    // plasma-missile needing one trade gets no bonus and stays at -2.
    const std::vector<Case> cases{
        // Fixed rules.
        {"neutron bombs", K::Base, "neutron-bombs", nothing(), 0, M::Rule, 10},
        {"starbase", K::Base, "starbase", nothing(), 0, M::Rule, 5},
        {"phase shield", K::Base, "phase-shield", nothing(), 0, M::Rule, -2},
        {"tachyon source", K::Base, "tachyon-source", nothing(), 0, M::Rule, -2},
        {"plasma missile", K::Base, "plasma-missile", nothing(), 0, M::Rule, 50},
        {"gauss shield", K::Base, "gauss-shield", nothing(), 0, M::Rule, -2},
        {"tachyon drive", K::Base, "tachyon-drive", nothing(), 0, M::Rule, -2},
        {"antimatter cannon", K::Base, "antimatter-cannon", nothing(), 0, M::Rule, -2},
        {"nanorobots", K::Base, "nanorobots", nothing(), 0, M::Rule, -2},
        {"fusion drive", K::Base, "fusion-drive", nothing(), 0, M::Rule, -2},
        // With and without plasma missiles.
        {"plasma cannon, no missiles", K::Base, "plasma-cannon", nothing(), 0, M::Rule, 6},
        {"plasma cannon, missiles", K::Base, "plasma-cannon", owning({"plasma-missile"}), 0, M::Rule, -2},
        {"gluon computer, no missiles", K::Base, "gluon-computer", nothing(), 0, M::Rule, 0},
        {"gluon computer, missiles", K::Base, "gluon-computer", owning({"plasma-missile"}), 0, M::Rule, -2},
        {"improved hull, missiles", K::Base, "improved-hull", owning({"plasma-missile"}), 0, M::Rule, -2},
        {"fusion source, no missiles", K::Base, "fusion-source", nothing(), 0, M::Rule, 2},
        {"fusion source, missiles", K::Base, "fusion-source", owning({"plasma-missile"}), 0, M::Rule, -2},
        {"positron computer, no missiles", K::Base, "positron-computer", nothing(), 0, M::Rule, 5},
        {"positron computer, missiles", K::Base, "positron-computer", owning({"plasma-missile"}), 0, M::Rule, 12},
        // The hull by game stage.
        {"improved hull, round 0", K::Base, "improved-hull", inRound(0), 0, M::Rule, 1000},
        {"improved hull, round 2", K::Base, "improved-hull", inRound(2), 0, M::Rule, 1000},
        {"improved hull, round 3", K::Base, "improved-hull", inRound(3), 0, M::Rule, 5},
        {"improved hull, round 6", K::Base, "improved-hull", inRound(6), 0, M::Rule, 5},
        {"improved hull, round 7", K::Base, "improved-hull", inRound(7), 0, M::Rule, 0},
        // The last round.
        {"fusion source, last round", K::Base, "fusion-source", inRound(8), 0, M::Rule, -2},
        {"orbital, last round", K::Base, "orbital", withIncomes(6, 8, true), 0, M::Rule, -2},
        // The orbital's requirement.
        {"orbital, incomes 6 and 8", K::Base, "orbital", withIncomes(6, 8), 0, M::Rule, 5},
        {"orbital, materials 4", K::Base, "orbital", withIncomes(4, 8), 0, M::Rule, 0},
        {"orbital, money 6", K::Base, "orbital", withIncomes(6, 6), 0, M::Rule, 0},
        {"orbital, incomes 4 and 4", K::Base, "orbital", withIncomes(4, 4), 0, M::Rule, 0},
        // The monolith: needs a materials income of 6; 15 + stock from round 6.
        {"monolith, income 4, round 0", K::Base, "monolith", monolith(4, 0, 10), 0, M::Rule, 0},
        {"monolith, income 4, round 6", K::Base, "monolith", monolith(4, 6, 10), 0, M::Rule, 0},
        {"monolith, income 4, last round", K::Base, "monolith", monolith(4, 8, 10), 0, M::Rule, 0},
        {"monolith, income 6, round 5", K::Base, "monolith", monolith(6, 5, 10), 0, M::Rule, 2},
        {"monolith, income 6, round 6", K::Base, "monolith", monolith(6, 6, 10), 0, M::Rule, 25},
        {"monolith, last round, stock below cost", K::Base, "monolith", monolith(6, 8, 9), 0, M::Rule, 0},
        {"monolith, last round, stock at cost", K::Base, "monolith", monolith(6, 8, 10), 0, M::Rule, 25},
        // The artifact key counts the seat's own artifact sectors.
        {"artifact key, three", K::Base, "artifact-key", artifacts(3, 0), 0, M::Rule, 3},
        {"artifact key, two", K::Base, "artifact-key", artifacts(2, 0), 0, M::Rule, 0},
        {"artifact key, two and another's", K::Base, "artifact-key", artifacts(2, 1), 0, M::Rule, 0},
        // The advanced technologies: 5 + 0.1 per advanced place of their type.
        {"mining, two places", K::Base, "advanced-mining", advanced(ResourceType::Materials(), 2), 0, M::Rule, 5.2},
        {"mining, one place", K::Base, "advanced-mining", advanced(ResourceType::Materials(), 1), 0, M::Rule, 0},
        {"mining, labs owned", K::Base, "advanced-mining",
         advanced(ResourceType::Materials(), 2, {"advanced-labs"}), 0, M::Rule, 5.2},
        {"mining, labs and economy owned", K::Base, "advanced-mining",
         advanced(ResourceType::Materials(), 2, {"advanced-labs", "advanced-economy"}), 0, M::Rule, 0},
        {"mining, last round", K::Base, "advanced-mining", advanced(ResourceType::Materials(), 2, {}, true), 0,
         M::Rule, -2},
        {"economy, one place", K::Base, "advanced-economy", advanced(ResourceType::Money(), 1), 0, M::Rule, 5.1},
        {"economy, no place", K::Base, "advanced-economy", advanced(ResourceType::Money(), 0), 0, M::Rule, 0},
        {"economy, labs and mining owned", K::Base, "advanced-economy",
         advanced(ResourceType::Money(), 1, {"advanced-labs", "advanced-mining"}), 0, M::Rule, 0},
        {"economy, last round", K::Base, "advanced-economy", advanced(ResourceType::Money(), 1, {}, true), 0, M::Rule,
         -2},
        {"labs, three places", K::Base, "advanced-labs", advanced(ResourceType::Science(), 3), 0, M::Rule, 5.3},
        {"labs, one place", K::Base, "advanced-labs", advanced(ResourceType::Science(), 1), 0, M::Rule, 0},
        {"labs, mining and economy owned", K::Base, "advanced-labs",
         advanced(ResourceType::Science(), 3, {"advanced-mining", "advanced-economy"}), 0, M::Rule, 0},
        {"labs, last round", K::Base, "advanced-labs", advanced(ResourceType::Science(), 3, {}, true), 0, M::Rule, -2},
        // The grid and robotics need a sector of the seat's own.
        {"grid, own sector", K::Base, "quantum-grid", sectorOf(PlayerColor::First()), 0, M::Rule, 25},
        {"grid, conquered", K::Base, "quantum-grid", sectorOf(PlayerColor::Second()), 0, M::Rule, -2},
        {"robotics, own sector", K::Base, "advanced-robotics", sectorOf(PlayerColor::First()), 0, M::Rule, 5},
        {"robotics, conquered", K::Base, "advanced-robotics", nothing(), 0, M::Rule, -2},
        // The wormhole generator, two players.
        {"wormhole, second of two", K::Base, "wormhole-generator", wormholeSeat(0, 50), 0, M::Rule, 1},
        {"wormhole, first of two", K::Base, "wormhole-generator", wormholeSeat(50, 0), 0, M::Rule, 0},
        {"wormhole, not last round", K::Base, "wormhole-generator", wormholeSeat(0, 50, false), 0, M::Rule, 0},
        {"wormhole, monolith owned", K::Base, "wormhole-generator", wormholeSeat(0, 50, true, {"monolith"}), 0,
         M::Rule, 0},
        // The discount term: 3 military owned take 3 off the printed cost.
        {"discount, none owned", K::Base, "plasma-missile", nothing(), 0, M::Discount, 0},
        {"discount, three owned", K::Base, "plasma-missile", owning({"starbase", "plasma-cannon", "phase-shield"}), 0,
         M::Discount, 0.3},
        // The victory-point term: twice what the next field adds.
        {"points, none owned", K::Base, "starbase", nothing(), 0, M::VictoryPoints, 0},
        {"points, three owned", K::Base, "starbase", owning({kMilitary.begin(), kMilitary.begin() + 3}), 0,
         M::VictoryPoints, 2},
        {"points, six owned", K::Base, "starbase", owning({kMilitary.begin(), kMilitary.begin() + 6}), 0,
         M::VictoryPoints, 4},
        {"points, track full but one", K::Base, "starbase", owning(kMilitary), 0, M::VictoryPoints, 0},
        // The trade term.
        {"trade, none needed", K::Base, "starbase", nothing(), 0, M::Trade, 1},
        {"trade, hull never", K::Base, "improved-hull", nothing(), 0, M::Trade, 0},
        {"trade, hull needing 3", K::Base, "improved-hull", nothing(), 3, M::Trade, 0},
        {"trade, missiles needing 2", K::Base, "plasma-missile", nothing(), 2, M::Trade, -2},
        {"trade, missiles needing 2, traded", K::Base, "plasma-missile", traded(), 2, M::Trade, 0},
        {"trade, missiles needing 1", K::Base, "plasma-missile", nothing(), 1, M::Trade, -2},
        // Trading from a source the seat holds and earns: only a first small trade.
        {"trade 1 from 6 + 3 money", K::Base, "starbase", trading(6, 3, 0), 1, M::Trade, -2},
        {"trade 1 from 6 + 3 money, traded", K::Base, "starbase", traded(trading(6, 3, 0)), 1, M::Trade, -100},
        {"trade 1 from 5 + 3 money", K::Base, "starbase", trading(5, 3, 0), 1, M::Trade, -100},
        {"trade 1 from 9 materials", K::Base, "starbase", trading(0, 10, 9), 1, M::Trade, -2},
        {"trade 1, no source", K::Base, "starbase", trading(2, 10, 2), 1, M::Trade, -100},
        {"trade 2 from 9 + 6 money", K::Base, "starbase", trading(9, 6, 0), 2, M::Trade, -100},
        {"trade 3 from 12 + 3 money", K::Base, "starbase", trading(12, 3, 0), 3, M::Trade, -100},
        {"monolith trade 2 from 12 + 3", K::Base, "monolith", trading(12, 3, 0), 2, M::Trade, -2},
        {"monolith trade 2 from 9 + 3", K::Base, "monolith", trading(9, 3, 0), 2, M::Trade, -100},
        // All three together.
        {"common, fresh seat", K::Base, "starbase", nothing(), 0, M::Common, 1},
        {"weight, fresh seat", K::Base, "starbase", nothing(), 0, M::Weight, 6},
        // Rerudo: +2 without trade; the orbital with smaller incomes.
        {"Rerudo common, no trade", K::Rerudo, "starbase", nothing(), 0, M::Common, 3},
        {"Rerudo common, trade", K::Rerudo, "plasma-missile", nothing(), 1, M::Common, -2},
        {"Rerudo orbital, 4 and 4", K::Rerudo, "orbital", withIncomes(4, 4), 0, M::Rule, 8},
        {"Rerudo orbital, money 3", K::Rerudo, "orbital", withIncomes(4, 3), 0, M::Rule, 0},
        {"Rerudo orbital, last round", K::Rerudo, "orbital", withIncomes(6, 8, true), 0, M::Rule, -2},
        // Dazero: the orbital as Rerudo, the common terms as the base.
        {"Dazero common, no trade", K::Dazero, "starbase", nothing(), 0, M::Common, 1},
        {"Dazero orbital, 4 and 4", K::Dazero, "orbital", withIncomes(4, 4), 0, M::Rule, 8},
        {"Dazero orbital, money 3", K::Dazero, "orbital", withIncomes(4, 3), 0, M::Rule, 0},
        {"Dazero orbital, last round", K::Dazero, "orbital", withIncomes(4, 4, true), 0, M::Rule, -2},
        // Vedeviz: the grid, robotics and economy weigh more.
        {"Vedeviz grid, own sector", K::Vedeviz, "quantum-grid", sectorOf(PlayerColor::First()), 0, M::Rule, 70},
        {"Vedeviz grid, conquered", K::Vedeviz, "quantum-grid", nothing(), 0, M::Rule, -2},
        {"Vedeviz robotics, own sector", K::Vedeviz, "advanced-robotics", sectorOf(PlayerColor::First()), 0, M::Rule,
         60},
        {"Vedeviz robotics, conquered", K::Vedeviz, "advanced-robotics", nothing(), 0, M::Rule, -2},
        {"Vedeviz economy, two places", K::Vedeviz, "advanced-economy", advanced(ResourceType::Money(), 2), 0,
         M::Rule, 8.2},
        {"Vedeviz economy, no place", K::Vedeviz, "advanced-economy", nothing(), 0, M::Rule, 0},
        {"Vedeviz economy, last round", K::Vedeviz, "advanced-economy", advanced(ResourceType::Money(), 2, {}, true),
         0, M::Rule, -2},
        // Vedeviz: a small trade for the grid and robotics.
        {"Vedeviz grid needing 1", K::Vedeviz, "quantum-grid", nothing(), 1, M::Trade, -2},
        {"Vedeviz grid needing 1, traded", K::Vedeviz, "quantum-grid", traded(), 1, M::Trade, 0},
        {"Vedeviz robotics needing 2", K::Vedeviz, "advanced-robotics", nothing(), 2, M::Trade, -2},
        {"Vedeviz grid needing 0", K::Vedeviz, "quantum-grid", nothing(), 0, M::Trade, 1},
        {"Vedeviz grid needing 3", K::Vedeviz, "quantum-grid", trading(12, 3, 0), 3, M::Trade, -100},
        {"Vedeviz starbase needing 1", K::Vedeviz, "starbase", trading(6, 3, 0), 1, M::Trade, -2},
        {"Vedeviz missiles needing 2", K::Vedeviz, "plasma-missile", nothing(), 2, M::Trade, -2},
        {"Vedeviz hull, fresh seat", K::Vedeviz, "improved-hull", nothing(), 0, M::Rule, 1000},
    };
    for (const auto& c : cases) {
        // A new game for each row, since situations only add technologies, sectors and history and
        // nothing takes them away again.
        WeightGame game;
        // The rows write the last round as a plain 8. If the standard game's length changed, they
        // would test an ordinary round, so this stops the test before any misleading comparison.
        ASSERT_EQ(game.model->maximalRound(), 8);
        // Must come before measure(), which reads the model as it stands at that moment.
        c.situation(game);
        // EXPECT_DOUBLE_EQ allows a few units in the last place, which sums such as 5 + 0.1 per
        // place need after the common weight has been added and taken off again. The row's label
        // is printed because all rows fail at this same line.
        EXPECT_DOUBLE_EQ(measure(c, game), c.expected) << c.what;
    }
}

// With two seats, "second" and "last" cannot be told apart; four seats show that the lower half
// qualifies, not just the last place.
TEST(TechnologyWeights, WormholeGeneratorGoesToTheLastTwoOfFour) {
    // All different, so the order has no ties and each index is a definite place. The seat under
    // test stays First; what changes from one pass to the next is which of these scores it gets.
    const std::vector<int32_t> points{40, 30, 20, 10};
    const std::vector<double> expected{0, 0, 1, 1};
    for (size_t place = 0; place < 4; ++place) {
        WeightGame game(4);
        // Gives the bombs, the grid and the last round along with the seat's score. The 0 for
        // Second is a placeholder that the lines below overwrite.
        wormholeSeat(points[place], 0)(game);
        auto others = points;
        // Removes the seat's own score, leaving three for the other colours. For place 2 the seat
        // has 20 and the others get 40, 30 and 10, so it is third of four and expects 1.
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(place));
        game.seat(PlayerColor::Second()).setVictoryPoints(others[0]);
        game.seat(PlayerColor::Third()).setVictoryPoints(others[1]);
        game.seat(PlayerColor::Fourth()).setVictoryPoints(others[2]);
        auto strategy = strategyOf(Kind::Base, game.config);
        // Calls the generator's rule directly, so there is no common weight to subtract and the
        // results are plain 0 or 1.
        EXPECT_DOUBLE_EQ(strategy->weightForWormholeGenerWithRequiredTradeScience(0, PlayerColor::First()),
                         expected[place])
            << "place " << place + 1;
    }
}

// Two configs are in play: the one the strategy was built with and the one passed to each call.
// The models behind them are made to differ, so each result shows which one was read.
TEST(TechnologyWeights, RulesReadTheOwnModelAndCommonTermsThePassedOne) {
    WeightGame game;
    auto strategy = strategyOf(Kind::Base, game.config);
    // A look-ahead copy in which plasma missiles were researched earlier in the plan.
    auto copy = tavimore::model::GameModelNode::smartPartialCopyForUI(*game.model);
    // Shares the rules and the helper with the original config, so the model is the only
    // difference. Technologies are given to the copy after this line, and the points expected
    // below depend on the config seeing them.
    AIConfig lookAhead(copy, game.config.gameRules(), game.config.aiHelper());
    logic_test_support::scenario::giveTechnology(*copy, PlayerColor::First(), "plasma-missile");
    // Checks that the gift stayed in the copy. If it had reached the original, the next
    // expectation could not tell the two models apart.
    EXPECT_FALSE(game.seat().technologyTrack()->hasTechnologyWithName("plasma-missile"));
    // The own model has no plasma missiles, so the rule gives 5; reading the copy would give 12.
    // The added 1 is the common weight with no trade needed.
    EXPECT_DOUBLE_EQ(strategy->weightForResearchTechnologyName("positron-computer", 0, PlayerColor::First(), lookAhead),
                     5 + 1);
    // Discount and points come from the copy: a sixth military technology there is worth 2 × 2.
    for (size_t i = 0; i < 5; ++i) logic_test_support::scenario::giveTechnology(*copy, PlayerColor::First(), kMilitary[i]);
    EXPECT_DOUBLE_EQ(strategy->weightForVictoryPointsForTechnology(copy->technologyWithName("starbase"), 0,
                                                                   PlayerColor::First(), lookAhead),
                     4);
    // Same strategy, but with the original model's config and technology: nothing military is
    // owned there, so the points are 0. Together with the 4 above, this shows that the term does
    // not use a fixed model.
    EXPECT_DOUBLE_EQ(strategy->weightForVictoryPointsForTechnology(game.model->technologyWithName("starbase"), 0,
                                                                   PlayerColor::First(), game.config),
                     0);
}

TEST(TechnologyWeights, NullsAreTheRuntimesNullReferenceError) {
    WeightGame game;
    auto strategy = strategyOf(Kind::Base, game.config);
    // Both cases expect the same error type and this exact text, so a different error raised
    // earlier would not pass.
    const std::string nullReference = "Error #1009: Cannot access a property or method of a null object reference.";
    // The name matches no technology, while the colour is a seated one, so the missing technology
    // alone causes the error.
    EXPECT_ERROR(strategy->weightForResearchTechnologyName("no-such-technology", 0, PlayerColor::First(), game.config),
                 runtime::error::TypeError, nullReference);
    // The reverse case: a known technology, but a colour that has no seat in a two-player game.
    EXPECT_ERROR(strategy->weightForResearchTechnologyName("plasma-cannon", 0, PlayerColor::Sixth(), game.config),
                 runtime::error::TypeError, nullReference);
}
