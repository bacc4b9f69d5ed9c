// The reputation counts of a hex's battles, the money after upkeep, the
// bankruptcy order and forecast, and where returned cubes go.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/TypedList.h"
#include "quandrel/core/Node.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/rules/RulesTestSupport.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/model/combat/BattleResult.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/reputation/ReputationTileReasonType.h"
#include "tavimore/model/ship/ShipType.h"

using namespace logic_test_support::scenario;
using rules_test_support::RulesGame;
using tavimore::logic::StandardGameRules;
using tavimore::model::combat::BattleResult;
using tavimore::model::reputation::ReputationTileReasonType;
using tavimore::model::ship::ShipType;

namespace {

// Calls StandardGameRules directly on small hand-made situations and compares its answers with
// counted results. The reputation tests feed it a tile reason or a BattleResult filled step by
// step for the first player colour. The upkeep tests share a fixture that starts from a cleared
// board, lays sectors owned by that colour and then tunes the Money stock so that the balance
// lands on a chosen value. That tuning reads the current influence index, so a test sets the index
// before it sets the money. Forecast results are read as a number of sectors to give up, with 0
// for none needed and -1 for no way out.
TEST(ReputationRules, TilesPerReasonAndTheWorthOfATile) {
    using R = ReputationTileReasonType;
    EXPECT_EQ(StandardGameRules::reputationTilesCountPer(R::Battle()), 1);
    EXPECT_EQ(StandardGameRules::reputationTilesCountPer(R::Interceptor()), 1);
    EXPECT_EQ(StandardGameRules::reputationTilesCountPer(R::Starbase()), 1);
    EXPECT_EQ(StandardGameRules::reputationTilesCountPer(R::Cruiser()), 2);
    EXPECT_EQ(StandardGameRules::reputationTilesCountPer(R::Dreadnought()), 3);
    EXPECT_EQ(StandardGameRules::reputationTilesCountPer(R::Ancient()), 1);
    EXPECT_EQ(StandardGameRules::reputationTilesCountPer(R::GCDS()), 3);
    EXPECT_EQ(StandardGameRules::reputationTilesCountPer(nullptr), 0);
    EXPECT_EQ(StandardGameRules::minimalVictoryPointsPerReputationTile(), 1);
    EXPECT_EQ(StandardGameRules::maximalVictoryPointsPerReputationTile(), 4);
}

// The expected value is one tile per battle (none after a withdrawal) plus the tiles for each
// kill, limited to 5. The dreadnought with two cruisers shows the limit: 1 + 3 + 2 + 2 makes 8,
// and 5 is expected.
TEST(ReputationRules, CountsBattlesUnlessWithdrawnPlusKillsCappedAtFive) {
    struct Kill {
        std::shared_ptr<ShipType> type;
        // Selects the species passed for the destroyed ship, which changes its worth: a cruiser
        // gives 2 tiles as a player's ship but 1 as an ancient one, and a starbase gives 1 or 0.
        bool ancient;
    };
    struct Case {
        std::string name;
        int32_t battles;
        bool retreated;
        std::vector<Kill> kills;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"one battle, no kill", 1, false, {}, 1},
        {"two battles on the hex", 2, false, {}, 2},
        {"withdrawn, one cruiser", 1, true, {{ShipType::Cruiser(), false}}, 2},
        {"dreadnought and two cruisers",
         1,
         false,
         {{ShipType::Dreadnought(), false}, {ShipType::Cruiser(), false}, {ShipType::Cruiser(), false}},
         5},
        {"the centre's defence", 1, false, {{ShipType::Dreadnought(), true}}, 4},
        {"ancient interceptors and a cruiser",
         1,
         false,
         {{ShipType::Interceptor(), true}, {ShipType::Interceptor(), true}, {ShipType::Cruiser(), true}},
         4},
        {"an ancient starbase counts nothing", 1, false, {{ShipType::Starbase(), true}}, 1},
        {"player interceptor and starbase",
         1,
         false,
         {{ShipType::Interceptor(), false}, {ShipType::Starbase(), false}},
         3},
        {"took no part", 0, false, {}, 0},
    };
    RulesGame game(2);
    auto rules = quandrel::core::Node::create<StandardGameRules>();
    for (const Case& c : cases) {
        // A fresh result for each case keeps battles and kills from carrying over into the next
        // one.
        auto result = std::make_shared<BattleResult>();
        for (int32_t i = 0; i < c.battles; ++i) result->participateInBattle(PlayerColor::First());
        // Withdrawal drops only the battle tiles; kills still count, so one battle and one cruiser
        // give 0 + 2 = 2.
        if (c.retreated) result->retreatPlayerColor(PlayerColor::First());
        for (const Kill& kill : c.kills) {
            result->destroyShipType(kill.type, kill.ancient ? BattleResult::ANCIENT_SPECIES : std::string("rerudo"),
                                    PlayerColor::First());
        }
        EXPECT_EQ(rules->reputationTilesCountForBattleResult(result, PlayerColor::First(), game.model), c.expected)
            << c.name;
    }
}

