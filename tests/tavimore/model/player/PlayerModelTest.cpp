/*
 * Checks the player model in memory: empty when new, then in the start state that initialize
 * derives from a species, then under the changes and look-ups made during play. The start state is
 * table driven: startRows holds the expected numbers, and one test initialises a fresh model for
 * each row and compares every part of it. The other tests begin with a bare model and prepare just
 * the collection they need. The getters hand out the model's live lists, set and map, so the tests
 * fill these directly and the next look-up sees the change.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/HumanPlayerProfile.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/RemotePlayerProfile.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/SpeciesTestSupport.h"
#include "tavimore/model/speciesability/ActionSpeciesAbility.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/DiplomacySpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using namespace tavimore::model;
using namespace tavimore::model::player;
using namespace tavimore::model::speciesability;
using namespace tavimore::model::speciesability::coreability;
using orvik::collection::ArrayList;
using orvik::collection::HashOrderedMultiSet;
using runtime::Value;
using species_test_support::makeSpeciesFactory;
using species_test_support::playerProfile;
using species_test_support::standardPart;

namespace {

// Expected start state for one species. The two arrays are indexed by the index() of the resource
// type and ship type, so their numbers must stand in the order of those enumerations; money, for
// example, is resources[0].
struct StartRow {
    std::string fullName;
    std::array<int32_t, 3> resources;
    std::array<int32_t, 4> fleet;
    int32_t colonyShips;
    int32_t influenceIndex;
    int32_t reputationSlots;
    std::vector<std::string> technologies;  // in the track's Nano, Grid, Military order
};

// Builds 12 rows: six species with numbers of their own and six terran factions that share one
// set. An influenceIndex of -1 is the usual start here; vedeviz is the exception with 1.
std::vector<StartRow> startRows() {
    std::vector<StartRow> rows = {
        {"duduz", {2, 4, 3}, {1, 0, 0, 0}, 3, -1, 4, {}},
        {"vedeviz", {26, 2, 4}, {1, 0, 0, 0}, 3, 1, 4, {"fusion-drive", "gauss-shield", "plasma-cannon"}},
        {"rerudo", {2, 5, 2}, {1, 0, 0, 0}, 3, -1, 4, {"advanced-labs"}},
        {"zidevarad", {3, 3, 3}, {1, 0, 0, 0}, 3, -1, 4, {"positron-computer"}},
        {"zadur", {3, 3, 5}, {0, 1, 0, 0}, 3, -1, 5, {"gauss-shield", "neutron-bombs"}},
        {"dazero", {4, 4, 4}, {1, 0, 0, 0}, 4, -1, 4, {"starbase"}},
    };
    for (const char* name : {"terran_directorate", "terran_federation", "terran_union", "terran_republic",
                             "terran_conglomerate", "terran_alliance"}) {
        rows.push_back({name, {2, 3, 3}, {1, 0, 0, 0}, 3, -1, 5, {"starbase"}});
    }
    return rows;
}

// Keeps the order of the list, so comparing the result with a row checks the order of the
// technologies as well as their names.
std::vector<std::string> names(const orvik::collection::TypedList<research::technology::Technology>& technologies) {
    std::vector<std::string> result;
    for (const auto& technology : technologies) result.push_back(technology->name());
    return result;
}

}  // namespace

// Shows what can be used before initialize. Counts read as 0 and the two action lists exist, but
// the profile, species, tracks, ambassadors, asked colours, user data and ship parts are null, so
// code that reaches for them must test first.
TEST(PlayerModel, ANewModelIsEmpty) {
    PlayerModel model;
    for (const auto& type : ResourceType::all()) {
        EXPECT_EQ(model.resourcesForType(*type), 0);
        EXPECT_EQ(model.graveyardsResourcesForType(*type), 0);
    }
    for (const auto& type : ship::ShipType::all()) EXPECT_EQ(model.shipsForType(*type), 0);
    EXPECT_EQ(model.actionHistory()->size(), 0);
    EXPECT_EQ(model.availableActions()->size(), 0);
    EXPECT_EQ(model.color(), nullptr);
    EXPECT_EQ(model.profile(), nullptr);
    EXPECT_EQ(model.species(), nullptr);
    EXPECT_EQ(model.reputationTrack(), nullptr);
    EXPECT_EQ(model.technologyTrack(), nullptr);
    EXPECT_EQ(model.ambassadors(), nullptr);
    EXPECT_EQ(model.playerColorsAskedAboutAllianceInRound(), nullptr);
    EXPECT_EQ(model.userData(), nullptr);
    EXPECT_EQ(model.shipParts(), nullptr);
    // Without a set no part is found.
    EXPECT_EQ(model.shipPartForName("hull"), nullptr);
    // Both look-ups accept the missing set and answer as for an unknown name, with null and -1.
    EXPECT_EQ(model.shipPartIndexForName("hull"), -1);
}

TEST(PlayerModel, StartStateFromEverySpecies) {
    auto factory = makeSpeciesFactory();
    for (const StartRow& row : startRows()) {
        // Adds the species name to each failure message; without it a failed check in the loop
        // would not show which row it belongs to.
        SCOPED_TRACE(row.fullName);
        auto species = playerProfile(*factory, row.fullName);
        auto profile = std::make_shared<HumanPlayerProfile>("Ann");
        auto model = std::make_shared<PlayerModel>();
        model->initialize(profile, PlayerColor::Third(), species);

        EXPECT_EQ(model->color(), PlayerColor::Third());
        // Shared pointers compare by address, so this and the species check below demand the same
        // objects that were passed in, not equal ones.
        EXPECT_EQ(model->profile(), profile);
        EXPECT_EQ(model->species(), species);  // kept, not copied
        for (const auto& type : ResourceType::all()) {
            EXPECT_EQ(model->resourcesForType(*type), row.resources[static_cast<size_t>(type->index())]);
            EXPECT_EQ(model->graveyardsResourcesForType(*type), 0);
        }
        for (const auto& type : ship::ShipType::all()) {
            EXPECT_EQ(model->shipsForType(*type), row.fleet[static_cast<size_t>(type->index())]);
        }
        EXPECT_EQ(model->currentColonyShips(), row.colonyShips);
        EXPECT_EQ(model->maximalColonyShips(), row.colonyShips);
        EXPECT_EQ(model->victoryPoints(), 0);
        EXPECT_EQ(model->mainActionsPerformed(), 0);
        EXPECT_FALSE(model->loser());
        EXPECT_EQ(model->populationPlacesToResolveForGraveyard(), 0);
        EXPECT_EQ(model->orbitalsToResolveForGraveyard(), 0);

        // One empty slot per mask of the species' pattern.
        const auto& slots = model->reputationTrack()->reputationTrack();
        // Asserts the size first, because the loop over the slots would pass without a single
        // check if the list were empty.
        ASSERT_EQ(slots->size(), row.reputationSlots);
        for (const auto& slot : *slots) EXPECT_EQ(slot, nullptr);
        EXPECT_EQ(model->reputationTrack()->reputationPattern(), species->reputationPattern()->pattern());

        const auto& population = *model->populationTrack();
        // The track refers to the species' own pattern object, and likewise for the influence and
        // technology tracks below. A copy with equal contents would fail these checks.
        EXPECT_EQ(population.populationPattern(), species->populationPattern());
        EXPECT_EQ(population.moneyIncomeIndex(), 0);
        EXPECT_EQ(population.scienceIncomeIndex(), 0);
        EXPECT_EQ(population.materialsIncomeIndex(), 0);

        EXPECT_EQ(model->influenceTrack()->influencePattern(), species->influencePattern());
        EXPECT_EQ(model->influenceTrack()->influenceIndex(), row.influenceIndex);
        EXPECT_EQ(model->influenceTrack()->influenceStartIndex(), 0);

        EXPECT_EQ(model->technologyTrack()->technologyTrackPattern(), species->technologyTrackPattern());
        // The track's technologies come out as one list across its three categories. For zadur
        // that gives gauss-shield before neutron-bombs, and for duduz an empty list.
        EXPECT_EQ(names(*model->technologyTrack()->allTechnologies()), row.technologies);

        ASSERT_EQ(model->ambassadors()->size(), PlayerModel::COMMON_AMBASSADORS_COUNT);
        for (const auto& tile : *model->ambassadors()) {
            EXPECT_EQ(tile->victoryPoints(), 1);
            // The tiles carry the colour given to initialize, so the colour has to be known when
            // they are made.
            EXPECT_EQ(tile->ownerColor(), PlayerColor::Third());
        }
        // The tiles look alike but must be separate objects; one tile entered twice would pass the
        // loop above and fail here.
        EXPECT_NE(model->ambassadors()->at(0), model->ambassadors()->at(1));
        ASSERT_TRUE(model->shipParts());
        EXPECT_EQ(model->shipParts()->size(), 0);
        EXPECT_EQ(model->actionHistory()->size(), 0);
        EXPECT_EQ(model->availableActions()->size(), 0);
        // Here the list exists and is empty, whereas in a new model it is null. The pointer is
        // asserted first because the next line dereferences it.
        ASSERT_TRUE(model->playerColorsAskedAboutAllianceInRound());
        EXPECT_EQ(model->playerColorsAskedAboutAllianceInRound()->size(), 0);
        EXPECT_EQ(model->userData(), nullptr);
    }
}

// The player profile and colour are valid, so the error can come only from the null species. It is
// raised as a TypeError with a message instead of a null pointer being followed.
TEST(PlayerModel, InitializeNeedsASpeciesProfile) {
    PlayerModel model;
    EXPECT_ERROR(model.initialize(std::make_shared<HumanPlayerProfile>(), PlayerColor::First(), nullptr),
                 runtime::error::TypeError, "speciesProfile must not be null");
}

// Follows the counts below zero. Money goes 5, then 5 - 7 = -2, then -2 - 3 = -5, while science
// stays 0, so each type has a count of its own. Callers have to check that a player can pay before
// they subtract.
TEST(PlayerModel, CountsAreNeitherClampedNorChecked) {
    PlayerModel model;
    const auto& money = *ResourceType::Money();
    model.setResources(5, money);
    model.addResources(-7, money);
    EXPECT_EQ(model.resourcesForType(money), -2);
    model.subtractResource(3, money);
    EXPECT_EQ(model.resourcesForType(money), -5);
    EXPECT_EQ(model.resourcesForType(*ResourceType::Science()), 0);
    model.setGraveyardsResources(2, *ResourceType::Materials());
    EXPECT_EQ(model.graveyardsResourcesForType(*ResourceType::Materials()), 2);

    const auto& cruiser = *ship::ShipType::Cruiser();
    model.setShips(1, cruiser);
    model.subtractShips(2, cruiser);
    // 1 - 2 leaves -1 cruisers, and adding 4 then gives 3. Had the count been held at 0, the
    // result would be 4.
    EXPECT_EQ(model.shipsForType(cruiser), -1);
    model.addShips(4, cruiser);
    EXPECT_EQ(model.shipsForType(cruiser), 3);
    EXPECT_EQ(model.shipsForType(*ship::ShipType::Starbase()), 0);

    // A sum beyond 32 bits wraps like the model's stored integers, never overflows.
    model.setResources(2147483647, money);
    model.addResources(1, money);
    // 2147483647 + 1 wraps to the lowest 32-bit value. It is written as a subtraction because the
    // literal 2147483648 does not fit in a 32-bit int, so negating it would not give an int
    // expression.
    EXPECT_EQ(model.resourcesForType(money), -2147483647 - 1);
}

TEST(PlayerModel, ShipPartsByName) {
    auto hull = standardPart("hull");
    auto cannon = standardPart("plasma-cannon");
    PlayerModel model;
    // A bare model has no set of parts, so one has to be given before parts can be added through
    // the getter.
    model.setShipParts(HashOrderedMultiSet::create());
    EXPECT_EQ(model.shipPartForName("hull"), nullptr);
    EXPECT_EQ(model.shipPartIndexForName("hull"), -1);
    // The rules work on the live set: parts that never run out get 10000,
    // a saved discovery 1.
    const auto& parts = model.shipParts();
    parts->addCount(cannon, 10000);
    parts->add(hull);
    parts->add(standardPart("plasma-cannon"));  // an equal part raises the count
    EXPECT_EQ(model.shipPartForName("hull"), hull);
    EXPECT_EQ(model.shipPartIndexForName("hull"), 1);
    // The count rose to 10001, but the set kept the first cannon object: the pointer found is
    // still the one added at the start, not the equal part added later.
    EXPECT_EQ(model.shipPartForName("plasma-cannon"), cannon);
    EXPECT_EQ(model.shipPartIndexForName("plasma-cannon"), 0);
    EXPECT_EQ(parts->elementCount(cannon), 10001);
    EXPECT_EQ(model.shipPartForName("gauss-shield"), nullptr);
    EXPECT_EQ(model.shipPartIndexForName("gauss-shield"), -1);

    // A placement takes one; the part leaves the set at 0 and the later
    // parts move up.
    parts->add(standardPart("gauss-shield"));
    // Hull had a count of 1 and leaves the set, so gauss-shield moves from index 2 to 1. An index
    // is therefore good only until the next removal.
    EXPECT_TRUE(parts->remove(hull));
    EXPECT_EQ(model.shipPartForName("hull"), nullptr);
    EXPECT_EQ(model.shipPartIndexForName("gauss-shield"), 1);
}

// The look-up goes through the elements in order and checks each one it reaches. Hull is found at
// 0 before the text at 1 is met; the search for plasma-cannon gets to that text and raises an
// error, although the text equals the name sought.
TEST(PlayerModel, ShipPartLookUpRefusesWhatIsNoPart) {
    PlayerModel model;
    model.setShipParts(HashOrderedMultiSet::create());
    model.shipParts()->add(standardPart("hull"));
    model.shipParts()->add(Value("plasma-cannon"));
    EXPECT_EQ(model.shipPartIndexForName("hull"), 0);
    EXPECT_ERROR(model.shipPartForName("plasma-cannon"), runtime::error::TypeError,
                 "list element 1 is not a ShipPart");
}

// Counts are taken by class, so the two Build actions count together although they were made with
// different numbers. Two Build and one Pass make the 3 counted for the base class.
TEST(PlayerModel, ActionHistory) {
    PlayerModel model;
    model.rememberAction(std::make_shared<BuildSpeciesAbility>(2));
    model.rememberAction(std::make_shared<PassSpeciesAbility>());
    model.rememberAction(std::make_shared<BuildSpeciesAbility>(1));
    EXPECT_EQ(model.actionHistory()->size(), 3);
    EXPECT_EQ(model.countOfActionsInHistoryFor(BuildSpeciesAbility::staticClass()), 2);
    EXPECT_EQ(model.countOfActionsInHistoryFor(PassSpeciesAbility::staticClass()), 1);
    EXPECT_EQ(model.countOfActionsInHistoryFor(MoveSpeciesAbility::staticClass()), 0);
    // Subclasses count for their base.
    EXPECT_EQ(model.countOfActionsInHistoryFor(ActionSpeciesAbility::staticClass()), 3);
    model.clearHistory();
    EXPECT_EQ(model.actionHistory()->size(), 0);
}

// Research and Move count as main actions; Diplomacy, Trade and Pass are filtered out. When
// nothing remains the result is null, so a caller must test it before asking for a size.
TEST(PlayerModel, AvailableMainActions) {
    PlayerModel model;
    const auto& offered = model.availableActions();
    offered->add(std::make_shared<DiplomacySpeciesAbility>());
    offered->add(std::make_shared<TradeSpeciesAbility>());
    offered->add(std::make_shared<PassSpeciesAbility>());
    EXPECT_EQ(model.availableMainActions(), nullptr);  // none, not an empty list

    auto research = std::make_shared<ResearchSpeciesAbility>(1);
    auto move = std::make_shared<MoveSpeciesAbility>(2);
    // The offer is now research, diplomacy, trade, pass, move. The filtered list keeps that order
    // and holds the same ability objects, research at 0 and move at 1.
    offered->addAt(0, research);
    offered->add(move);
    auto main = model.availableMainActions();
    ASSERT_TRUE(main);
    ASSERT_EQ(main->size(), 2);
    EXPECT_EQ(main->get(0).get(), research.get());
    EXPECT_EQ(main->get(1).get(), move.get());
    EXPECT_NE(main, model.availableMainActions());  // a new list each time
}

TEST(PlayerModel, UserData) {
    PlayerModel model;
    // With no map yet the look-up gives null instead of failing, and an unknown key in an existing
    // map gives the same answer.
    EXPECT_TRUE(model.userDataForKey("plan").isNull());
    model.setUserData(Value(3), "plan");
    const auto& data = model.userData();
    ASSERT_TRUE(data);
    EXPECT_EQ(model.userDataForKey("plan").number(), 3);
    EXPECT_TRUE(model.userDataForKey("other").isNull());
    model.setUserData(Value("attack"), "plan");
    EXPECT_EQ(model.userDataForKey("plan").string(), "attack");
    // One map, made at the first setUserData, keyed by the texts.
    model.setUserData(Value(nullptr), "target");
    EXPECT_EQ(model.userData(), data);
    // Three calls of setUserData leave 2 entries: the second replaced the number under plan, and
    // the null under target counts as an entry.
    EXPECT_EQ(data->size(), 2);
    EXPECT_TRUE(data->containsKey(Value("target")));
    EXPECT_EQ(data->get(Value("plan")).string(), "attack");
}

// Both setters replace the profile on a model that was not initialised, and the model keeps the
// object it is given.
TEST(PlayerModel, ProfileCanBeReplaced) {
    PlayerModel model;
    auto remote = std::make_shared<RemotePlayerProfile>("Bo");
    model.assignPlayerProfile(remote);
    EXPECT_EQ(model.profile(), remote);
    auto human = std::make_shared<HumanPlayerProfile>("Ann");
    model.setProfile(human);
    EXPECT_EQ(model.profile(), human);
}
