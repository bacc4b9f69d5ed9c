// The helper's population places and returned cubes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"

using namespace logic_test_support::scenario;
using logic_test_support::AIScenario;
using tavimore::logic::ai::helper::AIHelperNode;
using tavimore::model::research::technology::TechnologyFactory;

namespace {

using Types = std::vector<std::shared_ptr<ResourceType>>;

// The helper's methods take a TypedList, so each test passes its types through here. The order is
// kept and an empty vector gives an empty list. Call sites dereference the returned pointer inside
// the call itself, which keeps the temporary list alive until that call returns.
orvik::collection::TypedListPtr<ResourceType> typesOf(const Types& types) {
    auto list = orvik::collection::TypedList<ResourceType>::create();
    for (const auto& type : types) list->add(type);
    return list;
}

class AIHelperPopulationTest : public ::testing::Test {
protected:
    AIScenario s;
    // Bound to the scenario's helper, so s has to stay declared above: members are initialised in
    // declaration order.
    const AIHelperNode& helper = *s.helper();
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
};

}  // namespace

TEST_F(AIHelperPopulationTest, APlaceIsUsableWhenPlainOrWhenAnAcceptedTypesAdvancedTechnologyIsKnown) {
    struct Case {
        std::string what;
        Place place;
        std::vector<std::string> technologies;
        bool usable;
    };
    const std::string labs = TechnologyFactory::advancedLabsTechnology();
    const std::string economy = TechnologyFactory::advancedEconomyTechnology();
    const std::string mining = TechnologyFactory::advancedMiningTechnology();
    // An argument of true makes the place advanced. Knowing some advanced technology is not
    // enough, it has to match a type the place accepts: mining opens materials but not science.
    // The last row accepts two types, and mining alone opens it although labs is not known.
    const std::vector<Case> cases = {
        {"a plain place", money(), {}, true},
        {"advanced science without its technology", science(true), {}, false},
        {"advanced science with mining only", science(true), {mining}, false},
        {"advanced science with labs", science(true), {labs}, true},
        {"advanced money with economy", money(true), {economy}, true},
        {"advanced materials with labs", materials(true), {labs}, false},
        {"advanced materials with mining", materials(true), {mining}, true},
        {"advanced science or materials with mining", {{ResourceType::Science(), ResourceType::Materials()}, true},
         {mining}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scenario for each case, so technologies given in one row cannot make a place
        // usable in the next.
        AIScenario g;
        for (const auto& name : c.technologies) g.seat(first).technology(name);
        EXPECT_EQ(g.helper()->canOccupyAdvancedPopulationPlace(makePlace(c.place), g.player(first)), c.usable);
    }
}

TEST_F(AIHelperPopulationTest, PlacesToOccupyAreTheFreeUsableOnesAndUsablePlacesCountOccupiedOnes) {
    // Planet 0 has a plain money place, which is occupied, and an advanced science place. Planet 1
    // has a plain materials place. Without labs only materials can still be occupied (0 + 1),
    // while the available count takes the occupied money place as well, giving 2.
    auto tile =
        s.lay(0, {.number = 1, .planets = {{money(), science(true)}, {materials()}}}).owner(first).occupy(0, 0);
    const auto& planets = *tile.sector()->planets();
    EXPECT_EQ(helper.populationPlacesToOccupyCountForPlanet(planets.at(0), first, s.config()), 0);
    EXPECT_EQ(helper.populationPlacesToOccupyCountForSector(tile.sector(), first, s.config()), 1);
    EXPECT_EQ(helper.availablePopulationPlacesCountForSector(tile.sector(), s.config()), 2);
    // Labs turns the advanced science place usable, so both sector counts rise by one: 1 to 2 and
    // 2 to 3.
    s.seat(first).technology(TechnologyFactory::advancedLabsTechnology());
    EXPECT_EQ(helper.populationPlacesToOccupyCountForSector(tile.sector(), first, s.config()), 2);
    EXPECT_EQ(helper.availablePopulationPlacesCountForSector(tile.sector(), s.config()), 3);
    // Orbitals are planets too.
    tile.orbitals(1);
    EXPECT_EQ(helper.populationPlacesToOccupyCountForSector(tile.sector(), first, s.config()), 3);

    // Only occupied places: none to occupy, all usable.
    auto full = s.lay(s.next(0, F()), {.number = 102, .planets = {{money(), science()}}}).owner(first);
    // Filling both places separates the two counts: nothing is left to occupy, yet both places
    // still count as available.
    full.occupy(0, 0).occupy(0, 1);
    EXPECT_EQ(helper.populationPlacesToOccupyCountForSector(full.sector(), first, s.config()), 0);
    EXPECT_EQ(helper.availablePopulationPlacesCountForSector(full.sector(), s.config()), 2);
}

TEST_F(AIHelperPopulationTest, SectorsToGiveUpInABankruptcy) {
    struct Case {
        std::string what;
        std::vector<std::vector<Place>> planets;
        bool owned;
        bool strategic;
        bool emergency;
    };
    // The fewer usable places, the sooner a sector is given up: with none it goes at once, with
    // one only in an emergency, with two in neither case. The second row lays two places but
    // counts as one, since nobody knows the technology for its advanced science place.
    const std::vector<Case> cases = {
        {"no place", {}, true, true, true},
        {"one usable place", {{money(), science(true)}}, true, false, true},
        {"two usable places", {{money()}, {science()}}, true, false, false},
        {"an unowned sector", {{money()}, {science()}}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AIScenario g;
        // An empty pointer leaves the sector without an owner. It then passes the emergency check
        // despite its two plain places, but still not the ordinary one.
        auto tile = g.lay(0, {.number = 1, .planets = c.planets}).owner(c.owned ? first : std::shared_ptr<PlayerColor>());
        const AIHelperNode& h = *g.helper();
        EXPECT_EQ(h.isSectorForStrategicBankruptcy(tile.sector(), g.player(first), g.config()), c.strategic);
        EXPECT_EQ(h.isSectorForStrategicBankruptcyInEmergency(tile.sector(), g.player(first), g.config()),
                  c.emergency);
    }
}

TEST_F(AIHelperPopulationTest, ReturnedCubesGoToTheLeastWantedTrackWithRoomAndOrbitalsAvoidMaterials) {
    // Turns the returned map into a vector in the order of ResourceType::all(), with 0 for a type
    // the map lacks, so that an expectation can name all three tracks.
    auto targets = [&](int32_t population, int32_t orbitals) {
        auto map = helper.populationTargetsWithPopulationCount(
            population, orbitals, *typesOf({ResourceType::Money(), ResourceType::Science(), ResourceType::Materials()}),
            s.player(first), s.config());
        std::vector<int32_t> counts;
        for (const auto& type : ResourceType::all()) counts.push_back(map->valueFor(type, 0));
        // Only the types that get cubes are in the map.
        int32_t listed = 0;
        // Reading with a default of 0 would hide a type stored with 0 cubes. Comparing the number
        // of positive counts with the map's size exposes such an entry.
        for (int32_t count : counts) listed += count > 0 ? 1 : 0;
        EXPECT_EQ(map->size(), listed);
        return counts;
    };
    // Counts in the order money, science, materials.
    s.seat(first).incomeIndex(ResourceType::Money(), 3).incomeIndex(ResourceType::Science(), 3);
    s.seat(first).incomeIndex(ResourceType::Materials(), 3);
    // With all indexes equal at 3, both planet cubes go to materials. The same two cubes from
    // orbitals go to science instead.
    EXPECT_EQ(targets(2, 0), (std::vector<int32_t>{0, 0, 2}));
    EXPECT_EQ(targets(0, 2), (std::vector<int32_t>{0, 2, 0}));
    // A track takes cubes while its index less the cubes it got stays at 0 or more.
    s.seat(first).incomeIndex(ResourceType::Materials(), 1);
    // At index 1 materials takes two cubes (1 - 0 = 1, then 1 - 1 = 0). A third would start from
    // -1, so it moves on to science.
    EXPECT_EQ(targets(3, 0), (std::vector<int32_t>{0, 1, 2}));
    s.seat(first).incomeIndex(ResourceType::Money(), 0).incomeIndex(ResourceType::Science(), 0);
    // Money and science at index 0 have room for one cube each, so the third orbital cube does
    // land on materials: orbitals put that track last but do not exclude it. The room is now 1 + 1
    // + 2 = 4, which is why one of the five cubes below finds no track.
    EXPECT_EQ(targets(0, 3), (std::vector<int32_t>{1, 1, 1}));
    // A cube no track takes is dropped.
    EXPECT_EQ(targets(5, 0), (std::vector<int32_t>{1, 1, 2}));
    EXPECT_EQ(targets(0, 0), (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(AIHelperPopulationTest, TheCubeGoesToTheHeaviestAcceptedTypeWithACubeLeftOrToNone) {
    auto best = [&](const Types& accepted) {
        return helper.bestResourceTypeToChooseFromAcceptedResourceType(*typesOf(accepted), first, s.config());
    };
    const Types all = {ResourceType::Money(), ResourceType::Science(), ResourceType::Materials()};
    // The expected type is read from the helper's own sort, so this test does not fix which type
    // weighs most, only that both methods agree on it.
    auto heaviest = helper.sortResourceTypes(*typesOf(all), first, s.config())->at(0);
    EXPECT_EQ(best(all), heaviest);
    EXPECT_EQ(best({ResourceType::Science()}), ResourceType::Science());

    // A full track has no cube left to give, so its type is passed over even when accepted, and
    // the choice falls to the next accepted type. When no other type is accepted the result is
    // null, which a caller has to expect.
    s.seat(first).trackFull(ResourceType::Money());
    EXPECT_EQ(best({ResourceType::Money(), ResourceType::Science()}), ResourceType::Science());
    EXPECT_EQ(best({ResourceType::Money()}), nullptr);
    s.seat(first).trackFull(ResourceType::Science()).trackFull(ResourceType::Materials());
    EXPECT_EQ(best(all), nullptr);
    EXPECT_EQ(best({}), nullptr);
}
