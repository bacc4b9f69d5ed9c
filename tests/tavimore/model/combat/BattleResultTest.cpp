/*
 * Covers the record of what happened in battles, kept per colour: ships destroyed, battles joined,
 * retreats and reputation tiles. Each recording call adds to or replaces one part, and the queries
 * read the parts back separately, with zero, false or null where a colour has nothing. Clearing
 * returns the record to a state equal to a new one. The two small value classes at the end are
 * checked for their unset state and for what their constructors store.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tavimore/model/combat/BattleForecast.h"
#include "tavimore/model/combat/BattleParticipate.h"
#include "tavimore/model/combat/BattleResult.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/reputation/ReputationTile.h"
#include "tavimore/model/ship/ShipType.h"
#include "orvik/collection/ArrayList.h"

using namespace tavimore::model;
using combat::BattleForecast;
using combat::BattleParticipate;
using combat::BattleResult;
using orvik::collection::ArrayList;
using tavimore::model::PlayerColor;
using reputation::ReputationTile;
using runtime::Value;
using ship::ShipType;

namespace {

// Makes one new tile per number. As each call creates new objects, the tests can tell kept tiles
// from equal ones by identity.
std::shared_ptr<ArrayList> tiles(std::initializer_list<int32_t> points) {
    auto list = ArrayList::create();
    for (int32_t p : points) list->add(Value(std::make_shared<ReputationTile>(p)));
    return list;
}

// A null list and an empty one both give an empty vector, so the tests that need to tell them
// apart compare the pointer directly.
std::vector<std::string> names(const std::shared_ptr<ArrayList>& list) {
    std::vector<std::string> result;
    if (list) {
        for (const Value& v : *list) result.push_back(v.string());
    }
    return result;
}

// Asserts that nothing at all is recorded for the colour.
void expectNothingFor(const BattleResult& result, const std::shared_ptr<PlayerColor>& color) {
    // Every ship type is tried, and the type's name is attached so that a failure says which one
    // had a record.
    for (const auto& type : ShipType::all()) {
        EXPECT_EQ(result.destroyedShipType(type, color), 0) << type->toString();
        EXPECT_EQ(result.destroyedAncientShipType(type, color), 0) << type->toString();
        // Where nothing was destroyed the species list is null and not empty, so callers have to
        // check it before looping.
        EXPECT_EQ(result.destroyedSpeciesForShipType(type, color), nullptr) << type->toString();
    }
    EXPECT_EQ(result.participatedInBattleWithPlayerColor(color), 0);
    EXPECT_FALSE(result.isRetreatedPlayerColor(color));
    EXPECT_EQ(result.reputationTiles(color), nullptr);
}

}  // namespace

// The count rises with every ship, but a species enters the list once per ship type: two "rerudo"
// and one "dazero" give a count of 3 and two names in order of first appearance. The cruiser has
// its own count and list.
TEST(BattleResult, DestroyedShipsCountPerTypeWithEachSpeciesOnce) {
    BattleResult result;
    const auto& red = PlayerColor::Second();
    result.destroyShipType(ShipType::Interceptor(), "rerudo", red);
    result.destroyShipType(ShipType::Interceptor(), "rerudo", red);
    result.destroyShipType(ShipType::Interceptor(), "dazero", red);
    result.destroyShipType(ShipType::Cruiser(), "dazero", red);
    EXPECT_EQ(result.destroyedShipType(ShipType::Interceptor(), red), 3);
    EXPECT_EQ(result.destroyedShipType(ShipType::Cruiser(), red), 1);
    EXPECT_EQ(result.destroyedShipType(ShipType::Dreadnought(), red), 0);
    EXPECT_EQ(names(result.destroyedSpeciesForShipType(ShipType::Interceptor(), red)),
              (std::vector<std::string>{"rerudo", "dazero"}));
    EXPECT_EQ(names(result.destroyedSpeciesForShipType(ShipType::Cruiser(), red)),
              (std::vector<std::string>{"dazero"}));
    EXPECT_EQ(result.destroyedSpeciesForShipType(ShipType::Starbase(), red), nullptr);
    // All calls named one colour, so any record found under another would mean the colours are
    // mixed up.
    expectNothingFor(result, PlayerColor::First());
}

TEST(BattleResult, AncientShipsCountApartButShareTheSpeciesList) {
    BattleResult result;
    const auto& blue = PlayerColor::Third();
    result.destroyShipType(ShipType::Interceptor(), "zadur", blue);
    // The special species name sends the ship to the ancient count and leaves the ordinary one
    // alone, so one interceptor is counted on each side. Both names still go into the same list
    // for that type.
    result.destroyShipType(ShipType::Interceptor(), BattleResult::ANCIENT_SPECIES, blue);
    result.destroyShipType(ShipType::Dreadnought(), BattleResult::ANCIENT_SPECIES, blue);
    EXPECT_EQ(result.destroyedShipType(ShipType::Interceptor(), blue), 1);
    EXPECT_EQ(result.destroyedAncientShipType(ShipType::Interceptor(), blue), 1);
    // Only an ancient dreadnought was destroyed, so the ordinary count is 0 although the species
    // list is not null.
    EXPECT_EQ(result.destroyedShipType(ShipType::Dreadnought(), blue), 0);
    EXPECT_EQ(result.destroyedAncientShipType(ShipType::Dreadnought(), blue), 1);
    EXPECT_EQ(names(result.destroyedSpeciesForShipType(ShipType::Interceptor(), blue)),
              (std::vector<std::string>{"zadur", "ancient"}));
    EXPECT_EQ(names(result.destroyedSpeciesForShipType(ShipType::Dreadnought(), blue)),
              (std::vector<std::string>{"ancient"}));
}

// A colour new to the record goes to the front, while joining again only raises its count. First
// joins, then Fourth, then First again: the counts are 2 and 1, and Fourth stays ahead.
TEST(BattleResult, TheLatestNewcomerIsListedFirst) {
    BattleResult result;
    result.participateInBattle(PlayerColor::First());
    result.participateInBattle(PlayerColor::Fourth());
    result.participateInBattle(PlayerColor::First());
    EXPECT_EQ(result.participatedInBattleWithPlayerColor(PlayerColor::First()), 2);
    EXPECT_EQ(result.participatedInBattleWithPlayerColor(PlayerColor::Fourth()), 1);
    auto players = result.participatedPlayers();
    ASSERT_EQ(players->size(), 2);
    EXPECT_EQ(players->at(0), PlayerColor::Fourth());
    EXPECT_EQ(players->at(1), PlayerColor::First());
    players->clear();  // a new list each time
    EXPECT_EQ(result.participatedPlayers()->size(), 2);
}

TEST(BattleResult, AWithdrawnColourIsRecordedOnce) {
    BattleResult result;
    result.retreatPlayerColor(PlayerColor::Sixth());
    result.retreatPlayerColor(PlayerColor::Sixth());
    EXPECT_TRUE(result.isRetreatedPlayerColor(PlayerColor::Sixth()));
    EXPECT_FALSE(result.isRetreatedPlayerColor(PlayerColor::Fifth()));
    // Equality with a record that holds a single retreat shows that the second call left no
    // duplicate, which the yes-or-no query could not reveal.
    auto once = std::make_shared<BattleResult>();
    once->retreatPlayerColor(PlayerColor::Sixth());
    EXPECT_TRUE(result.equals(Value(once)));
}

// Storing copies the list but not its tiles, and a second call for the same colour replaces the
// first list instead of extending it.
TEST(BattleResult, ReputationTilesAreAStoredCopyThatALaterListReplaces) {
    BattleResult result;
    auto first = tiles({1, 2});
    auto second = tiles({4});
    result.addReputationTiles(*first, PlayerColor::First());
    result.addReputationTiles(*second, PlayerColor::First());
    // This tile is added after the list was stored. A size of 1 below proves both that the copy is
    // separate and that the two earlier tiles are gone; otherwise it would be 2 or more.
    second->add(Value(std::make_shared<ReputationTile>(3)));
    auto stored = result.reputationTiles(PlayerColor::First());
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->size(), 1);
    EXPECT_EQ(stored->get(0).object(), second->get(0).object());  // the tiles themselves are kept
}

// Each kind of record is filled for one colour before clearing, including an ancient ship, since
// that has a count of its own.
TEST(BattleResult, ClearForgetsEverything) {
    BattleResult result;
    const auto& color = PlayerColor::Fifth();
    result.participateInBattle(color);
    result.destroyShipType(ShipType::Cruiser(), "vedeviz", color);
    result.destroyShipType(ShipType::Cruiser(), BattleResult::ANCIENT_SPECIES, color);
    result.retreatPlayerColor(color);
    result.addReputationTiles(*tiles({2}), color);
    // This makes sure the record really differs from an empty one, as the equality after clearing
    // would otherwise prove little.
    EXPECT_FALSE(result.equals(Value(std::make_shared<BattleResult>())));
    result.clear();
    expectNothingFor(result, color);
    EXPECT_EQ(result.participatedPlayers()->size(), 0);
    EXPECT_TRUE(result.equals(Value(std::make_shared<BattleResult>())));
}

// Both records get the same two entries in opposite order and must end up equal.
TEST(BattleResult, EqualityIgnoresTheOrderOfColours) {
    BattleResult a;
    auto b = std::make_shared<BattleResult>();
    a.destroyShipType(ShipType::Cruiser(), "duduz", PlayerColor::First());
    a.destroyShipType(ShipType::Cruiser(), "zadur", PlayerColor::Second());
    b->destroyShipType(ShipType::Cruiser(), "zadur", PlayerColor::Second());
    // At this point the second record has only the entry for Second, so a colour missing on one
    // side counts as a difference.
    EXPECT_FALSE(a.equals(Value(b)));
    b->destroyShipType(ShipType::Cruiser(), "duduz", PlayerColor::First());
    EXPECT_TRUE(a.equals(Value(b)));
    b->participateInBattle(PlayerColor::First());
    EXPECT_FALSE(a.equals(Value(b)));
    // An object of an unrelated class is unequal, even one as small as an unset participation
    // entry.
    EXPECT_FALSE(a.equals(Value(std::make_shared<BattleParticipate>())));
}

// An unset entry has no colour and a count of -1, which keeps it apart from a colour with zero
// battles. Two entries are equal only if both colour and count match.
TEST(BattleParticipate, ComparesColourAndCount) {
    BattleParticipate unset;
    EXPECT_EQ(unset.playerColor(), nullptr);
    EXPECT_EQ(unset.battlesCount(), -1);
    BattleParticipate entry(PlayerColor::Third(), 2);
    EXPECT_TRUE(entry.equals(Value(std::make_shared<BattleParticipate>(PlayerColor::Third(), 2))));
    EXPECT_FALSE(entry.equals(Value(std::make_shared<BattleParticipate>(PlayerColor::Third(), 1))));
    EXPECT_FALSE(entry.equals(Value(std::make_shared<BattleParticipate>(PlayerColor::Fourth(), 2))));
}

TEST(BattleForecast, HoldsWhatItWasGiven) {
    BattleForecast unset;
    EXPECT_EQ(unset.attackingFleet(), nullptr);
    EXPECT_EQ(unset.defenderColor(), nullptr);
    EXPECT_EQ(unset.battlePlaceHexModel(), nullptr);
    // The chance is -1 until one is given, outside the range of a probability, so it cannot be
    // mistaken for a chance of 0.
    EXPECT_EQ(unset.winChance(), -1);
    auto fleet = std::make_shared<combat::Fleet>();
    // The hex may be null here. 0.75 has an exact binary form, so the plain equality check on it
    // below is reliable.
    BattleForecast forecast(fleet, PlayerColor::Second(), nullptr, 0.75);
    EXPECT_EQ(forecast.attackingFleet(), fleet);
    EXPECT_EQ(forecast.defenderColor(), PlayerColor::Second());
    EXPECT_EQ(forecast.winChance(), 0.75);
}
