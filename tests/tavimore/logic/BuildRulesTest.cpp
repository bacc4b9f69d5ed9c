// The build rules: fleet limits per ship type, prices, the technologies
// that starbases and structures need, the hexes a seat may build on, and
// what a build does to the player and the sector.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/logic/EconomyRulesFixture.h"
#include "orvik/collection/TypedList.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/structure/SpaceStructureType.h"

using economy_rules_fixture::EconomyGame;
using orvik::collection::TypedList;
using tavimore::model::ResourceType;
using tavimore::model::board::HexModel;
using tavimore::model::PlayerColor;
using tavimore::model::research::technology::TechnologyFactory;
using tavimore::model::ship::ShipType;
using tavimore::model::structure::SpaceStructureType;

namespace {

// The message expected when a rule meets a null, such as a ship type that is null or a hex without
// a sector. Tests compare it along with the error class.
const char* const kNullReference = "Error #1009: Cannot access a property or method of a null object reference.";

// One row of the ship table: the state the player is put into, the number of ships asked for, and
// the answer the rules should give.
struct ShipBuildCase {
    const char* what;
    std::shared_ptr<ShipType> type;
    int32_t inPlay;
    int32_t count;
    // Materials as a multiple of the design's price, plus an offset.
    int32_t pricesInStock;
    // Added after the multiplication, so a row can sit exactly at or just below a price without
    // naming it: 3 prices and -1 is one material short for three ships.
    int32_t extraMaterials;
    bool hasStarbaseTechnology;
    bool expected;
};

}  // namespace

TEST(BuildRules, ShipLimitsPricesAndTechnologyPerShipType) {
    // The limit applies to ships in play plus ships asked for. Three cruisers onto one make 4 and
    // pass, three onto two make 5 and fail even with 100 prices in stock. A negative count is
    // refused although it costs nothing, while a count of zero is allowed.
    const std::vector<ShipBuildCase> cases{
        {"eighth interceptor in play", ShipType::Interceptor(), 8, 1, 10, 0, false, false},
        {"seventh interceptor in play", ShipType::Interceptor(), 7, 1, 1, 0, false, true},
        {"three cruisers onto two", ShipType::Cruiser(), 2, 3, 100, 0, false, false},
        {"three cruisers onto one, materials exact", ShipType::Cruiser(), 1, 3, 3, 0, false, true},
        {"three cruisers onto one, one material short", ShipType::Cruiser(), 1, 3, 3, -1, false, false},
        {"second dreadnought", ShipType::Dreadnought(), 1, 1, 1, 0, false, true},
        {"third dreadnought", ShipType::Dreadnought(), 2, 1, 5, 0, false, false},
        {"starbase without the technology", ShipType::Starbase(), 0, 1, 5, 0, false, false},
        {"starbase with the technology", ShipType::Starbase(), 3, 1, 1, 0, true, true},
        {"fifth starbase", ShipType::Starbase(), 4, 1, 5, 0, true, false},
        {"a count below what is in play", ShipType::Interceptor(), 1, -2, 0, 0, false, false},
        {"nothing with nothing in stock", ShipType::Cruiser(), 0, 0, 0, 0, false, true},
    };
    EconomyGame game;
    const auto color = PlayerColor::First();
    auto& player = game.player(color);
    const auto starbase = game.technology(TechnologyFactory::starbaseTechnology());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player.setShips(c.inPlay, *c.type);
        // Read from the player's own design, so the rows hold whatever the design costs.
        int32_t price = game.design(color, c.type)->cost();
        player.setResources(c.pricesInStock * price + c.extraMaterials, *ResourceType::Materials());
        // All rows share one game. Taking the technology away first keeps a starbase row from
        // passing on what an earlier row added.
        player.technologyTrack()->removeTechnology(starbase);
        if (c.hasStarbaseTechnology) player.technologyTrack()->addTechnology(starbase);
        EXPECT_EQ(game.rules->canBuildShips(c.type, c.count, color, game.model), c.expected);
        // Asking must not build: the number of ships in play is the same after the query.
        EXPECT_EQ(player.shipsForType(*c.type), c.inPlay);
    }
}

