/*
 * Exercises a board tile and the planets and population places inside it. Ship changes feed both
 * the counts and the arrival history, while adding orbitals also extends the planet list, so many
 * tests change one thing and check its effect on the other. Clones and equality are checked down
 * to the single place, including which parts a copy shares with its source. Tiles are built
 * through the support helpers, and places kept in local variables remain the tile's own objects,
 * so changing them changes the tile.
 */
#include <gtest/gtest.h>

#include "../BoardTestSupport.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/structure/SpaceStructureType.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"

using namespace board_test;
using board::sector::Orbital;
using tavimore::model::PlayerColor;
using ship::ShipType;
using structure::SpaceStructureType;

namespace {

// The ship methods take a colour by reference while setOwnerColor takes the shared pointer, so the
// constant is dereferenced here.
const PlayerColor& first() {
    return *PlayerColor::First();
}
const PlayerColor& second() {
    return *PlayerColor::Second();
}

// Joins the colours in list order, earliest arrival first, such as "First,Second". An empty
// history gives an empty string, which is how the tests below assert that no colour is present.
std::string history(const Sector& s) {
    std::string out;
    for (const auto& color : *s.playerColorsArrivalHistory()) out += (out.empty() ? "" : ",") + Value(color).toString();
    return out;
}

// Wraps the places in one planet, so they are found under planet 0 and further planets start at
// index 1.
std::shared_ptr<Sector> withPlaces(std::initializer_list<Value> places) {
    return sector(301, {Value(planet(places))});
}
}  // namespace

// A new tile faces Forward, has no owner and holds no ships or structures. A planet without places
// still counts as a planet.
TEST(Sector, AfterInitialize) {
    auto s = sector(104, {Value(planet({}))}, {Value(HexDirection::Backward())});
    EXPECT_EQ(s->sectorNumber(), 104);
    EXPECT_EQ(s->direction(), HexDirection::Forward());
    EXPECT_EQ(s->ownerColor(), nullptr);
    EXPECT_FALSE(s->isAnyShips());
    EXPECT_EQ(s->playerColorsArrivalHistory()->size(), 0);
    EXPECT_EQ(s->spaceStructureForType(*SpaceStructureType::Monolith()), 0);
    EXPECT_EQ(s->spaceStructureForType(*SpaceStructureType::Orbital()), 0);
    EXPECT_EQ(s->planets()->size(), 1);
    EXPECT_EQ(s->wormholes()->size(), 1);
}

// The tile builds its own list but puts the caller's planet objects in it. Changes to the list
// stay apart, while changes to a planet are seen from both sides.
TEST(Sector, InitializeKeepsTheGivenObjectsInNewLists) {
    auto planets = list({Value(planet({}))});
    auto s = std::make_shared<Sector>();
    s->initialize(1, 4, true, true, *planets, *list({}));
    EXPECT_NE(s->planets(), planets);
    EXPECT_EQ(s->planets()->at(0).get(), planets->get(0).get());
    // If the tile had kept the caller's list, this would empty the tile as well.
    planets->clear();
    EXPECT_EQ(s->planets()->size(), 1);
}

// Openings are given relative to the tile and queried as seen on the board. Turning from Forward
// to ForwardRight is one step, so the opening at Forward is found at ForwardRight and the one at
// BackwardRight is found at Backward. The old positions must no longer match.
TEST(Sector, WormholesTurnWithTheTile) {
    auto s = sector(1, {}, {Value(HexDirection::Forward()), Value(HexDirection::BackwardRight())});
    EXPECT_TRUE(s->isWormHoleForHexDirection(*HexDirection::Forward()));
    s->setDirection(HexDirection::ForwardRight());
    EXPECT_TRUE(s->isWormHoleForHexDirection(*HexDirection::ForwardRight()));
    EXPECT_TRUE(s->isWormHoleForHexDirection(*HexDirection::Backward()));
    EXPECT_FALSE(s->isWormHoleForHexDirection(*HexDirection::Forward()));
    EXPECT_FALSE(s->isWormHoleForHexDirection(*HexDirection::BackwardRight()));
}

