/*
 * Checks the tiles the factory builds: their numbers and order, totals over the whole set, sample
 * rows in full, the state they start in, and that no two calls share objects. The standard and
 * supernova sets are separate lists, and a test that wants both joins them itself. Small helpers
 * fetch a tile by number and turn its wormholes and planets into short strings, keeping list
 * order, so that a row can be compared as text. Each test builds its own set, so the changes made
 * in the last one reach no other.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../BoardTestSupport.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/board/sector/SectorFactory.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/structure/SpaceStructureType.h"

using namespace board_test;
using board::sector::Orbital;
using board::sector::SectorFactory;
using tavimore::model::PlayerColor;
using ship::ShipType;
using structure::SpaceStructureType;

namespace {
TypedListPtr<Sector> standard() {
    return SectorFactory().sectorsForGameType(GameType::Standard());
}

// Searches by number because numbers have gaps and do not match list positions: 201 is at index 9.
// The result is null when no tile matches, so a caller must use a number that is in the list or
// check first.
std::shared_ptr<Sector> tile(const orvik::collection::TypedList<Sector>& tiles, int32_t number) {
    for (const auto& s : tiles) {
        if (s->sectorNumber() == number) return s;
    }
    return nullptr;
}

std::string wormholes(const Sector& s) {
    // Indexed by direction->index(), so the names must stay in the order of HexDirection, starting
    // at Forward with 0.
    static const char* names[] = {"F", "FR", "BR", "B", "BL", "FL"};
    std::string out;
    for (const auto& direction : *s.wormholes()) out += std::string(out.empty() ? "" : " ") + names[direction->index()];
    return out;
}

// "[Sci+ Sci] [Mat]": each planet's places, "+" for advanced.
std::string planets(const Sector& s) {
    std::string out;
    for (const auto& p : *s.planets()) {
        out += out.empty() ? "[" : " [";
        bool firstPlace = true;
        for (const auto& place : *p->populationPlaces()) {
            // A place that accepts three types prints as "Uni"; any other prints the first three
            // letters of its first type, such as "Sci" or "Mat".
            std::string name = place->acceptedResourcesTypes()->size() == 3
                                   ? "Uni"
                                   : place->acceptedResourcesTypes()->get(0).toString().substr(0, 3);
            out += (firstPlace ? "" : " ") + name + (place->isAdvanced() ? "+" : "");
            firstPlace = false;
        }
        out += "]";
    }
    return out.empty() ? "none" : out;
}
}  // namespace

// The ranges give 1 + 8 + 11 + 12 + 18 = 50 tiles. Order matters as well as content, since the
// board stream tests pick tiles by index.
TEST(SectorFactory, StandardNumbersInOrder) {
    auto tiles = standard();
    std::vector<int32_t> expected{1};
    for (int32_t n = 101; n <= 108; ++n) expected.push_back(n);
    for (int32_t n = 201; n <= 211; ++n) expected.push_back(n);
    for (int32_t n = 221; n <= 232; ++n) expected.push_back(n);
    for (int32_t n = 301; n <= 318; ++n) expected.push_back(n);
    std::vector<int32_t> numbers;
    for (const auto& s : *tiles) numbers.push_back(s->sectorNumber());
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(tiles->size(), 50);

    auto supernova = SectorFactory().sectorsForGameType(GameType::Supernova());
    ASSERT_EQ(supernova->size(), 2);
    EXPECT_EQ(supernova->at(0)->sectorNumber(), 391);
    EXPECT_EQ(supernova->at(1)->sectorNumber(), 392);
    // No game type gives a null list, not an empty one, so a caller has to check before looping.
    EXPECT_EQ(SectorFactory().sectorsForGameType(nullptr), nullptr);
    EXPECT_EQ(SectorFactory::GDCSSectorNumber(), 1);
}

// Totals catch a slip in a tile that has no row of its own in PrintedRows. They also tie together:
// 129 places on 102 planets with one or two each means 27 planets have two.
TEST(SectorFactory, StandardTotals) {
    int planetCount = 0, places = 0, universal = 0, withAncients = 0, interceptors = 0, dreadnoughts = 0, artifacts = 0,
        discoveries = 0;
    // The list needs a name: before C++23, looping over *standard() directly would free the list
    // before the first pass.
    auto tiles = standard();
    for (const auto& s : *tiles) {
        planetCount += s->planets()->size();
        places += s->populationPlacesCount();
        for (const auto& p : *s->planets()) {
            auto planetPlaces = p->populationPlaces();
            ASSERT_GE(planetPlaces->size(), 1);
            ASSERT_LE(planetPlaces->size(), 2);
            for (const auto& place : *planetPlaces) {
                // All places on one planet accept the same types.
                EXPECT_TRUE(place->acceptedResourcesTypes()->equals(Value(planetPlaces->at(0)->acceptedResourcesTypes())));
                // Counts places, not planets, so "[Uni Uni]" on tile 1 adds 2 to the total of 10.
                if (place->acceptedResourcesTypes()->size() == 3) ++universal;
            }
        }
        int32_t ancients = s->allShipsPerPlayer(*PlayerColor::Ancient());
        if (ancients > 0) {
            ++withAncients;
            // The rule runs one way only. All 12 tiles with Ancient ships are discovery tiles, but
            // 21 tiles are, so 9 have the mark and no Ancients.
            EXPECT_TRUE(s->isDiscovery()) << s->sectorNumber();
        }
        interceptors += s->shipsPerPlayerAndType(*PlayerColor::Ancient(), *ShipType::Interceptor());
        dreadnoughts += s->shipsPerPlayerAndType(*PlayerColor::Ancient(), *ShipType::Dreadnought());
        EXPECT_EQ(s->allShipsForOtherPlayers(*PlayerColor::Ancient()), 0);
        // A bool adds as 0 or 1, so this counts the tiles that have the mark.
        artifacts += s->isArtifact();
        discoveries += s->isDiscovery();
    }
    EXPECT_EQ(planetCount, 102);
    EXPECT_EQ(places, 129);
    EXPECT_EQ(universal, 10);
    EXPECT_EQ(withAncients, 12);
    EXPECT_EQ(interceptors, 14);
    EXPECT_EQ(dreadnoughts, 1);
    EXPECT_EQ(artifacts, 20);
    EXPECT_EQ(discoveries, 21);
}

// Strings keep the stored order, and the order is part of the check: tile 1 lists the advanced
// Science place first, tile 205 the plain Money place first.
TEST(SectorFactory, PrintedRows) {
    auto tiles = standard();
    struct Row {
        int32_t number, victoryPoints;
        bool artifact, discovery;
        const char* wormholes;
        const char* planets;
    };
    const Row rows[] = {
        {1, 4, true, true, "F FR BR B BL FL", "[Sci+ Sci] [Mat+ Mat] [Uni Uni]"},
        {102, 3, true, false, "F BR B FL", "[Sci Sci+]"},
        {105, 3, true, true, "F FR B BL BR", "[Mon] [Sci] [Mat+]"},
        {205, 1, false, false, "BR B BL", "[Mon Mon+] [Sci+]"},
        {211, 2, true, true, "F FR BL B", "[Mon] [Mat+] [Uni]"},
        {232, 3, true, false, "F FR B BL", "[Mat Mat+] [Mon+] [Sci]"},
        {304, 1, false, false, "B F", "[Mon+] [Mat]"},
        {318, 1, false, false, "BR B", "[Mat+] [Uni]"},
    };
    for (const Row& row : rows) {
        auto s = tile(*tiles, row.number);
        ASSERT_NE(s, nullptr) << row.number;
        EXPECT_EQ(s->victoryPoints(), row.victoryPoints) << row.number;
        EXPECT_EQ(s->isArtifact(), row.artifact) << row.number;
        EXPECT_EQ(s->isDiscovery(), row.discovery) << row.number;
        EXPECT_EQ(wormholes(*s), row.wormholes) << row.number;
        EXPECT_EQ(planets(*s), row.planets) << row.number;
    }
    auto supernova = SectorFactory().sectorsForGameType(GameType::Supernova());
    EXPECT_EQ(wormholes(*supernova->at(1)), "F FL B");
    EXPECT_EQ(planets(*supernova->at(1)), "[Sci+] [Mon+] [Mat+] [Uni Uni]");
    EXPECT_EQ(supernova->at(1)->victoryPoints(), 0);
}

TEST(SectorFactory, UniversalPlacesListTheResourcesInOrder) {
    // Planet 2, place 1 is the last place of "[Sci+ Sci] [Mat+ Mat] [Uni Uni]". The types are
    // compared by address, so the list must hold the shared ResourceType instances and not copies.
    auto types = tile(*standard(), 1)
                     ->planets()
                     ->getAs<Planet>(2)
                     ->populationPlaces()
                     ->getAs<PopulationPlace>(1)
                     ->acceptedResourcesTypes();
    ASSERT_EQ(types->size(), 3);
    EXPECT_EQ(types->get(0).get(), ResourceType::Money().get());
    EXPECT_EQ(types->get(1).get(), ResourceType::Science().get());
    EXPECT_EQ(types->get(2).get(), ResourceType::Materials().get());
}

// Pins the stored order, so that sorting the wormholes would fail. Tile 105 reads F FR B BL BR,
// indexes 0 1 3 4 2, and drops at the end. Only the standard set is covered; supernova tile 392,
// with F FL B, is out of order too.
TEST(SectorFactory, OnlyTheWormholesOfThreeTilesAreOutOfDirectionOrder) {
    std::vector<int32_t> outOfOrder;
    auto tiles = standard();
    for (const auto& s : *tiles) {
        for (int32_t i = 1; i < s->wormholes()->size(); ++i) {
            // One step down is enough to list the tile, and the break keeps it from being listed
            // twice. Tiles with fewer than two wormholes never get here.
            if (s->wormholes()->at(i)->index() < s->wormholes()->at(i - 1)->index()) {
                outOfOrder.push_back(s->sectorNumber());
                break;
            }
        }
    }
    EXPECT_EQ(outOfOrder, (std::vector<int32_t>{105, 211, 304}));
}

// A planet list may be empty, so code that reads the first planet of a tile must check the size.
// The place count is then 0.
TEST(SectorFactory, TilesWithoutPlanets) {
    std::vector<int32_t> empty;
    auto tiles = standard();
    for (const auto& s : *tiles) {
        if (s->planets()->size() == 0) {
            empty.push_back(s->sectorNumber());
            EXPECT_EQ(s->populationPlacesCount(), 0);
        }
    }
    EXPECT_EQ(empty, (std::vector<int32_t>{207, 208, 315, 316}));
}

// Ships present at the start count as an arrival, once per colour: the two Interceptors on tile
// 104 leave one history entry, and tile 102, with no ships, has none.
TEST(SectorFactory, StartState) {
    auto tiles = standard();
    auto t104 = tile(*tiles, 104);
    EXPECT_EQ(t104->shipsPerPlayerAndType(*PlayerColor::Ancient(), *ShipType::Interceptor()), 2);
    ASSERT_EQ(t104->playerColorsArrivalHistory()->size(), 1);
    EXPECT_EQ(t104->playerColorsArrivalHistory()->at(0).get(), PlayerColor::Ancient().get());
    auto t102 = tile(*tiles, 102);
    EXPECT_FALSE(t102->isAnyShips());
    EXPECT_EQ(t102->playerColorsArrivalHistory()->size(), 0);
    EXPECT_EQ(tile(*tiles, 1)->shipsPerPlayerAndType(*PlayerColor::Ancient(), *ShipType::Dreadnought()), 1);

    // Joins both sets, 52 tiles, so the supernova tiles are held to the same starting state.
    auto all = standard();
    all->addAll(*SectorFactory().sectorsForGameType(GameType::Supernova()));
    for (const auto& s : *all) {
        EXPECT_EQ(s->ownerColor(), nullptr) << s->sectorNumber();
        EXPECT_EQ(s->direction(), HexDirection::Forward()) << s->sectorNumber();
        EXPECT_EQ(s->spaceStructureForType(*SpaceStructureType::Monolith()), 0);
        EXPECT_EQ(s->spaceStructureForType(*SpaceStructureType::Orbital()), 0);
        // A built orbital sits in the planet list, so that list has to be searched for the class
        // as well as asking for the structure count.
        EXPECT_EQ(s->planets()->indexOfClass(&Orbital::staticClass()), -1);
        EXPECT_EQ(s->playerColorsArrivalHistory()->size(), s->isAnyShips() ? 1 : 0);
    }
}

// Equal sets must still be separate objects, or occupying a place in one game would show up in
// another. Both sets stay alive throughout, so an address seen twice means a shared object and not
// memory used again. Directions, colours and resource types are left out because they are shared
// instances.
TEST(SectorFactory, EveryCallBuildsNewObjects) {
    auto a = standard();
    auto b = standard();
    EXPECT_TRUE(a->equals(Value(b)));
    std::set<const void*> seen;
    auto note = [&seen](const Value& v) { EXPECT_TRUE(seen.insert(v.get()).second) << "shared object"; };
    for (const auto& tiles : {a, b}) {
        for (const auto& s : *tiles) {
            note(Value(s));
            note(Value(s->planets()));
            note(Value(s->wormholes()));
            note(Value(s->playerColorsArrivalHistory()));
            for (const auto& p : *s->planets()) {
                note(Value(p));
                note(Value(p->populationPlaces()));
                for (const auto& place : *p->populationPlaces()) {
                    note(Value(place));
                    note(Value(place->acceptedResourcesTypes()));
                }
            }
        }
    }
    // Changes a place, deep inside a tile, and a tile's ships in the first set. The second must
    // keep its free place on 221 and its 2 Ancient ships on 301.
    tile(*a, 221)->planets()->at(0)->populationPlaces()->at(0)->setIsOccupied(true);
    tile(*a, 301)->setShips(0, *PlayerColor::Ancient(), *ShipType::Interceptor());
    EXPECT_FALSE(a->equals(Value(b)));
    EXPECT_FALSE(tile(*b, 221)->isAnyPopulationPlaceOccupied());
    EXPECT_EQ(tile(*b, 301)->allShipsPerPlayer(*PlayerColor::Ancient()), 2);
}