TEST(BuildRules, LimitsAreTheSameForEverySpecies) {
    EconomyGame game({{PlayerColor::First(), economy_rules_fixture::SpeciesFactory::duduzSpecies()},
                      {PlayerColor::Second(), economy_rules_fixture::SpeciesFactory::zadurSpecies()},
                      {PlayerColor::Third(), economy_rules_fixture::SpeciesFactory::terranDirectorateSpecies()}});
    const std::vector<std::pair<std::shared_ptr<ShipType>, int32_t>> limits{
        {ShipType::Interceptor(), 8},
        {ShipType::Cruiser(), 4},
        {ShipType::Dreadnought(), 2},
        {ShipType::Starbase(), 4}};
    for (const auto& color : {PlayerColor::First(), PlayerColor::Second(), PlayerColor::Third()}) {
        for (const auto& [type, limit] : limits) {
            SCOPED_TRACE(color->toString() + " " + type->toString());
            // Each limit is tried from both ends. For cruisers, 4 at once from none is allowed and
            // 5 is not, and with 4 in play 0 more is allowed and 1 is not.
            game.player(color).setShips(0, *type);
            EXPECT_TRUE(game.rules->checkLimitsForBuildShip(type, limit, color, game.model));
            EXPECT_FALSE(game.rules->checkLimitsForBuildShip(type, limit + 1, color, game.model));
            game.player(color).setShips(limit, *type);
            EXPECT_TRUE(game.rules->checkLimitsForBuildShip(type, 0, color, game.model));
            EXPECT_FALSE(game.rules->checkLimitsForBuildShip(type, 1, color, game.model));
        }
    }
}

TEST(BuildRules, OnlyThePlayersOwnSectorsTakeBuilds) {
    EconomyGame game;
    const auto color = PlayerColor::First();
    // Ample materials and all three technologies leave the hex as the only reason for a refusal
    // below.
    game.setResources(color, 0, 0, 100);
    for (const auto& name : {TechnologyFactory::starbaseTechnology(), TechnologyFactory::orbitalTechnology(),
                             TechnologyFactory::monolithTechnology()}) {
        game.player(color).technologyTrack()->addTechnology(game.technology(name));
    }
    // All five indexes are taken before the first sector is laid. freeHex counts only hexes
    // without a sector, so each tile laid in between would shift the numbers: once own is filled,
    // freeHex(1) would return the hex meant for nobodys.
    const int32_t own = game.freeHex(0);
    const int32_t others = game.freeHex(1);
    const int32_t nobodys = game.freeHex(2);
    const int32_t empty = game.freeHex(3);
    const int32_t ownToo = game.freeHex(4);
    game.laySector(own, color);
    game.laySector(others, PlayerColor::Second());
    game.laySector(nobodys, nullptr);
    game.laySector(ownToo, color);

    for (int32_t hex : {own, ownToo}) {
        for (const auto& type : ShipType::all()) {
            EXPECT_TRUE(game.rules->canBuildShipOnHexIndex(type, hex, color, game.model));
        }
        for (const auto& type : SpaceStructureType::all()) {
            EXPECT_TRUE(game.rules->canBuildSpaceStructure(type, hex, color, game.model));
        }
    }
    // Outside the 15 x 15 grid too.
    for (int32_t hex : {others, nobodys, empty, 80008}) {
        SCOPED_TRACE(hex);
        for (const auto& type : ShipType::all()) {
            EXPECT_FALSE(game.rules->canBuildShipOnHexIndex(type, hex, color, game.model));
        }
        for (const auto& type : SpaceStructureType::all()) {
            EXPECT_FALSE(game.rules->canBuildSpaceStructure(type, hex, color, game.model));
        }
    }

    // Appended after what the caller's list holds, in registration order.
    auto given = TypedList<HexModel>::create();
    auto centre = game.model->boardModel()->hexCenter();
    given->add(centre);
    auto listed = game.rules->hexesToBuildOnByPlayerColor(color, game.model, given);
    // The same list object comes back, not a copy, so a caller can collect hexes over several
    // calls.
    EXPECT_EQ(listed, given);
    ASSERT_EQ(listed->size(), 3);
    EXPECT_EQ(listed->at(0), centre);
    // own comes before ownToo because freeHex numbers the hexes in registration order too, and 0
    // is below 4.
    EXPECT_EQ(listed->at(1)->idx(), own);
    EXPECT_EQ(listed->at(2)->idx(), ownToo);
    // Ships of another colour on an own sector do not matter.
    auto ownSector = game.model->boardModel()->hexModelForIndex(own)->sector();
    ownSector->addShips(2, *PlayerColor::Second(), *ShipType::Cruiser());
    // Without a list to fill, the call starts a new one, so the centre is not in it and only the
    // two own hexes are counted.
    EXPECT_EQ(game.rules->hexesToBuildOnByPlayerColor(color, game.model)->size(), 2);
    EXPECT_TRUE(game.rules->canBuildShipOnHexIndex(ShipType::Cruiser(), own, color, game.model));
}