TEST(Sector, ShipCountsNeverGoNegative) {
    auto s = sector(201);
    s->setShips(2, first(), *ShipType::Cruiser());
    // Taking 3 from 2 stops at 0 instead of giving -1, and a colour brought to zero leaves the
    // history.
    s->subtractShips(3, first(), *ShipType::Cruiser());
    EXPECT_EQ(s->shipsPerPlayerAndType(first(), *ShipType::Cruiser()), 0);
    EXPECT_EQ(history(*s), "");
    s->setShips(2, first(), *ShipType::Cruiser());
    // A negative addition is held at zero in the same way: 2 plus -5 gives 0.
    s->addShips(-5, first(), *ShipType::Cruiser());
    EXPECT_EQ(s->shipsPerPlayerAndType(first(), *ShipType::Cruiser()), 0);
    EXPECT_EQ(history(*s), "");
    s->addShips(3, first(), *ShipType::Interceptor());
    EXPECT_EQ(s->shipsPerPlayerAndType(first(), *ShipType::Interceptor()), 3);
}

// A colour joins the end of the history when its first ships arrive, keeps its place while ships
// of some type remain, and is removed when its last ship goes. Coming back later puts it at the
// end again.
TEST(Sector, ArrivalHistory) {
    auto s = sector(201);
    s->setShips(1, first(), *ShipType::Interceptor());
    s->setShips(2, first(), *ShipType::Cruiser());
    s->setShips(0, first(), *ShipType::Interceptor());  // cruisers remain
    EXPECT_EQ(history(*s), "First");
    s->addShips(1, second(), *ShipType::Dreadnought());
    s->addShips(4, first(), *ShipType::Cruiser());  // more ships keep the place
    EXPECT_EQ(history(*s), "First,Second");
    // First has 2 + 4 = 6 cruisers and no interceptors left, so taking 6 removes its last ships
    // and its entry.
    s->subtractShips(6, first(), *ShipType::Cruiser());
    EXPECT_EQ(history(*s), "Second");
    // First was there before Second originally, but after leaving it counts as a new arrival and
    // stands behind.
    s->addShips(1, first(), *ShipType::Interceptor());
    EXPECT_EQ(history(*s), "Second,First");
    // Only the resulting counts matter: adding 0 to a present colour changes nothing.
    s->addShips(0, second(), *ShipType::Cruiser());
    EXPECT_EQ(history(*s), "Second,First");
}

TEST(Sector, ShipQueries) {
    auto s = sector(201);
    s->setShips(3, first(), *ShipType::Interceptor());
    s->setShips(2, second(), *ShipType::Cruiser());
    s->setShips(1, *PlayerColor::Ancient(), *ShipType::Dreadnought());
    // Ships of Ancient count as another player's: 2 cruisers of Second plus 1 dreadnought of
    // Ancient.
    EXPECT_EQ(s->allShipsForOtherPlayers(first()), 3);
    EXPECT_EQ(s->allShipsPerPlayer(first()), 3);
    EXPECT_TRUE(s->isAnyShips());
    auto colours = s->playersColorsWithAnyShips();
    ASSERT_EQ(colours->size(), 3);
    // The colours come in index order and not in order of arrival, so Ancient leads although its
    // ship was placed last.
    EXPECT_EQ(colours->get(0).get(), PlayerColor::Ancient().get());
    EXPECT_EQ(colours->get(1).get(), PlayerColor::First().get());
    EXPECT_EQ(colours->get(2).get(), PlayerColor::Second().get());
    auto counts = list({Value("x")});
    // The counts are appended to the list passed in, and that same list is returned. With "x"
    // already in it, the four ship types fill slots 1 to 4, so the cruisers, type index 1, land in
    // slot 2.
    EXPECT_EQ(s->shipsPerPlayer(second(), counts), counts);
    ASSERT_EQ(counts->size(), 5);
    EXPECT_EQ(counts->get(1).number(), 0);
    EXPECT_EQ(counts->get(2).number(), 2);
    EXPECT_EQ(counts->get(4).number(), 0);
}