class UpkeepRulesTest : public ::testing::Test {
protected:
    using ResourceType = tavimore::model::ResourceType;

    void SetUp() override { clearBoard(*game.model); }
    // The occupied flags run parallel to the planets, first by planet and then by place. They may
    // be shorter, in which case the remaining places keep their initial state, but must not be
    // longer, because each flag is written through an index into the sector's lists.
    std::shared_ptr<HexModel> owned(int32_t index, int32_t number, const std::vector<std::vector<Place>>& planets,
                                    const std::vector<std::vector<bool>>& occupied) {
        auto sector = makeSector(number, allEdges(), false, planets);
        sector->setOwnerColor(PlayerColor::First());
        for (size_t p = 0; p < occupied.size(); ++p) {
            for (size_t i = 0; i < occupied[p].size(); ++i) {
                sector->planets()->at(static_cast<int32_t>(p))->populationPlaces()->at(static_cast<int32_t>(i))
                    ->setIsOccupied(occupied[p][i]);
            }
        }
        return lay(*game.model, index, sector);
    }
    std::shared_ptr<tavimore::model::player::PlayerModel> first() const { return game.player(PlayerColor::First()); }
    // Returns a reference into the live player model, so a setter called through it changes the
    // game that the rules then read.
    tavimore::model::population::PopulationTrack& population() const { return *first()->populationTrack(); }
    tavimore::model::influence::InfluenceTrack& influence() const { return *first()->influenceTrack(); }
    // Sets the stock of Money so that the money after upkeep at the current
    // influence index is exactly the given value.
    void moneyAfterUpkeepBecomes(int32_t value) {
        // Measures the balance with an empty stock, then stores the difference. If that balance is
        // -5 and -1 is wanted, the stock becomes 4. Changing the influence index or the money
        // income afterwards shifts the result, so call this last.
        first()->setResources(0, *ResourceType::Money());
        int32_t base = rules->moneyAfterUpkeepForPlayerModel(first(), influence().influenceIndex(), game.model);
        first()->setResources(value - base, *ResourceType::Money());
    }
    // An influence index above the start index by at least two whose disc
    // costs more than the one below it.
    int32_t indexWhereOneDiscLessPays() const {
        // Starting two above the start index means that giving back one disc still leaves the
        // index above the start, which keeps the elimination rule out of the picture.
        for (int32_t i = influence().influenceStartIndex() + 2; i <= influence().influenceMaxIndex(); ++i) {
            // Costs are signed amounts added to the money, so a dearer disc has the smaller
            // number: -3 at this index against -2 below it would match.
            if (i > 0 && influence().influenceCostForIndex(i) < influence().influenceCostForIndex(i - 1)) return i;
        }
        // Callers must check for -1 before using the result as an index.
        return -1;
    }
    std::vector<int32_t> numbers(const orvik::collection::TypedList<HexModel>& hexes) const {
        std::vector<int32_t> result;
        for (const auto& hex : hexes) result.push_back(hex->sector()->sectorNumber());
        return result;
    }