TEST(BuildRules, ASectorTakesOneOrbitalAndOneMonolith) {
    EconomyGame game;
    const auto color = PlayerColor::First();
    auto& player = game.player(color);
    const int32_t hex = game.freeHex(0);
    auto sector = game.laySector(hex, color);
    const auto orbital = SpaceStructureType::Orbital();
    const auto monolith = SpaceStructureType::Monolith();
    const int32_t orbitalPrice = player.species()->spacesStructureForType(*orbital)->cost();
    const int32_t monolithPrice = player.species()->spacesStructureForType(*monolith)->cost();
    // Fixed here because the steps below stand right at these prices: 4 materials are too few for
    // the orbital and 5 are enough.
    ASSERT_EQ(orbitalPrice, 5);
    ASSERT_EQ(monolithPrice, 10);

    // Neither technology yet, then only the orbital's.
    game.setResources(color, 0, 0, 100);
    // The sector is the player's own and 100 materials are in stock, so the missing technology
    // alone causes both refusals.
    EXPECT_FALSE(game.rules->canBuildSpaceStructure(orbital, hex, color, game.model));
    EXPECT_FALSE(game.rules->canBuildSpaceStructure(monolith, hex, color, game.model));
    player.technologyTrack()->addTechnology(game.technology(TechnologyFactory::orbitalTechnology()));
    EXPECT_TRUE(game.rules->canBuildSpaceStructure(orbital, hex, color, game.model));
    EXPECT_FALSE(game.rules->canBuildSpaceStructure(monolith, hex, color, game.model));
    player.technologyTrack()->addTechnology(game.technology(TechnologyFactory::monolithTechnology()));

    // The price is the species' table's, nothing else.
    game.setResources(color, 0, 0, orbitalPrice - 1);
    EXPECT_FALSE(game.rules->canBuildSpaceStructure(orbital, hex, color, game.model));
    game.setResources(color, 0, 0, orbitalPrice);
    EXPECT_TRUE(game.rules->canBuildSpaceStructure(orbital, hex, color, game.model));

    // An orbital adds a planet to its sector, so the count is taken before the build. The monolith
    // further down adds none.
    const int32_t planets = sector->planets()->size();
    game.rules->buildSpaceStructure(orbital, hex, color, game.model);
    EXPECT_EQ(sector->planets()->size(), planets + 1);
    EXPECT_EQ(sector->spaceStructureForType(*orbital), 1);
    // The stock was exactly one orbital's price, so paying for it leaves nothing.
    EXPECT_EQ(game.resources(color), (std::vector<int32_t>{0, 0, 0}));
    // Filled up again so that the refusals below come from the limit and not from an empty stock.
    game.setResources(color, 0, 0, 100);
    EXPECT_FALSE(game.rules->checkLimitsForStructure(orbital, hex, color, game.model));
    EXPECT_FALSE(game.rules->canBuildSpaceStructure(orbital, hex, color, game.model));
    // The limit is kept per structure type: the orbital already there does not count against a
    // monolith.
    EXPECT_TRUE(game.rules->checkLimitsForStructure(monolith, hex, color, game.model));
    EXPECT_TRUE(game.rules->canBuildSpaceStructure(monolith, hex, color, game.model));

    // And the other way round on a second sector.
    const int32_t second = game.freeHex(0);
    auto other = game.laySector(second, color);
    game.rules->buildSpaceStructure(monolith, second, color, game.model);
    EXPECT_EQ(other->spaceStructureForType(*monolith), 1);
    EXPECT_EQ(other->planets()->size(), 0);
    // Only the monolith is paid for here: 100 - 10 leaves 90.
    EXPECT_EQ(game.resources(color)[2], 100 - monolithPrice);
    EXPECT_FALSE(game.rules->canBuildSpaceStructure(monolith, second, color, game.model));
    EXPECT_TRUE(game.rules->canBuildSpaceStructure(orbital, second, color, game.model));
}