// Values are written by index and read by constant, which ties the two overloads together. Cruiser
// is 1 and Starbase 3 among the ships; Monolith is 0 and Orbital 1 among the structures. A change
// in the numbering would also change the keys used in the stream.
TEST(Sector, IndexesNameTheSameCountsAsTheConstants) {
    auto s = sector(201);
    s->setShips(2, first(), 1);
    s->addShips(3, second(), 3);
    s->addSpaceStructure(4, 0);
    s->addSpaceStructure(1, 1);
    EXPECT_EQ(s->shipsPerPlayerAndType(first(), *ShipType::Cruiser()), 2);
    EXPECT_EQ(s->shipsPerPlayerAndType(second(), *ShipType::Starbase()), 3);
    EXPECT_EQ(s->spaceStructureForType(*SpaceStructureType::Monolith()), 4);
    EXPECT_EQ(s->spaceStructureForType(*SpaceStructureType::Orbital()), 1);
    // Here the direction is reversed: the constant changes the count and the index reads it.
    s->subtractShips(2, first(), *ShipType::Cruiser());
    EXPECT_EQ(s->shipsPerPlayerAndType(first(), 1), 0);
    EXPECT_EQ(history(*s), "Second");
}

// Ship types run from 0 to 3 and structure types from 0 to 1, so 4 and 2 are the first values past
// the end. Reads are checked as well as writes.
TEST(Sector, BadShipOrStructureIndexIsARangeError) {
    auto s = sector(201);
    EXPECT_ERROR(s->setShips(1, first(), 4), runtime::error::RangeError, "ship type index out of range: 4");
    EXPECT_ERROR(s->shipsPerPlayerAndType(first(), -1), runtime::error::RangeError, "ship type index out of range: -1");
    EXPECT_ERROR(s->addSpaceStructure(1, 2), runtime::error::RangeError, "space structure type index out of range: 2");
    // An instance that is not one of the constants has no index.
    ShipType strayShipType;
    SpaceStructureType strayStructureType;
    EXPECT_ERROR(s->addShips(1, first(), strayShipType), runtime::error::RangeError,
                 "ship type index out of range: -1");
    EXPECT_ERROR(s->spaceStructureForType(strayStructureType), runtime::error::RangeError,
                 "space structure type index out of range: -1");
    // The refused calls must not leave an arrival behind, so the index has to be rejected before
    // the history gains the colour.
    EXPECT_EQ(history(*s), "");
}

TEST(Sector, SpaceStructures) {
    auto s = withPlaces({Value(place({Value(ResourceType::Money())}))});
    s->addSpaceStructure(2, *SpaceStructureType::Orbital());
    s->addSpaceStructure(1, *SpaceStructureType::Monolith());
    EXPECT_EQ(s->spaceStructureForType(*SpaceStructureType::Orbital()), 2);
    EXPECT_EQ(s->spaceStructureForType(*SpaceStructureType::Monolith()), 1);
    // Only orbitals bring planets with them: 1 original plus 2 orbitals gives 3, and the monolith
    // adds none.
    EXPECT_EQ(s->planets()->size(), 3);
    EXPECT_TRUE((dynamic_cast<const Orbital*>(s->planets()->at(1).get()) != nullptr));
    // Each orbital has one place, which together with the original planet's place makes 3.
    EXPECT_EQ(s->populationPlacesCount(), 3);
    s->planets()->at(2)->populationPlaces()->at(0)->setIsOccupied(true);
    EXPECT_EQ(s->occupiedPopulationPlacesCount(), 1);

    // The copy is taken before the reset so that the last check can show the reset does not reach
    // it.
    auto copy = std::static_pointer_cast<Sector>(s->clone());
    // The reset removes the orbital planets together with their places, so both planets and places
    // fall from 3 to 1 and the occupied place goes with them.
    s->resetSpaceStructures();
    EXPECT_EQ(s->planets()->size(), 1);
    EXPECT_FALSE((dynamic_cast<const Orbital*>(s->planets()->at(0).get()) != nullptr));
    EXPECT_EQ(s->spaceStructureForType(*SpaceStructureType::Orbital()), 0);
    EXPECT_EQ(s->spaceStructureForType(*SpaceStructureType::Monolith()), 0);
    EXPECT_EQ(s->populationPlacesCount(), 1);
    // The orbital count itself is kept, so a reset tile differs from a new one.
    EXPECT_FALSE(s->equals(Value(withPlaces({Value(place({Value(ResourceType::Money())}))}))));
    EXPECT_EQ(copy->spaceStructureForType(*SpaceStructureType::Orbital()), 2);
}