    RulesGame game{2};
    std::shared_ptr<StandardGameRules> rules = quandrel::core::Node::create<StandardGameRules>();
};

// The index is an argument, not read from the track, which lets the rules ask about a position the
// player has not reached. The cost is added with its sign, and a negative index is accepted too.
TEST_F(UpkeepRulesTest, MoneyAfterUpkeepIsStockPlusMoneyIncomePlusTheDiscsCost) {
    first()->setResources(7, *ResourceType::Money());
    population().setMoneyIncomeIndex(2);
    for (int32_t index : {-2, 0, 3}) {
        EXPECT_EQ(rules->moneyAfterUpkeepForPlayerModel(first(), index, game.model),
                  7 + population().moneyIncomeForIndex(2) + influence().influenceCostForIndex(index))
            << index;
    }
}

// The expected order runs from 102, with no place for money, through 104, whose money place is
// empty, and 103, with a cube on a universal place, to 101, with a cube on a money place.
TEST_F(UpkeepRulesTest, TheBankruptcyOrderTakesSectorsWithoutMoneyFirst) {
    auto a = owned(hexIndex(0, -1), 101, {{money(), science()}}, {{true, false}});
    auto b = owned(hexIndex(1, -1), 102, {{science(), materials()}}, {{true, true}});
    auto c = owned(hexIndex(0, -2), 103, {{universal()}}, {{true}});
    auto d = owned(hexIndex(1, -2), 104, {{money()}}, {{false}});
    auto input = orvik::collection::TypedList<HexModel>::create();
    for (const auto& hex : {a, b, c, d}) input->add(hex);

    auto sorted = rules->sortHexesForBankruptcyWithHexModels(input, game.model);
    EXPECT_EQ(numbers(*sorted), (std::vector<int32_t>{102, 104, 103, 101}));
    // The sort returns a new list and leaves the caller's order as it was.
    EXPECT_EQ(numbers(*input), (std::vector<int32_t>{101, 102, 103, 104}));
    EXPECT_EQ(rules->sortHexesForBankruptcyWithHexModels(nullptr, game.model)->size(), 0);

    auto orbital = owned(hexIndex(2, -2), 105, {{science()}}, {{true}});
    // The orbital is appended as the second planet, hence index 1 below. Its cube moves 105 behind
    // 104, although a sector with only science and materials, such as 102, goes ahead of 104.
    orbital->sector()->planets()->add(std::make_shared<Orbital>());
    orbital->sector()->planets()->at(1)->populationPlaces()->at(0)->setIsOccupied(true);
    auto pair = orvik::collection::TypedList<HexModel>::create();
    pair->add(orbital);
    pair->add(d);
    EXPECT_EQ(numbers(*rules->sortHexesForBankruptcyWithHexModels(pair, game.model)),
              (std::vector<int32_t>{104, 105}));
}

// A balance of exactly 0 counts as able to pay. At -1 with no sector left to give up, the answer
// is -1 and not a count.
TEST_F(UpkeepRulesTest, NoRemovalWhenThePlayerCanPayAndNoneHelpsWithoutSectors) {
    owned(hexIndex(0, -1), 101, {{money()}}, {{true}});
    moneyAfterUpkeepBecomes(0);
    EXPECT_EQ(rules->influencesToRemoveForBankruptcy(first(), game.model), 0);

    clearBoard(*game.model);
    moneyAfterUpkeepBecomes(-1);
    EXPECT_EQ(rules->influencesToRemoveForBankruptcy(first(), game.model), -1);
}