TEST(BuildRules, ASpeciesWithCheaperStructuresPaysItsOwnPrice) {
    EconomyGame game({{PlayerColor::First(), economy_rules_fixture::SpeciesFactory::zidevaradSpecies()},
                      {PlayerColor::Second(), economy_rules_fixture::SpeciesFactory::zadurSpecies()}});
    const auto color = PlayerColor::First();
    auto& player = game.player(color);
    player.technologyTrack()->addTechnology(game.technology(TechnologyFactory::orbitalTechnology()));
    const int32_t hex = game.freeHex(0);
    game.laySector(hex, color);
    // One less than the 5 an orbital costs the default first seat. That the build is allowed and
    // leaves 0 fixes this species' price at exactly 4.
    game.setResources(color, 0, 0, 4);
    EXPECT_TRUE(game.rules->canBuildSpaceStructure(SpaceStructureType::Orbital(), hex, color, game.model));
    game.rules->buildSpaceStructure(SpaceStructureType::Orbital(), hex, color, game.model);
    EXPECT_EQ(game.resources(color)[2], 0);
}

TEST(BuildRules, EveryBuiltShipIsPaidAndPlaced) {
    EconomyGame game;
    const auto color = PlayerColor::First();
    auto& player = game.player(color);
    const int32_t hex = game.freeHex(0);
    auto sector = game.laySector(hex, color);
    // Raises the player's count without placing a ship on the board. After two builds the player
    // therefore has 3 cruisers while the sector holds 2.
    player.setShips(1, *ShipType::Cruiser());
    game.setResources(color, 1, 2, 20);
    const int32_t price = game.design(color, ShipType::Cruiser())->cost();

    game.rules->buildShip(ShipType::Cruiser(), hex, color, game.model);
    game.rules->buildShip(ShipType::Cruiser(), hex, color, game.model);
    EXPECT_EQ(player.shipsForType(*ShipType::Cruiser()), 3);
    // Ships are paid for in materials alone, so money and science stay at 1 and 2.
    EXPECT_EQ(game.resources(color), (std::vector<int32_t>{1, 2, 20 - 2 * price}));
    EXPECT_EQ(sector->shipsPerPlayerAndType(*color, *ShipType::Cruiser()), 2);
    // The arrival history names a colour once, although two of its ships arrived one after the
    // other.
    ASSERT_EQ(sector->playerColorsArrivalHistory()->size(), 1);
    EXPECT_EQ(sector->playerColorsArrivalHistory()->at(0), color);
    // The fourth and last cruiser.
    EXPECT_TRUE(game.rules->canBuildShips(ShipType::Cruiser(), 1, color, game.model));
    // Three are in play and the limit is 4, so one more fits but two would make 5.
    EXPECT_FALSE(game.rules->canBuildShips(ShipType::Cruiser(), 2, color, game.model));

    // A hex without a sector is refused before anything changes.
    const int32_t empty = game.freeHex(0);
    EXPECT_ERROR(game.rules->buildShip(ShipType::Cruiser(), empty, color, game.model), runtime::error::TypeError,
                 kNullReference);
    EXPECT_ERROR(game.rules->buildSpaceStructure(SpaceStructureType::Orbital(), empty, color, game.model),
                 runtime::error::TypeError, kNullReference);
    EXPECT_ERROR(game.rules->checkLimitsForStructure(SpaceStructureType::Orbital(), empty, color, game.model),
                 runtime::error::TypeError, kNullReference);
    // All three calls above failed, and the ships and the stock are as they were. The sector has
    // to be looked up before anything is paid or counted, or a failed build would still cost
    // materials.
    EXPECT_EQ(player.shipsForType(*ShipType::Cruiser()), 3);
    EXPECT_EQ(game.resources(color), (std::vector<int32_t>{1, 2, 20 - 2 * price}));
}

TEST(BuildRules, AColourWithoutASeatIsAnError) {
    EconomyGame game;
    // The default game seats only First and Second. A colour without a seat raises an error that
    // names it instead of answering false.
    EXPECT_ERROR(game.rules->canBuildShips(ShipType::Cruiser(), 1, PlayerColor::Sixth(), game.model),
                 runtime::error::TypeError, "no player of colour Sixth in the game model");
    EXPECT_ERROR(game.rules->canBuildShips(nullptr, 1, PlayerColor::First(), game.model), runtime::error::TypeError,
                 kNullReference);
    // Nobody's sectors are not a null colour's.
    game.laySector(game.freeHex(0), nullptr);
    // A sector nobody owns has a null owner, so simply comparing owners would match it with the
    // null colour. The list has to stay empty.
    EXPECT_EQ(game.rules->hexesToBuildOnByPlayerColor(nullptr, game.model)->size(), 0);
}