// Three places are occupied in turn: one for money, science and materials, one for money only and
// one for science only. The first query turns false when the universal or the money place is
// occupied, the second only for the money place. Science affects neither.
TEST(Sector, MoneyAndUniversalOccupation) {
    auto universal =
        place({Value(ResourceType::Money()), Value(ResourceType::Science()), Value(ResourceType::Materials())});
    auto money = place({Value(ResourceType::Money())});
    auto science = place({Value(ResourceType::Science())});
    auto s = withPlaces({Value(universal), Value(money), Value(science)});
    EXPECT_TRUE(s->isSectorWithoutMoneyAndWithoutUniversalAndOccupied());
    EXPECT_TRUE(s->isSectorWithoutMoneyAndWithUniversalAndOccupied());
    EXPECT_FALSE(s->isAnyPopulationPlaceOccupied());
    science->setIsOccupied(true);
    EXPECT_TRUE(s->isSectorWithoutMoneyAndWithoutUniversalAndOccupied());
    EXPECT_TRUE(s->isSectorWithoutMoneyAndWithUniversalAndOccupied());
    universal->setIsOccupied(true);
    EXPECT_FALSE(s->isSectorWithoutMoneyAndWithoutUniversalAndOccupied());
    EXPECT_TRUE(s->isSectorWithoutMoneyAndWithUniversalAndOccupied());
    // The universal place is freed first, so that the money place alone accounts for both queries
    // turning false.
    universal->setIsOccupied(false);
    money->setIsOccupied(true);
    EXPECT_FALSE(s->isSectorWithoutMoneyAndWithoutUniversalAndOccupied());
    EXPECT_FALSE(s->isSectorWithoutMoneyAndWithUniversalAndOccupied());
    EXPECT_TRUE(s->isAnyPopulationPlaceOccupied());
}

// The copy shares the wormhole list and each place's list of accepted types, but gets its own
// planets, places and history. Code that altered a shared list in place would therefore change
// source and copy together.
TEST(Sector, CloneIsDeepButSharesWhatNeverChanges) {
    auto s = withPlaces({Value(place({Value(ResourceType::Science())}, true))});
    s->setShips(2, first(), *ShipType::Interceptor());
    s->setOwnerColor(PlayerColor::First());
    s->addSpaceStructure(1, *SpaceStructureType::Orbital());
    s->planets()->at(1)->populationPlaces()->at(0)->setIsOccupied(true);

    auto copy = std::static_pointer_cast<Sector>(s->clone());
    EXPECT_TRUE(copy->equals(Value(s)));
    EXPECT_EQ(copy->wormholes(), s->wormholes());
    EXPECT_NE(copy->planets(), s->planets());
    EXPECT_NE(copy->playerColorsArrivalHistory(), s->playerColorsArrivalHistory());
    EXPECT_EQ(history(*copy), "First");
    // The cloned planet must stay an Orbital and not become a plain Planet with the same places.
    ASSERT_TRUE((dynamic_cast<const Orbital*>(copy->planets()->at(1).get()) != nullptr));
    auto sourcePlace = s->planets()->at(0)->populationPlaces()->at(0);
    auto copiedPlace = copy->planets()->at(0)->populationPlaces()->at(0);
    EXPECT_NE(copiedPlace, sourcePlace);
    EXPECT_EQ(copiedPlace->acceptedResourcesTypes(), sourcePlace->acceptedResourcesTypes());
    EXPECT_TRUE(copiedPlace->isAdvanced());
    EXPECT_TRUE(copy->planets()->at(1)->isAnyPopulationPlaceOccupied());

    // Both changes go to the copy only; the source must show neither the occupied place nor the
    // newly arrived colour.
    copiedPlace->setIsOccupied(true);
    copy->addShips(1, second(), *ShipType::Cruiser());
    EXPECT_FALSE(sourcePlace->isOccupied());
    EXPECT_EQ(s->allShipsPerPlayer(second()), 0);
    EXPECT_EQ(history(*s), "First");
    EXPECT_FALSE(copy->equals(Value(s)));
}

