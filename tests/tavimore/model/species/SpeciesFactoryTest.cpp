/*
 * Checks the species factory against a table of expected start values and then looks at which
 * objects it shares. The table rows give the numbers, names and classes for each playable species,
 * while ship designs are compared with ones built separately by the ship factory. Value equality
 * is used for content and pointer equality for sharing, and the two must not be swapped, since
 * equal abilities or patterns can be different objects. Profiles belong to their factory and can
 * be changed by callers, so each test creates a factory of its own.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tavimore/model/GameType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/reputation/ReputationPattern.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/ship/ShipFactory.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/SpeciesFactory.h"
#include "tavimore/model/species/profile/AncientProfile.h"
#include "tavimore/model/species/profile/DazeroProfile.h"
#include "tavimore/model/species/profile/DuduzProfile.h"
#include "tavimore/model/species/profile/RerudoProfile.h"
#include "tavimore/model/species/profile/TerranProfile.h"
#include "tavimore/model/species/profile/VedevizProfile.h"
#include "tavimore/model/species/profile/ZadurProfile.h"
#include "tavimore/model/species/profile/ZidevaradProfile.h"
#include "tavimore/model/speciesability/AncientAllySpeciesAbility.h"
#include "tavimore/model/speciesability/AncientShipBonusOnEndSpeciesAbility.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/PopulationDestructionSpeciesAbility.h"
#include "tavimore/model/speciesability/ReputationOnStartSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/SectorBonusOnEndSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/structure/MonolithStructure.h"
#include "tavimore/model/structure/OrbitalStructure.h"
#include "tavimore/model/structure/SpaceStructureType.h"
#include "tavimore/model/trade/CommonTradeAttribute.h"
#include "tavimore/model/trade/TerranTradeAttribute.h"
#include "tavimore/model/trade/ZadurTradeAttribute.h"
#include "tavimore/model/ship/ShipPartTestSupport.h"
#include "tavimore/model/species/SpeciesTestSupport.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassInfo.h"

using namespace tavimore::model;
using namespace tavimore::model::species;
using namespace tavimore::model::species::profile;
using namespace tavimore::model::speciesability;
using orvik::collection::ArrayList;
using orvik::object::ObjectUtil;
using runtime::Value;
using species_test_support::makeSpeciesFactory;
using species_test_support::playerProfile;

namespace {

// The six main actions with their factors.
std::vector<SpeciesAbilityPtr> actions(int32_t hexes, int32_t sectors, int32_t influence, int32_t research,
                                       int32_t upgrade, int32_t build, int32_t move) {
    return {std::make_shared<ExploreSpeciesAbility>(hexes, sectors), std::make_shared<InfluenceSpeciesAbility>(influence),
            std::make_shared<ResearchSpeciesAbility>(research),      std::make_shared<UpgradeSpeciesAbility>(upgrade),
            std::make_shared<BuildSpeciesAbility>(build),            std::make_shared<MoveSpeciesAbility>(move)};
}

// Both lists arrive by value, so appending leaves the caller's vectors alone. Extra abilities
// follow the six actions: duduz gets eight entries, with its two extras at indexes 6 and 7, and
// Build stays at index 4.
std::vector<SpeciesAbilityPtr> plus(std::vector<SpeciesAbilityPtr> list, std::vector<SpeciesAbilityPtr> more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

// Expected start state of one species. The resources array is read by ResourceType index and
// beginFleet by ShipType index, so their numbers must follow those indexes and not the order of
// any other list. The class pointers are compared by address with what getClass() returns.
struct StartRow {
    std::string fullName;
    const runtime::ClassInfo* profileClass;
    std::array<int32_t, 3> resources;
    int32_t colonyShips;
    std::array<int32_t, 4> beginFleet;
    int32_t startInfluenceIndex;
    int32_t startSector;
    std::vector<SpeciesAbilityPtr> abilities;
    std::vector<std::string> technologies;
    const runtime::ClassInfo* tradeClass;
    int32_t orbitalCost;
    int32_t monolithCost;
    std::vector<int32_t> reputationMasks;
};

// Returns twelve rows: six written out and six built in the loop for the terran names. The
// abilities are new objects on each call, so they can match a profile's abilities by value only.
// The start sectors 221 to 232 are each used once, even numbers in the written rows and odd ones
// in the terran rows.
std::vector<StartRow> startRows() {
    const auto* common = &trade::CommonTradeAttribute::staticClass();
    std::vector<StartRow> rows = {
        {"duduz", &DuduzProfile::staticClass(), {2, 4, 3}, 3, {1, 0, 0, 0}, -1, 228,
         plus(actions(1, 2, 2, 1, 2, 2, 2),
              {std::make_shared<AncientAllySpeciesAbility>(), std::make_shared<AncientShipBonusOnEndSpeciesAbility>(1, 1)}),
         {}, common, 5, 10, {3, 3, 3, 3}},
        {"vedeviz", &VedevizProfile::staticClass(), {26, 2, 4}, 3, {1, 0, 0, 0}, 1, 222,
         plus(actions(1, 1, 2, 1, 2, 2, 2), {std::make_shared<ReputationOnStartSpeciesAbility>(2)}),
         {"plasma-cannon", "gauss-shield", "fusion-drive"}, common, 5, 10, {3, 3, 3, 3}},
        {"rerudo", &RerudoProfile::staticClass(), {2, 5, 2}, 3, {1, 0, 0, 0}, -1, 224, actions(1, 1, 2, 2, 2, 2, 2),
         {"advanced-labs"}, common, 5, 10, {1, 3, 3, 3}},
        {"zidevarad", &ZidevaradProfile::staticClass(), {3, 3, 3}, 3, {1, 0, 0, 0}, -1, 230,
         actions(1, 1, 2, 1, 3, 3, 2), {"positron-computer"}, common, 4, 8, {1, 3, 3, 3}},
        {"zadur", &ZadurProfile::staticClass(), {3, 3, 5}, 3, {0, 1, 0, 0}, -1, 232, actions(1, 1, 2, 1, 2, 2, 2),
         {"neutron-bombs", "gauss-shield"}, &trade::ZadurTradeAttribute::staticClass(), 5, 10, {3, 3, 3, 3, 2}},
        {"dazero", &DazeroProfile::staticClass(), {4, 4, 4}, 4, {1, 0, 0, 0}, -1, 226,
         plus(actions(2, 1, 2, 1, 2, 2, 2), {std::make_shared<SectorBonusOnEndSpeciesAbility>(1, 1),
                                             std::make_shared<PopulationDestructionSpeciesAbility>()}),
         {"starbase"}, common, 5, 10, {1, 3, 3, 3}},
    };
    const std::vector<std::pair<std::string, int32_t>> terrans = {
        {"terran_directorate", 221}, {"terran_federation", 223},   {"terran_union", 225},
        {"terran_republic", 227},    {"terran_conglomerate", 229}, {"terran_alliance", 231}};
    // The terran rows vary in name and sector alone. What they share differs from the usual row in
    // places: Move is 3 and not 2, the trade class is their own, and there are five reputation
    // masks where most other species have four.
    for (const auto& [name, sector] : terrans) {
        rows.push_back({name, &TerranProfile::staticClass(), {2, 3, 3}, 3, {1, 0, 0, 0}, -1, sector,
                        actions(1, 1, 2, 1, 2, 2, 3), {"starbase"}, &trade::TerranTradeAttribute::staticClass(), 5, 10,
                        {1, 3, 3, 3, 3}});
    }
    return rows;
}

// Unpacks the pattern's number values into plain integers in their stored order, so one vector
// comparison covers both the number of entries and their sequence.
std::vector<int32_t> masksOf(const reputation::ReputationPattern& pattern) {
    std::vector<int32_t> masks;
    for (int32_t i = 0, n = pattern.pattern()->size(); i < n; ++i) {
        masks.push_back(static_cast<int32_t>(pattern.pattern()->get(i).number()));
    }
    return masks;
}

// Keeps the order of the list, which makes the comparison with a row sensitive to order. For
// vedeviz, \"gauss-shield\" must come second, and the sharing test below relies on that index.
std::vector<std::string> technologyNames(const ArrayList& technologies) {
    std::vector<std::string> names;
    for (int32_t i = 0, n = technologies.size(); i < n; ++i) {
        names.push_back(technologies.getAs<research::technology::Technology>(i)->name());
    }
    return names;
}

// The design the ship factory builds for the species and type from a fresh pool.
ship::ShipPtr expectedDesign(const ship::ShipType& type, const std::string& speciesName) {
    // This pool is separate from the one used by the species factory, so the parts are different
    // objects and the result has to be compared with ObjectUtil::equals, not by pointer.
    auto pool = ship_test::basicPool();
    return quandrel::core::Node::create<ship::ShipFactory>()->ship(type, speciesName, *pool);
}

}  // namespace

TEST(SpeciesFactory, IsTheNodeNamedSpeciesFactory) {
    auto factory = makeSpeciesFactory();
    EXPECT_EQ(factory->name(), "SpeciesFactory");
    EXPECT_EQ(factory->toString(), "[SpeciesFactory name=\"SpeciesFactory\"]");
}

TEST(SpeciesFactory, StartValuesOfEveryPlayableSpecies) {
    auto factory = makeSpeciesFactory();
    for (const StartRow& row : startRows()) {
        // Adds the species name to failure messages, as the same checks run for twelve species. A
        // failed ASSERT inside the loop leaves the whole test, so the species after it are not
        // checked in that run.
        SCOPED_TRACE(row.fullName);
        auto profile = playerProfile(*factory, row.fullName);
        EXPECT_EQ(&profile->getClass(), row.profileClass);
        EXPECT_EQ(profile->name(), row.fullName);
        for (const auto& type : ResourceType::all()) {
            EXPECT_EQ(profile->resourcesForType(*type), row.resources[static_cast<size_t>(type->index())]);
            EXPECT_EQ(profile->populationIndexForType(*type), 0);
        }
        EXPECT_EQ(profile->colonyShips(), row.colonyShips);
        // The ship limits are the same for each playable species and are therefore kept out of the
        // table. Like beginFleet, they are read by ship type index.
        const std::array<int32_t, 4> limits{8, 4, 2, 4};
        for (const auto& type : ship::ShipType::all()) {
            auto i = static_cast<size_t>(type->index());
            EXPECT_EQ(profile->beginShipsForType(*type), row.beginFleet[i]);
            EXPECT_EQ(profile->shipsLimitForType(*type), limits[i]);
        }
        EXPECT_EQ(profile->startInfluenceIndex(), row.startInfluenceIndex);
        // The size is asserted first because the next line reads element 0, which an empty list
        // would not have.
        ASSERT_EQ(profile->startSectors()->size(), 1);
        EXPECT_EQ(profile->startSectors()->get(0).number(), row.startSector);

        // The row's abilities are copied into an ArrayList so that both sides have the same
        // collection type. The comparison covers the order and factors of the abilities as well as
        // their classes.
        auto expectedAbilities = ArrayList::create();
        for (const auto& a : row.abilities) expectedAbilities->add(a);
        EXPECT_TRUE(ObjectUtil::equals(Value(profile->speciesAbilities()), Value(expectedAbilities)))
            << profile->speciesAbilities()->toString();

        // A species without start technologies, such as duduz, must have an empty list and not
        // null. The helper dereferences the pointer on the next line, so null has to stop the test
        // here.
        ASSERT_TRUE(profile->technologies());
        EXPECT_EQ(technologyNames(*profile->technologies()), row.technologies);
        EXPECT_EQ(&profile->tradeAttribute()->getClass(), row.tradeClass);

        // The dynamic cast gives null both for a missing structure and for one of another class,
        // so the assertion catches either before the cost is read. The cost is 5 except for
        // zidevarad, which pays 4.
        auto orbital = std::dynamic_pointer_cast<structure::OrbitalStructure>(
            profile->spacesStructureForType(*structure::SpaceStructureType::Orbital()));
        ASSERT_TRUE(orbital);
        EXPECT_EQ(orbital->cost(), row.orbitalCost);
        auto monolith = std::dynamic_pointer_cast<structure::MonolithStructure>(
            profile->spacesStructureForType(*structure::SpaceStructureType::Monolith()));
        ASSERT_TRUE(monolith);
        EXPECT_EQ(monolith->cost(), row.monolithCost);
        // Worth 3 for each playable species, even where the cost differs: zidevarad's monolith
        // costs 8 and not 10.
        EXPECT_EQ(monolith->victoryPoints(), 3);

        EXPECT_EQ(masksOf(*profile->reputationPattern()), row.reputationMasks);
        // The three remaining patterns are the standard ones for each playable species. Fresh
        // pattern factories supply the expected values, so these are comparisons by content.
        EXPECT_TRUE(ObjectUtil::equals(Value(profile->populationPattern()),
                                       Value(population::PopulationPatternFactory().standardPopulationPattern())));
        EXPECT_TRUE(ObjectUtil::equals(Value(profile->influencePattern()),
                                       Value(influence::InfluencePatternFactory().standardInfluencePattern())));
        EXPECT_TRUE(ObjectUtil::equals(
            Value(profile->technologyTrackPattern()),
            Value(research::technologytrack::TechnologyTrackPatternFactory().standardTechnologyTrackPattern())));

        for (const auto& type : ship::ShipType::all()) {
            // Each playable species needs a design for each ship type, unlike the ancients, which
            // lack two. The type is added to the message because the trace names just the species.
            ASSERT_TRUE(profile->shipDesignForType(*type)) << type->toString();
            EXPECT_TRUE(ObjectUtil::equals(Value(profile->shipDesignForType(*type)),
                                           Value(expectedDesign(*type, row.fullName))))
                << type->toString();
        }
    }
}

TEST(SpeciesFactory, OnlyVedevizFliesItsOwnDreadnought) {
    auto factory = makeSpeciesFactory();
    auto vedeviz = playerProfile(*factory, "vedeviz");
    for (const auto& type : ship::ShipType::all()) {
        // Vedeviz is measured against the designs made for terran_republic. The flag must be false
        // for the Dreadnought and true for the other types, so the test also fails if the
        // Dreadnought turns out to be the same.
        bool common = ObjectUtil::equals(Value(vedeviz->shipDesignForType(*type)),
                                         Value(expectedDesign(*type, "terran_republic")));
        EXPECT_EQ(common, type != ship::ShipType::Dreadnought()) << type->toString();
    }
    // Called on the class, without a profile. The 2 equals the value given to
    // ReputationOnStartSpeciesAbility in the vedeviz row, so a change to one should be checked
    // against the other.
    EXPECT_EQ(VedevizProfile::reputationTilesCountOnStartGame(), 2);
}

TEST(SpeciesFactory, StartDesignsHoldOnlyBasicParts) {
    auto factory = makeSpeciesFactory();
    // Walks the factory's full list, which includes the ancients as well as the playable species.
    for (const Value& v : *factory->allSpeciesProfilesForGameType("", GameType::Standard())) {
        auto profile = v.cast<SpeciesProfile>();
        for (const auto& type : ship::ShipType::all()) {
            const auto& design = profile->shipDesignForType(*type);
            // The ancients have no Cruiser or Starbase design, so a null here is normal and is
            // skipped.
            if (!design) continue;
            auto parts = design->allShipParts();
            for (const auto& part : *parts) {
                // A design can have empty slots, which show up as null parts and carry nothing to
                // check.
                if (part) {
                    EXPECT_TRUE(part->isBasicPart()) << profile->name();
                }
            }
        }
    }
}

TEST(SpeciesFactory, ProfilesShareTheFactorysTechnologyAndPartObjects) {
    auto factory = makeSpeciesFactory();
    auto vedeviz = playerProfile(*factory, "vedeviz");
    auto zadur = playerProfile(*factory, "zadur");
    // "gauss-shield" of both comes from the one technology pool.
    EXPECT_EQ(vedeviz->technologies()->get(1).get(), zadur->technologies()->get(1).get());
    // \"starbase\" is the single start technology of both species, hence index 0 on each side.
    EXPECT_EQ(playerProfile(*factory, "dazero")->technologies()->get(0).get(),
              playerProfile(*factory, "terran_union")->technologies()->get(0).get());
    // The designs are built from one part pool.
    auto duduzHull = playerProfile(*factory, "duduz")->shipDesignForType(*ship::ShipType::Cruiser())->shipPartAtIndex(0);
    auto rerudoHull =
        playerProfile(*factory, "rerudo")->shipDesignForType(*ship::ShipType::Cruiser())->shipPartAtIndex(0);
    // Two null pointers would compare equal and make the next check pass without showing any
    // sharing, so the part has to exist first.
    ASSERT_TRUE(duduzHull);
    EXPECT_EQ(duduzHull, rerudoHull);
    // Patterns, abilities and trade ratios are each profile's own.
    auto rerudo = playerProfile(*factory, "rerudo");
    EXPECT_NE(vedeviz->populationPattern(), rerudo->populationPattern());
    EXPECT_NE(vedeviz->tradeAttribute(), rerudo->tradeAttribute());
    // Index 0 is Explore with the factors 1 and 1 for both species. The two abilities are equal in
    // value, yet they must be separate objects so that changing one profile leaves the other as it
    // was.
    EXPECT_NE(vedeviz->speciesAbilities()->at(0).get(), rerudo->speciesAbilities()->at(0).get());
}

// Two of the six terran profiles stand for the group here; the table test covers the start values
// of the others. Comparing getter by getter shows that the inequality of the whole profiles comes
// from the name and the start sector, 227 for the republic and 225 for the union.
TEST(SpeciesFactory, HumanVariantsDifferOnlyInNameAndStartSector) {
    auto factory = makeSpeciesFactory();
    auto republic = playerProfile(*factory, "terran_republic");
    auto unionProfile = playerProfile(*factory, "terran_union");
    EXPECT_EQ(unionProfile->startSectors()->get(0).number(), 225);
    EXPECT_FALSE(republic->equals(Value(unionProfile)));
    EXPECT_FALSE(unionProfile->equals(Value(republic)));
    // Compares content, since each profile has its own abilities, patterns and trade attribute;
    // comparing the pointers would fail. Plain numbers are compared directly instead.
    auto same = [](const auto& a, const auto& b) { return ObjectUtil::equals(Value(a), Value(b)); };
    for (const auto& type : ResourceType::all()) {
        EXPECT_EQ(republic->resourcesForType(*type), unionProfile->resourcesForType(*type));
        EXPECT_EQ(republic->populationIndexForType(*type), unionProfile->populationIndexForType(*type));
    }
    for (const auto& type : ship::ShipType::all()) {
        EXPECT_EQ(republic->beginShipsForType(*type), unionProfile->beginShipsForType(*type));
        EXPECT_EQ(republic->shipsLimitForType(*type), unionProfile->shipsLimitForType(*type));
        EXPECT_TRUE(same(republic->shipDesignForType(*type), unionProfile->shipDesignForType(*type)));
    }
    for (const auto& type : structure::SpaceStructureType::all()) {
        EXPECT_TRUE(same(republic->spacesStructureForType(*type), unionProfile->spacesStructureForType(*type)));
    }
    EXPECT_EQ(republic->startInfluenceIndex(), unionProfile->startInfluenceIndex());
    EXPECT_EQ(republic->colonyShips(), unionProfile->colonyShips());
    EXPECT_TRUE(same(republic->speciesAbilities(), unionProfile->speciesAbilities()));
    EXPECT_TRUE(same(republic->technologies(), unionProfile->technologies()));
    EXPECT_TRUE(same(republic->tradeAttribute(), unionProfile->tradeAttribute()));
    EXPECT_TRUE(same(republic->reputationPattern(), unionProfile->reputationPattern()));
    EXPECT_TRUE(same(republic->populationPattern(), unionProfile->populationPattern()));
    EXPECT_TRUE(same(republic->influencePattern(), unionProfile->influencePattern()));
    EXPECT_TRUE(same(republic->technologyTrackPattern(), unionProfile->technologyTrackPattern()));
}

// Repeated lookups return one stored object, not a copy. An edit made through one pointer is seen
// by each later caller of that factory, so code that wants to try a change should work on a clone.
TEST(SpeciesFactory, HandsOutItsOwnProfiles) {
    auto factory = makeSpeciesFactory();
    auto first = playerProfile(*factory, "duduz");
    auto second = playerProfile(*factory, "duduz");
    EXPECT_EQ(first, second);
    const auto& design = first->shipDesignForType(*ship::ShipType::Interceptor());
    auto upgrade = design->immutableShipParts()->at(0);
    // Fits a part into slot 0 through the first pointer; reading it back through the second shows
    // that both lead to the same design.
    design->setShipPart(upgrade, 0);
    EXPECT_EQ(second->shipDesignForType(*ship::ShipType::Interceptor())->shipPartAtIndex(0), upgrade);
    // Another factory has profiles of its own.
    EXPECT_NE(makeSpeciesFactory()->speciesProfileForName("duduz"), first);
}

TEST(SpeciesFactory, TheAncients) {
    auto factory = makeSpeciesFactory();
    // The cast gives null for an unknown name as well as for a profile of another class, and the
    // assertion stops the test in both cases.
    auto ancient = std::dynamic_pointer_cast<AncientProfile>(factory->speciesProfileForName("ancient"));
    ASSERT_TRUE(ancient);
    EXPECT_EQ(&ancient->getClass(), &AncientProfile::staticClass());
    EXPECT_EQ(ancient->name(), "ancient");
    // A type the ancients do not fly gives null, so callers that go through the ship types must
    // check the design before using it.
    EXPECT_EQ(ancient->shipDesignForType(*ship::ShipType::Cruiser()), nullptr);
    EXPECT_EQ(ancient->shipDesignForType(*ship::ShipType::Starbase()), nullptr);
    for (const auto& type : {ship::ShipType::Interceptor(), ship::ShipType::Dreadnought()}) {
        ASSERT_TRUE(ancient->shipDesignForType(*type));
        EXPECT_TRUE(ObjectUtil::equals(Value(ancient->shipDesignForType(*type)), Value(expectedDesign(*type, "ancient"))));
    }
}

// A failed lookup gives null and does not throw. \"terran\" is a name that terranSpecies()
// returns, yet no profile is stored under it; the six full names have to be used. \"Duduz\" shows
// that upper and lower case matter.
TEST(SpeciesFactory, UnknownNamesGiveNone) {
    auto factory = makeSpeciesFactory();
    EXPECT_EQ(factory->speciesProfileForName("terran"), nullptr);
    EXPECT_EQ(factory->speciesProfileForName("Duduz"), nullptr);
    EXPECT_EQ(factory->speciesProfileForName(""), nullptr);
}

TEST(SpeciesFactory, AllProfilesOnlyForTheStandardGame) {
    auto factory = makeSpeciesFactory();
    auto all = factory->allSpeciesProfilesForGameType("whatever", GameType::Standard());
    ASSERT_TRUE(all);
    // Twelve playable species and the ancients.
    EXPECT_EQ(all->size(), 13);
    // The first argument has no effect on the result here: \"whatever\" and the empty string give
    // the same list object. That list is shared between callers, so it should not be changed by
    // one of them.
    EXPECT_EQ(all, factory->allSpeciesProfilesForGameType("", GameType::Standard()));
    // Another game type, or none at all, gives null and not an empty list, so a caller has to test
    // the pointer before looping.
    EXPECT_EQ(factory->allSpeciesProfilesForGameType("", GameType::Supernova()), nullptr);
    EXPECT_EQ(factory->allSpeciesProfilesForGameType("", nullptr), nullptr);
    std::vector<std::string> names;
    for (const Value& v : *all) names.push_back(v.cast<SpeciesProfile>()->name());
    // The order is fixed too: the six single species, then the terran names in the order of the
    // table, with \"ancient\" last.
    EXPECT_EQ(names, (std::vector<std::string>{"duduz", "vedeviz", "rerudo", "zidevarad", "zadur", "dazero",
                                               "terran_directorate", "terran_federation", "terran_union",
                                               "terran_republic", "terran_conglomerate", "terran_alliance",
                                               "ancient"}));
}

// These strings are the keys for the profile lookup and are also what name() returns, so changing
// one breaks code that uses the literal. \"terran\" is the exception, as it has no profile behind
// it.
TEST(SpeciesFactory, SpeciesNames) {
    EXPECT_EQ(SpeciesFactory::duduzSpecies(), "duduz");
    EXPECT_EQ(SpeciesFactory::vedevizSpecies(), "vedeviz");
    EXPECT_EQ(SpeciesFactory::rerudoSpecies(), "rerudo");
    EXPECT_EQ(SpeciesFactory::zidevaradSpecies(), "zidevarad");
    EXPECT_EQ(SpeciesFactory::zadurSpecies(), "zadur");
    EXPECT_EQ(SpeciesFactory::dazeroSpecies(), "dazero");
    EXPECT_EQ(SpeciesFactory::terranDirectorateSpecies(), "terran_directorate");
    EXPECT_EQ(SpeciesFactory::terranFederationSpecies(), "terran_federation");
    EXPECT_EQ(SpeciesFactory::terranUnionSpecies(), "terran_union");
    EXPECT_EQ(SpeciesFactory::terranRepublicSpecies(), "terran_republic");
    EXPECT_EQ(SpeciesFactory::terranConglomerateSpecies(), "terran_conglomerate");
    EXPECT_EQ(SpeciesFactory::terranAllianceSpecies(), "terran_alliance");
    EXPECT_EQ(SpeciesFactory::terranSpecies(), "terran");
    EXPECT_EQ(SpeciesFactory::ancientSpecies(), "ancient");
}

// The check wants one of the full names. The bare \"terran\" is refused, so testing for that word
// at the start of the name would not be enough, and \"Terran_union\" is refused for its capital
// letter. An empty name gives false.
TEST(SpeciesFactory, TerranNames) {
    for (const char* name : {"terran_directorate", "terran_federation", "terran_union", "terran_republic",
                             "terran_conglomerate", "terran_alliance"}) {
        EXPECT_TRUE(SpeciesFactory::isTerranSpeciesName(name)) << name;
    }
    for (const char* name : {"terran", "duduz", "ancient", "Terran_union", ""}) {
        EXPECT_FALSE(SpeciesFactory::isTerranSpeciesName(name)) << name;
    }
}