TEST_F(UpkeepRulesTest, GivingUpTheFirstSectorOfTheOrderPaysAndLeavesTheLiveModelAlone) {
    int32_t index = indexWhereOneDiscLessPays();
    ASSERT_GE(index, 0);
    influence().setInfluenceIndex(index);
    auto withMoney = owned(hexIndex(0, -1), 101, {{money()}}, {{true}});
    auto empty = owned(hexIndex(1, -1), 102, {{money()}}, {{false}});
    // Has to follow the change of index, since -1 is meant to hold at that index. One disc less
    // then improves the balance by at least 1, which brings it to 0 or more.
    moneyAfterUpkeepBecomes(-1);
    int32_t moneyIndex = population().moneyIncomeIndex();

    EXPECT_EQ(rules->influencesToRemoveForBankruptcy(first(), game.model), 1);
    // The forecast must work without touching the player: the index, the income, the owner and the
    // cubes are all checked against their state before the call.
    EXPECT_EQ(influence().influenceIndex(), index);
    EXPECT_EQ(population().moneyIncomeIndex(), moneyIndex);
    EXPECT_EQ(empty->sector()->ownerColor(), PlayerColor::First());
    EXPECT_TRUE(withMoney->sector()->isAnyPopulationPlaceOccupied());
}

TEST_F(UpkeepRulesTest, ReachingTheStartIndexEliminatesWhateverTheMoney) {
    int32_t index = indexWhereOneDiscLessPays();
    ASSERT_GE(index, 0);
    // No disc out on actions: the last sector's disc brings the index to its start.
    influence().setInfluenceIndex(index);
    // Moved only after the search, which keeps a distance of two from the start. Giving up the
    // single sector now lands exactly on the start index.
    influence().setInfluenceStartIndex(index - 1);
    owned(hexIndex(0, -1), 101, {{money()}}, {{false}});
    moneyAfterUpkeepBecomes(-1);
    // Shows that the balance would be covered one disc lower, so the -1 below can only come from
    // reaching the start index.
    ASSERT_GE(rules->moneyAfterUpkeepForPlayerModel(first(), index - 1, game.model), 0);
    EXPECT_EQ(rules->influencesToRemoveForBankruptcy(first(), game.model), -1);
}

TEST_F(UpkeepRulesTest, ReturnedCubesGoToTheFirstListedTrackThatCanTakeThem) {
    const auto& places = *tavimore::logic::GameRulesNode::allowedResourcesForPopulationPlaces();
    const auto& orbitals = *tavimore::logic::GameRulesNode::allowedResourcesForOrbitals();
    // The counts are an array indexed by the resource type's own index.
    auto slot = [](const std::shared_ptr<ResourceType>& type) { return static_cast<size_t>(type->index()); };

    // A track at income index n can take n + 1 cubes: here Materials takes 1, Science 4 and Money
    // 2.
    population().setMaterialsIncomeIndex(0);
    population().setScienceIncomeIndex(3);
    population().setMoneyIncomeIndex(1);
    StandardGameRules::ResourceCounts assigned{};
    // The first cube fills Materials, so the second moves on to Science and Money stays untouched.
    rules->assignResourcesWithCount(2, places, assigned, first());
    EXPECT_EQ(assigned[slot(ResourceType::Materials())], 1);
    EXPECT_EQ(assigned[slot(ResourceType::Science())], 1);
    EXPECT_EQ(assigned[slot(ResourceType::Money())], 0);
    // The array accumulates: Science has three more, then Money.
    rules->assignResourcesWithCount(4, orbitals, assigned, first());
    EXPECT_EQ(assigned[slot(ResourceType::Science())], 4);
    EXPECT_EQ(assigned[slot(ResourceType::Money())], 1);
    EXPECT_EQ(assigned[slot(ResourceType::Materials())], 1);

    // At -1 a track takes nothing. The three cubes then find no place, and the call leaves every
    // count at zero.
    population().setMaterialsIncomeIndex(-1);
    population().setScienceIncomeIndex(-1);
    population().setMoneyIncomeIndex(-1);
    StandardGameRules::ResourceCounts none{};
    rules->assignResourcesWithCount(3, places, none, first());
    EXPECT_EQ(none, (StandardGameRules::ResourceCounts{}));
}

}  // namespace