TEST(Sector, Equality) {
    auto a =
        sector(203, {Value(planet({Value(place({Value(ResourceType::Money())}))}))}, {Value(HexDirection::Forward())});
    auto b =
        sector(203, {Value(planet({Value(place({Value(ResourceType::Money())}))}))}, {Value(HexDirection::Forward())});
    EXPECT_TRUE(a->equals(Value(b)));
    b->setShips(1, *PlayerColor::Sixth(), 3);
    EXPECT_FALSE(a->equals(Value(b)));
    // Setting the count back to 0 also takes the colour out of the history, so no trace is left
    // that could make the tiles unequal.
    b->setShips(0, *PlayerColor::Sixth(), 3);
    EXPECT_TRUE(a->equals(Value(b)));
    b->setDirection(HexDirection::Backward());
    EXPECT_FALSE(a->equals(Value(b)));
    // This tile still faces Forward like the first one and differs only in its wormhole, so the
    // opening itself is compared and not just the direction.
    EXPECT_FALSE(a->equals(Value(sector(203, {Value(planet({Value(place({Value(ResourceType::Money())}))}))},
                                        {Value(HexDirection::Backward())}))));
    EXPECT_FALSE(a->equals(Value(nullptr)));
}

// A plain planet compares places alone and accepts an orbital, while an orbital accepts only
// another orbital. The result depends on which side is asked, so swapping the operands can change
// it.
TEST(Planet, OrbitalEqualityIsOneSided) {
    auto plain = planet({Value(place({Value(ResourceType::Science()), Value(ResourceType::Money())}))});
    auto orbital = std::make_shared<Orbital>();
    EXPECT_TRUE(plain->equals(Value(orbital)));
    EXPECT_FALSE(orbital->equals(Value(plain)));
    EXPECT_TRUE(orbital->equals(Value(std::make_shared<Orbital>())));
    // The accepted types are compared in order. An orbital lists Science before Money, so the same
    // two types the other way round are not equal.
    auto moneyFirst = planet({Value(place({Value(ResourceType::Money()), Value(ResourceType::Science())}))});
    EXPECT_FALSE(moneyFirst->equals(Value(orbital)));
}

TEST(Planet, OrbitalPlaceAndCopies) {
    auto orbital = std::make_shared<Orbital>();
    ASSERT_EQ(orbital->populationPlaces()->size(), 1);
    auto p = orbital->populationPlaces()->at(0);
    EXPECT_FALSE(p->isAdvanced());
    EXPECT_FALSE(p->isOccupied());
    EXPECT_TRUE(p->isResourceTypeAccepted(*ResourceType::Science()));
    EXPECT_TRUE(p->isResourceTypeAccepted(*ResourceType::Money()));
    EXPECT_FALSE(p->isResourceTypeAccepted(*ResourceType::Materials()));
    // The place is occupied before cloning, so a clone that merely built a new orbital with its
    // free place would fail the checks that follow.
    p->setIsOccupied(true);
    auto copy = std::static_pointer_cast<Orbital>(orbital->clone());
    EXPECT_TRUE(copy->equals(Value(orbital)));
    EXPECT_TRUE(copy->isAnyPopulationPlaceOccupied());
    EXPECT_EQ(copy->occupiedPopulationPlacesCount(), 1);

    auto plain = std::static_pointer_cast<Planet>(planet({Value(place({Value(ResourceType::Money())}))})->clone());
    // Class descriptors are compared by address, which shows that cloning a plain planet gives
    // exactly a Planet and not a subclass.
    EXPECT_EQ(&plain->getClass(), &Planet::staticClass());
}

// The ordinary initializer copies the list of types, while the one for clones keeps the list it is
// given. That is how a cloned place comes to share its types with the source.
TEST(PopulationPlace, InitializeCopiesInitializeForCloneShares) {
    auto types = orvik::collection::TypedList<ResourceType>::create();
    types->add(ResourceType::Materials());
    PopulationPlace a;
    a.initialize(*types, true);
    EXPECT_NE(a.acceptedResourcesTypes(), types);
    PopulationPlace b;
    b.initializeForClone(types, false);
    EXPECT_EQ(b.acceptedResourcesTypes(), types);
    EXPECT_TRUE(a.isAdvanced());
    // Both places accept the same types, so the advanced flag alone makes them unequal.
    EXPECT_FALSE(a.equals(Value(std::static_pointer_cast<PopulationPlace>(b.clone()))));
    // A place that was never initialized accepts nothing, and asking it is not an error.
    PopulationPlace empty;
    EXPECT_FALSE(empty.isResourceTypeAccepted(*ResourceType::Money()));
}
