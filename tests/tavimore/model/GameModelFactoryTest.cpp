/*
 * Checks how a game model is built from seats and a random generator. The standard set-up is
 * compared with the same shuffles made by hand: both sides start from one generator state, draw in
 * the same order and must end on the same state. Other tests count the draws, permute the seats
 * and look up each start tile on the board. The tutorial test pins fixed lists instead, together
 * with the draws it still makes. Since a single generator feeds all the shuffles, one extra or
 * missing draw changes everything after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameModelTestSupport.h"
#include "tavimore/model/GameModelFactory.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/board/sector/SectorFactory.h"
#include "tavimore/model/discovery/AncientShipPartDiscovery.h"
#include "tavimore/model/discovery/DiscoveryFactory.h"
#include "tavimore/model/discovery/ResourceDiscovery.h"
#include "tavimore/model/reputation/ReputationFactory.h"
#include "tavimore/model/research/technology/Technology.h"
#include "orvik/object/ObjectUtil.h"

namespace {

using namespace game_model_test_support;
using tavimore::model::GameType;
using tavimore::model::board::HexDirection;
using tavimore::model::board::sector::Sector;
using tavimore::model::research::technology::Technology;
using orvik::collection::ArrayList;
using orvik::random::Random;
using runtime::Value;

// A fixed state, so that the factory's generator and the one used for the hand-made draws start
// out identical.
constexpr double kRawState = 0x2545F491;

Random rawGenerator() {
    Random generator;
    generator.setSeed(kRawState);
    return generator;
}

// The set-up's shuffle written out: i from n down to 2 swaps i - 1 with
// the draw modulo i.
std::vector<Value> shuffled(const ArrayList& list, Random& generator) {
    // Works on a copy, so the catalogue list keeps its order, while the caller's generator moves
    // on.
    std::vector<Value> values;
    for (int32_t i = 0; i < list.size(); ++i) values.push_back(list.get(i));
    // A list of n values takes n - 1 draws. With three values, the first draw modulo 3 picks the
    // partner of index 2 and the second, modulo 2, that of index 1. Empty and single-value lists
    // draw nothing.
    for (size_t i = values.size(); i >= 2; --i) std::swap(values[i - 1], values[generator.nextUnsignedInteger() % i]);
    return values;
}

// Stops at the end of a short list, so too few technologies show up as a failed comparison and not
// as a read past the end.
std::vector<std::string> technologyNames(const orvik::collection::TypedList<Technology>& list, int32_t count) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < count && i < list.size(); ++i) names.push_back(list.at(i)->name());
    return names;
}

// Compares by value and in order, because the two sides come from separately made catalogue lists
// whose objects need not be the same.
bool sameValues(const ArrayList& list, const std::vector<Value>& values) {
    if (list.size() != static_cast<int32_t>(values.size())) return false;
    for (int32_t i = 0; i < list.size(); ++i) {
        if (!orvik::object::ObjectUtil::equals(list.get(i), values[static_cast<size_t>(i)])) return false;
    }
    return true;
}

TEST(GameModelFactory, IsANodeNamedAfterItsClass) {
    auto factory = quandrel::core::Node::create<GameModelFactory>();
    EXPECT_EQ(factory->name(), "GameModelFactory");
}

TEST(GameModelFactory, AStandardSetUpFromARawStateDrawsInTheGivenOrder) {
    Factories factories;
    auto seats = firstSeats(4);
    // The players go in out of colour order on purpose, so the test can tell whether the factory
    // sorts them.
    auto players = factories.playerModels({seats[2], seats[0], seats[3], seats[1]});
    Random generator = rawGenerator();
    auto model = factories.standard(players, generator);

    // The same draws made by hand on fresh catalogue lists.
    Random expected = rawGenerator();
    // The order of these shuffles is part of what is tested: technologies, discoveries, reputation
    // tiles, sectors, then seats. Swapping two of them would hand each a different stretch of the
    // random sequence.
    auto technologies = factories.technologies->technologiesForGameType(GameType::Standard());
    auto deck = shuffled(*technologies, expected);
    auto discoveries = shuffled(
        *tavimore::model::discovery::DiscoveryFactory().discoveries(GameType::Standard(), 0, 6), expected);
    auto reputation =
        shuffled(*tavimore::model::reputation::ReputationFactory().reputationTilesForGameType(GameType::Standard()),
                 expected);
    auto sectors =
        shuffled(*tavimore::model::board::sector::SectorFactory().sectorsForGameType(GameType::Standard()), expected);
    // The sectors are shuffled as one list and split afterwards, so each ring keeps the relative
    // order of the whole shuffle.
    std::vector<int32_t> inner, middle, outer;
    for (const Value& sector : sectors) {
        int32_t number = sector.cast<Sector>()->sectorNumber();
        // Numbers outside these ranges are dropped: the centre, 1, and the start tiles from 221 to
        // 232 match none of the three.
        if (number >= 100 && number <= 199) inner.push_back(number);
        else if (number >= 200 && number <= 211) middle.push_back(number);
        else if (number >= 300) outer.push_back(number);
    }
    // The seats sorted by colour, then shuffled.
    auto sortedColors = ArrayList::create();
    for (const Seat& seat : seats) sortedColors->add(Value(seat.color));
    auto order = shuffled(*sortedColors, expected);

    // Equal states show that the factory made no draw beyond those repeated here.
    EXPECT_EQ(generator.seed(), expected.seed());
    EXPECT_TRUE(sameValues(*model->playerOrder(), order));
    // The first colour of the shuffled order is the one to move first.
    EXPECT_EQ(model->currentPlayerColor(), order[0].cast<PlayerColor>());
    EXPECT_EQ(sectorNumbers(*model->innerSectors()), inner);
    EXPECT_EQ(sectorNumbers(*model->middleSectors()), middle);
    EXPECT_EQ(sectorNumbers(*model->outerSectors()), outer);
    EXPECT_EQ(sectorNumbers(*model->allOuterSectors()), outer);
    EXPECT_EQ(inner.size(), 8u);
    EXPECT_EQ(middle.size(), 11u);
    EXPECT_EQ(outer.size(), 18u);
    std::vector<std::string> deckTop;
    for (size_t i = 0; i < 10; ++i) deckTop.push_back(deck[i].cast<Technology>()->name());
    EXPECT_EQ(technologyNames(*model->technologiesInDeck(), 10), deckTop);
    EXPECT_EQ(model->technologiesInDeck()->size(), 96);
    // This list keeps the catalogue order; it is the deck that is shuffled.
    EXPECT_TRUE(model->technologies()->equals(Value(technologies)));
    EXPECT_TRUE(sameValues(*model->reputationTitles(), reputation));
    EXPECT_TRUE(sameValues(*model->discoveries(), discoveries));
    EXPECT_EQ(model->shipParts()->size(), 17);
    EXPECT_EQ(model->shipPartsFromDiscoveries()->size(), 6);
    // The caller's list is sorted by colour.
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(players->at(i)->color(), seats[i].color);
}

// A list of n takes n - 1 draws. The four catalogue lists of 96, 21, 32 and 50 take 95 + 20 + 31 +
// 49 = 195, and k seats add k - 1, which gives 194 + k: 198 draws for four seats.
TEST(GameModelFactory, AStandardSetUpTakes194PlusKDraws) {
    for (size_t k = 2; k <= 6; ++k) {
        Factories factories;
        Random generator = rawGenerator();
        factories.standard(factories.playerModels(firstSeats(k)), generator);
        Random expected = rawGenerator();
        for (size_t i = 0; i < 194 + k; ++i) expected.nextUnsignedInteger();
        EXPECT_EQ(generator.seed(), expected.seed()) << k << " seats";
    }
}

TEST(GameModelFactory, WithoutPlasmaMissiles) {
    Factories factories;
    // Has to be set before the model is built, since the set-up reads its technologies from this
    // factory.
    factories.technologies->setNoPlasmaMissiles(true);
    Random generator = rawGenerator();
    auto model = factories.standard(factories.playerModels(firstSeats(3)), generator);
    EXPECT_EQ(model->technologies()->size(), 93);
    EXPECT_EQ(model->technologiesInDeck()->size(), 93);
    EXPECT_EQ(model->technologyWithName("plasma-missile"), nullptr);
    Random expected = rawGenerator();
    // Three fewer technologies mean three fewer draws: 92 + 20 + 31 + 49 = 192, plus 2 for three
    // seats, is 194.
    for (int32_t i = 0; i < 191 + 3; ++i) expected.nextUnsignedInteger();
    EXPECT_EQ(generator.seed(), expected.seed());
}

TEST(GameModelFactory, SeatsInAnotherOrderGiveTheSameGame) {
    Factories factories;
    auto seats = firstSeats(5);
    auto a = factories.standard(seats, 4711);
    // The same five seats and seed in another order: sorting by colour before the seat shuffle is
    // what makes the two games equal.
    auto b = factories.standard(std::vector<Seat>{seats[4], seats[1], seats[3], seats[0], seats[2]}, 4711);
    EXPECT_TRUE(a->equals(Value(b)));
    // Another game root with its own factories builds the same game.
    Factories otherRoot;
    EXPECT_TRUE(otherRoot.standard(seats, 4711)->equals(Value(a)));
    // The next seed must give a different game, or the equalities above could come from a model
    // that ignores its seed.
    auto c = factories.standard(seats, 4712);
    EXPECT_FALSE(a->equals(Value(c)));
}

// A hex on the board and the direction its start tile should face, held as a pointer to the
// accessor of that direction.
struct Place {
    int32_t column;
    int32_t row;
    const std::shared_ptr<HexDirection>& (*rotation)();
};

TEST(GameModelFactory, StartTilesForTwoToSixSeats) {
    using D = HexDirection;
    // Positions without a direction, because the same hex is turned differently at different table
    // sizes: forwardRight faces BackwardLeft with four seats and Backward with five.
    const Place forward{0, -2, nullptr}, forwardRight{2, -2, nullptr}, backwardRight{2, 0, nullptr},
        backward{0, 2, nullptr}, backwardLeft{-2, 2, nullptr}, forwardLeft{-2, 0, nullptr};
    // Takes the place by value, so setting the direction leaves the shared position untouched.
    auto at = [](Place place, const std::shared_ptr<HexDirection>& (*rotation)()) {
        place.rotation = rotation;
        return place;
    };
    // Row k - 2 belongs to a game of k seats, and the entries within it follow the seat order.
    const std::vector<std::vector<Place>> table{
        {at(forward, &D::Backward), at(backward, &D::Forward)},
        {at(forward, &D::Backward), at(backwardRight, &D::ForwardLeft), at(backwardLeft, &D::ForwardRight)},
        {at(forwardLeft, &D::ForwardRight), at(forwardRight, &D::BackwardLeft), at(backwardRight, &D::BackwardLeft),
         at(backwardLeft, &D::ForwardRight)},
        {at(forwardLeft, &D::BackwardRight), at(forward, &D::Backward), at(forwardRight, &D::Backward),
         at(backwardRight, &D::ForwardRight), at(backwardLeft, &D::ForwardRight)},
        {at(forwardLeft, &D::BackwardRight), at(forward, &D::Backward), at(forwardRight, &D::BackwardLeft),
         at(backwardRight, &D::ForwardLeft), at(backward, &D::Forward), at(backwardLeft, &D::ForwardRight)}};
    for (size_t k = 2; k <= 6; ++k) {
        Factories factories;
        auto model = factories.standard(firstSeats(k), 99);
        const auto& board = *model->boardModel();
        // One start tile per seat, plus the centre.
        ASSERT_EQ(board.sectors()->size(), static_cast<int32_t>(k + 1));
        EXPECT_EQ(board.sectors()->at(0)->sectorNumber(), 1);
        EXPECT_EQ(board.hexCenter()->sector()->sectorNumber(), 1);
        for (size_t seat = 0; seat < k; ++seat) {
            // Seats are taken from playerModels, which is in colour order, and not from
            // playerOrder, which is shuffled and would not line up with the table.
            auto player = model->playerModels()->at(static_cast<int32_t>(seat));
            const Place& place = table[k - 2][seat];
            // The lookup takes the row first while Place stores the column first: forwardRight {2,
            // -2} is column 2, row -2.
            auto cell = board.hexModelForRowAndColumn(place.row, place.column);
            ASSERT_NE(cell, nullptr);
            ASSERT_NE(cell->sector(), nullptr) << k << " seats, seat " << seat;
            // The tile must be one of the start sectors of the species in this seat, not just any
            // start tile.
            EXPECT_TRUE(player->species()->startSectors()->contains(Value(cell->sector()->sectorNumber())));
            EXPECT_EQ(cell->sector()->direction(), place.rotation()) << k << " seats, seat " << seat;
            // The board lists the start tiles in seat order after the centre.
            EXPECT_EQ(board.sectors()->at(static_cast<int32_t>(seat + 1)), cell->sector());
        }
        // No start tile is left in the model's lists.
        for (const auto* list : {&model->innerSectors(), &model->middleSectors(), &model->outerSectors()}) {
            // The range takes in the start tiles of species that are not playing too, so unused
            // ones may not turn up in the draw piles either.
            for (int32_t number : sectorNumbers(**list)) EXPECT_TRUE(number < 221 || number > 232) << number;
        }
    }
}

TEST(GameModelFactory, TheTutorial) {
    Factories factories;
    // The seats are out of table order here as well, but the tutorial must keep them as given,
    // neither sorted nor shuffled.
    auto seats = std::vector<Seat>{fullTable()[2], fullTable()[0], fullTable()[1]};
    Random generator(1234);
    auto model = factories.tutorial(seats, generator);

    ASSERT_EQ(model->playerOrder()->size(), 3);
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(model->playerOrder()->at(i), seats[i].color);

    auto inner = sectorNumbers(*model->innerSectors());
    // All eight inner sectors have a fixed place, whatever the seed.
    EXPECT_EQ(inner, (std::vector<int32_t>{105, 108, 101, 104, 107, 102, 106, 103}));
    auto middle = sectorNumbers(*model->middleSectors());
    ASSERT_EQ(middle.size(), 11u);
    // Just the first eight of the eleven middle sectors are fixed; the other three may come in any
    // order, so they are only looked for.
    EXPECT_EQ(std::vector<int32_t>(middle.begin(), middle.begin() + 8),
              (std::vector<int32_t>{210, 201, 211, 207, 202, 205, 203, 209}));
    std::vector<int32_t> rest(middle.begin() + 8, middle.end());
    for (int32_t number : {204, 206, 208}) EXPECT_NE(std::find(rest.begin(), rest.end(), number), rest.end());
    auto outer = sectorNumbers(*model->outerSectors());
    // Of the eighteen outer sectors the first six are fixed, and the order of the rest is left
    // unchecked.
    EXPECT_EQ(std::vector<int32_t>(outer.begin(), outer.begin() + 6),
              (std::vector<int32_t>{307, 304, 303, 318, 310, 309}));
    EXPECT_EQ(outer.size(), 18u);

    // Names listed twice stand for two separate tiles. The deck still holds 96, so the fixed tiles
    // are moved to the top and not added.
    EXPECT_EQ(technologyNames(*model->technologiesInDeck(), 21),
              (std::vector<std::string>{"advanced-mining", "advanced-labs", "advanced-economy", "advanced-economy",
                                        "fusion-source", "fusion-source", "orbital", "starbase", "gauss-shield",
                                        "gauss-shield", "fusion-drive", "positron-computer", "plasma-missile",
                                        "monolith", "monolith", "improved-hull", "improved-hull", "neutron-bombs",
                                        "advanced-robotics", "nanorobots", "plasma-cannon"}));
    EXPECT_EQ(model->technologiesInDeck()->size(), 96);

    ASSERT_EQ(model->discoveries()->size(), 21);
    auto materials = std::dynamic_pointer_cast<tavimore::model::discovery::ResourceDiscovery>(model->discoveries()->at(0));
    ASSERT_NE(materials, nullptr);
    EXPECT_EQ(materials->resourceType(), tavimore::model::ResourceType::Materials());
    auto ionTurret =
        std::dynamic_pointer_cast<tavimore::model::discovery::AncientShipPartDiscovery>(model->discoveries()->at(1));
    ASSERT_NE(ionTurret, nullptr);
    // The discovery holds an index into the model's own list of discovered parts, so the part has
    // to be looked up there.
    EXPECT_EQ(model->shipPartsFromDiscoveries()->at(ionTurret->shipPartFromDiscoveryIdx())->name(), "ion-turret");

    // Only the four catalogue shuffles draw.
    Random expected(1234);
    // That makes 195 draws and none for the seats, where a standard game of three would take 197.
    // The fixed order is laid over the shuffled lists without drawing again.
    for (int32_t i = 0; i < 95 + 20 + 31 + 49; ++i) expected.nextUnsignedInteger();
    EXPECT_EQ(generator.seed(), expected.seed());
}

}  // namespace
