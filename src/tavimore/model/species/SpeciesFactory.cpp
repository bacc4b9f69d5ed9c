/*
 * Turns hard-coded start values into ready species profiles while the factory is being
 * constructed, then serves them by name. The constructor gathers one set of technologies and ship
 * parts, walks the rows of start values, makes each profile through the row's function pointer and
 * fills it, and adds the ancient profile last. All of them end up in one list, which is the only
 * state the lookups read. Lookups hand out shared pointers to the stored objects, so a change made
 * through one pointer is seen by every other holder.
 */
#include "tavimore/model/species/SpeciesFactory.h"

#include <array>
#include <vector>

#include "tavimore/model/Species.h"
#include "tavimore/model/influence/InfluencePatternFactory.h"
#include "tavimore/model/population/PopulationPatternFactory.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackPatternFactory.h"
#include "tavimore/model/ship/ShipFactory.h"
#include "tavimore/model/ship/ShipPartFactory.h"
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
#include "tavimore/model/trade/CommonTradeAttribute.h"
#include "tavimore/model/trade/TerranTradeAttribute.h"
#include "tavimore/model/trade/ZadurTradeAttribute.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"

namespace tavimore::model::species {

using namespace profile;
using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;

// The registered name is a literal of its own, so moving or renaming the C++ namespace does not
// change it.
ORVIK_DEFINE_CLASS(SpeciesFactory, "com.veltrane.model.species::SpeciesFactory", quandrel::core::Node)

#define VELTRANE_SPECIES_NAME(function, constant) \
    const std::string& SpeciesFactory::function() { return Species::constant()->fullName; }
VELTRANE_SPECIES_NAME(duduzSpecies, Duduz)
VELTRANE_SPECIES_NAME(vedevizSpecies, Vedeviz)
VELTRANE_SPECIES_NAME(rerudoSpecies, Rerudo)
VELTRANE_SPECIES_NAME(zidevaradSpecies, Zidevarad)
VELTRANE_SPECIES_NAME(zadurSpecies, Zadur)
VELTRANE_SPECIES_NAME(dazeroSpecies, Dazero)
VELTRANE_SPECIES_NAME(terranDirectorateSpecies, TerranDirectorate)
VELTRANE_SPECIES_NAME(terranFederationSpecies, TerranFederation)
VELTRANE_SPECIES_NAME(terranUnionSpecies, TerranUnion)
VELTRANE_SPECIES_NAME(terranRepublicSpecies, TerranRepublic)
VELTRANE_SPECIES_NAME(terranConglomerateSpecies, TerranConglomerate)
VELTRANE_SPECIES_NAME(terranAllianceSpecies, TerranAlliance)
#undef VELTRANE_SPECIES_NAME

const std::string& SpeciesFactory::terranSpecies() {
    // A function-local static is built on the first call and lives until the program ends, so
    // callers may keep the reference.
    static const std::string name{"terran"};
    return name;
}

// Names the one profile that has no row of start values; createStandardSpeciesProfiles uses it
// directly. Unlike the playable names it is a literal here and is not read from a Species
// constant.
const std::string& SpeciesFactory::ancientSpecies() {
    static const std::string name{"ancient"};
    return name;
}

namespace {

// The start values of each playable species, one row per species in the
// order the factory makes them; a row's class is the thin registered class
// that keeps the species' stored class name. Made anew for every factory:
// each profile gets ability objects of its own.
struct SpeciesRow {
    // Held by value, so a row does not depend on the string it was copied from.
    std::string name;
    // A plain function pointer lets rows for different profile classes sit in one vector; each
    // points to its own instance of the make template below.
    PlayerSpeciesProfilePtr (*make)(const std::string&);
    // Applied after the object exists, by fillPlayerSpeciesProfile, since make receives only the
    // name.
    PlayerSpeciesProfile::StartValues values;
};

// Every instance has the same signature whatever P is, because the new object is returned as a
// pointer to the common player profile class. P must therefore derive from PlayerSpeciesProfile
// and be constructible from a name alone.
template <class P>
PlayerSpeciesProfilePtr make(const std::string& name) {
    return std::make_shared<P>(name);
}

// Start values shared by the six human variants. It is called once per variant, so each one
// receives newly made ability and trade objects although the numbers are equal. Only the start
// sector comes from the caller.
PlayerSpeciesProfile::StartValues terranValues(int32_t startSector) {
    using namespace speciesability;
    using research::technology::TechnologyFactory;
    // Designated initializers must follow the order in which StartValues declares its fields, and
    // a field left out would silently take its default. The inner lists such as resources are
    // positional, so swapping two numbers still compiles.
    return {.colonyShips = 3,
            .resources = {2, 3, 3},
            .beginFleet = {1, 0, 0, 0},
            .startInfluenceIndex = -1,
            .startSector = startSector,
            .abilities = {std::make_shared<ExploreSpeciesAbility>(1, 1),
                           std::make_shared<InfluenceSpeciesAbility>(2),
                           std::make_shared<ResearchSpeciesAbility>(1),
                           std::make_shared<UpgradeSpeciesAbility>(2),
                           std::make_shared<BuildSpeciesAbility>(2),
                           std::make_shared<MoveSpeciesAbility>(3)},
            .technologyNames = {TechnologyFactory::starbaseTechnology()},
            .tradeAttribute = std::make_shared<trade::TerranTradeAttribute>(),
            .orbitalCost = 5,
            .monolithCost = 10,
            .monolithVictoryPoints = 3,
            .reputationMasks = {1, 3, 3, 3, 3}};
}

// Builds the rows in the order the profiles will have in the factory's list: six written out one
// by one, then the six human variants. Each call makes new ability and trade objects, so the
// result of one call must not be reused for a second factory if profiles are to stay separate.
std::vector<SpeciesRow> standardSpeciesRows(const ArrayList& terranStartSectors) {
    using namespace speciesability;
    using research::technology::TechnologyFactory;
    std::vector<SpeciesRow> rows;
    // The only row with an empty technology list, so this species starts without any named
    // technology. It has the six action abilities that every row has, plus two more that concern
    // the ancients.
    rows.push_back({SpeciesFactory::duduzSpecies(), make<DuduzProfile>,
                    {.colonyShips = 3,
                     .resources = {2, 4, 3},
                     .beginFleet = {1, 0, 0, 0},
                     .startInfluenceIndex = -1,
                     .startSector = 228,
                     .abilities = {std::make_shared<ExploreSpeciesAbility>(1, 2),
                                    std::make_shared<InfluenceSpeciesAbility>(2),
                                    std::make_shared<ResearchSpeciesAbility>(1),
                                    std::make_shared<UpgradeSpeciesAbility>(2),
                                    std::make_shared<BuildSpeciesAbility>(2),
                                    std::make_shared<MoveSpeciesAbility>(2),
                                    std::make_shared<AncientAllySpeciesAbility>(),
                                    std::make_shared<AncientShipBonusOnEndSpeciesAbility>(1, 1)},
                     .technologyNames = {},
                     .tradeAttribute = std::make_shared<trade::CommonTradeAttribute>(),
                     .orbitalCost = 5,
                     .monolithCost = 10,
                     .monolithVictoryPoints = 3,
                     .reputationMasks = {3, 3, 3, 3}}});
    // The number of reputation tiles is read from VedevizProfile rather than written here, so the
    // ability follows the profile class if that number changes. This is also the only row whose
    // start influence index is not -1.
    rows.push_back({SpeciesFactory::vedevizSpecies(), make<VedevizProfile>,
                    {.colonyShips = 3,
                     .resources = {26, 2, 4},
                     .beginFleet = {1, 0, 0, 0},
                     .startInfluenceIndex = 1,
                     .startSector = 222,
                     .abilities = {std::make_shared<ExploreSpeciesAbility>(1, 1),
                                    std::make_shared<InfluenceSpeciesAbility>(2),
                                    std::make_shared<ResearchSpeciesAbility>(1),
                                    std::make_shared<UpgradeSpeciesAbility>(2),
                                    std::make_shared<BuildSpeciesAbility>(2),
                                    std::make_shared<MoveSpeciesAbility>(2),
                                    std::make_shared<ReputationOnStartSpeciesAbility>(
                                        VedevizProfile::reputationTilesCountOnStartGame())},
                     .technologyNames = {TechnologyFactory::plasmaCannonTechnology(), TechnologyFactory::gaussShieldTechnology(),
                                         TechnologyFactory::fusionDriveTechnology()},
                     .tradeAttribute = std::make_shared<trade::CommonTradeAttribute>(),
                     .orbitalCost = 5,
                     .monolithCost = 10,
                     .monolithVictoryPoints = 3,
                     .reputationMasks = {3, 3, 3, 3}}});
    // Differs from the usual action abilities in one number: research gets 2 where all other rows
    // pass 1.
    rows.push_back({SpeciesFactory::rerudoSpecies(), make<RerudoProfile>,
                    {.colonyShips = 3,
                     .resources = {2, 5, 2},
                     .beginFleet = {1, 0, 0, 0},
                     .startInfluenceIndex = -1,
                     .startSector = 224,
                     .abilities = {std::make_shared<ExploreSpeciesAbility>(1, 1),
                                    std::make_shared<InfluenceSpeciesAbility>(2),
                                    std::make_shared<ResearchSpeciesAbility>(2),
                                    std::make_shared<UpgradeSpeciesAbility>(2),
                                    std::make_shared<BuildSpeciesAbility>(2),
                                    std::make_shared<MoveSpeciesAbility>(2)},
                     .technologyNames = {TechnologyFactory::advancedLabsTechnology()},
                     .tradeAttribute = std::make_shared<trade::CommonTradeAttribute>(),
                     .orbitalCost = 5,
                     .monolithCost = 10,
                     .monolithVictoryPoints = 3,
                     .reputationMasks = {1, 3, 3, 3}}});
    // Upgrade and build both get 3 here, against 2 in the other rows, and the costs are lower: 4
    // instead of 5 for an orbital and 8 instead of 10 for a monolith.
    rows.push_back({SpeciesFactory::zidevaradSpecies(), make<ZidevaradProfile>,
                    {.colonyShips = 3,
                     .resources = {3, 3, 3},
                     .beginFleet = {1, 0, 0, 0},
                     .startInfluenceIndex = -1,
                     .startSector = 230,
                     .abilities = {std::make_shared<ExploreSpeciesAbility>(1, 1),
                                    std::make_shared<InfluenceSpeciesAbility>(2),
                                    std::make_shared<ResearchSpeciesAbility>(1),
                                    std::make_shared<UpgradeSpeciesAbility>(3),
                                    std::make_shared<BuildSpeciesAbility>(3),
                                    std::make_shared<MoveSpeciesAbility>(2)},
                     .technologyNames = {TechnologyFactory::positronComputerTechnology()},
                     .tradeAttribute = std::make_shared<trade::CommonTradeAttribute>(),
                     .orbitalCost = 4,
                     .monolithCost = 8,
                     .monolithVictoryPoints = 3,
                     .reputationMasks = {1, 3, 3, 3}}});
    // Has a trade attribute class of its own, and its start fleet has the single ship in the
    // second place instead of the first. The reputation masks have five entries, as for the
    // humans, but end in 2, where the other rows use only 1 and 3.
    rows.push_back({SpeciesFactory::zadurSpecies(), make<ZadurProfile>,
                    {.colonyShips = 3,
                     .resources = {3, 3, 5},
                     .beginFleet = {0, 1, 0, 0},
                     .startInfluenceIndex = -1,
                     .startSector = 232,
                     .abilities = {std::make_shared<ExploreSpeciesAbility>(1, 1),
                                    std::make_shared<InfluenceSpeciesAbility>(2),
                                    std::make_shared<ResearchSpeciesAbility>(1),
                                    std::make_shared<UpgradeSpeciesAbility>(2),
                                    std::make_shared<BuildSpeciesAbility>(2),
                                    std::make_shared<MoveSpeciesAbility>(2)},
                     .technologyNames = {TechnologyFactory::neutronBombsTechnology(),
                                         TechnologyFactory::gaussShieldTechnology()},
                     .tradeAttribute = std::make_shared<trade::ZadurTradeAttribute>(),
                     .orbitalCost = 5,
                     .monolithCost = 10,
                     .monolithVictoryPoints = 3,
                     .reputationMasks = {3, 3, 3, 3, 2}}});
    // The only row with four colony ships and with 2 as the first explore argument. Its two extra
    // abilities follow the six action abilities.
    rows.push_back({SpeciesFactory::dazeroSpecies(), make<DazeroProfile>,
                    {.colonyShips = 4,
                     .resources = {4, 4, 4},
                     .beginFleet = {1, 0, 0, 0},
                     .startInfluenceIndex = -1,
                     .startSector = 226,
                     .abilities = {std::make_shared<ExploreSpeciesAbility>(2, 1),
                                    std::make_shared<InfluenceSpeciesAbility>(2),
                                    std::make_shared<ResearchSpeciesAbility>(1),
                                    std::make_shared<UpgradeSpeciesAbility>(2),
                                    std::make_shared<BuildSpeciesAbility>(2),
                                    std::make_shared<MoveSpeciesAbility>(2),
                                    std::make_shared<SectorBonusOnEndSpeciesAbility>(1, 1),
                                    std::make_shared<PopulationDestructionSpeciesAbility>()},
                     .technologyNames = {TechnologyFactory::starbaseTechnology()},
                     .tradeAttribute = std::make_shared<trade::CommonTradeAttribute>(),
                     .orbitalCost = 5,
                     .monolithCost = 10,
                     .monolithVictoryPoints = 3,
                     .reputationMasks = {1, 3, 3, 3}}});
    // The human variants differ only in name and start sector, taken by position.
    const std::array<const std::string*, 6> terrans{
        &SpeciesFactory::terranDirectorateSpecies(),  &SpeciesFactory::terranFederationSpecies(),
        &SpeciesFactory::terranUnionSpecies(),        &SpeciesFactory::terranRepublicSpecies(),
        &SpeciesFactory::terranConglomerateSpecies(), &SpeciesFactory::terranAllianceSpecies()};
    // The index ties two lists together, so names and sectors must have the same length and order.
    // For i = 3 the name is the Republic's and the sector is 227.
    for (size_t i = 0; i < terrans.size(); ++i) {
        // The list holds dynamic values, so the entry is read as a number and converted to a
        // 32-bit integer before it goes into the row.
        int32_t sector = runtime::Number::toInt32(terranStartSectors.get(static_cast<int32_t>(i)).number());
        // Calling terranValues inside the loop is what gives each variant its own abilities; one
        // result made before the loop would share them among all six.
        rows.push_back({*terrans[i], make<TerranProfile>, terranValues(sector)});
    }
    return rows;
}

}  // namespace

// The factories passed in are read during construction, and this class stores no reference to
// them.
SpeciesFactory::SpeciesFactory(
    const research::technology::TechnologyFactory& technologyFactory, const ship::ShipPartFactory& shipPartFactory,
    const ship::ShipFactory& shipFactory, const population::PopulationPatternFactory& populationPatternFactory,
    const influence::InfluencePatternFactory& influencePatternFactory,
    const research::technologytrack::TechnologyTrackPatternFactory& technologyTrackPatternFactory)
    : Node("SpeciesFactory") {
    // The list is filled before the constructor returns, so lookups need no separate setup call.
    createStandardSpeciesProfiles(technologyFactory, shipPartFactory, shipFactory, populationPatternFactory,
                                  influencePatternFactory, technologyTrackPatternFactory);
}

// The technologies and parts are collected once and passed to every profile, so all designs draw
// on the same pool. The list then holds twelve player profiles at indexes 0 to 11 and the ancient
// one at index 12.
void SpeciesFactory::createStandardSpeciesProfiles(
    const research::technology::TechnologyFactory& technologyFactory, const ship::ShipPartFactory& shipPartFactory,
    const ship::ShipFactory& shipFactory, const population::PopulationPatternFactory& populationPatternFactory,
    const influence::InfluencePatternFactory& influencePatternFactory,
    const research::technologytrack::TechnologyTrackPatternFactory& technologyTrackPatternFactory) {
    // Built before the game options reach the technology factory, so the
    // pool is always the full standard deck.
    auto technologies = technologyFactory.technologiesForGameType(GameType::Standard());
    // The fixed parts are appended to this same list before the first profile is filled; a design
    // made earlier could not find them.
    auto shipParts = shipPartFactory.shipPartsForGameType(GameType::Standard(), true);
    shipParts->addAll(*shipPartFactory.immutableShipPartsForGameType(GameType::Standard(), true));

    auto profiles = orvik::collection::TypedList<SpeciesProfile>::create();
    // The vector returned here lives for the whole loop. The sector list is a temporary that may
    // be gone before the first pass, which does no harm because the rows already hold plain
    // integers.
    for (SpeciesRow& row : standardSpeciesRows(*terranStartSectors())) {
        // Creates the object with its name only; it has to be filled before it goes into the list.
        PlayerSpeciesProfilePtr profile = row.make(row.name);
        profile->fillPlayerSpeciesProfile(row.values, *technologies, *shipParts, shipFactory, populationPatternFactory,
                                          influencePatternFactory, technologyTrackPatternFactory);
        profiles->add(profile);
    }

    // The ancients are set up from ship parts and the ship factory alone, without technologies or
    // start values, which is why they have no row.
    auto ancient = std::make_shared<AncientProfile>(ancientSpecies());
    ancient->initializeAncientProfile(*shipParts, shipFactory);
    profiles->add(ancient);

    // Assigned only once the list is complete, so an exception during the setup leaves no partly
    // filled list in the member.
    _standardSpeciesProfiles = profiles;
}

// Searches the list from the front and returns the first profile with exactly this name; case
// matters. The result is the stored object, not a copy.
SpeciesProfilePtr SpeciesFactory::speciesProfile(const std::string& name,
                                                 const std::shared_ptr<GameType>& gameType) const {
    // Shared pointers compare by address, so only the Standard object itself passes; a null game
    // type returns null here.
    if (gameType != GameType::Standard()) return nullptr;
    for (const SpeciesProfilePtr& profile : *_standardSpeciesProfiles) {
        if (profile && profile->name() == name) return profile;
    }
    return nullptr;
}

SpeciesProfilePtr SpeciesFactory::speciesProfileForName(const std::string& name) const {
    // Standard is asked first, and a match there ends the search.
    if (auto profile = speciesProfile(name, GameType::Standard())) return profile;
    return speciesProfile(name, GameType::Supernova());
}

orvik::collection::CollectionPtr SpeciesFactory::allSpeciesProfilesForGameType(
    const std::string&, const std::shared_ptr<GameType>& gameType) const {
    if (gameType != GameType::Standard()) return nullptr;
    // This is the list the name lookup scans, so adding or removing an entry through it would
    // change later lookups.
    return _standardSpeciesProfiles;
}

// Compares whole names, so "terran" alone gives false, as does "ancient". A further human variant
// would have to be added here, in the array of names in standardSpeciesRows and in
// terranStartSectors.
bool SpeciesFactory::isTerranSpeciesName(const std::string& name) {
    return name == terranDirectorateSpecies() || name == terranFederationSpecies() || name == terranUnionSpecies() ||
           name == terranRepublicSpecies() || name == terranConglomerateSpecies() || name == terranAllianceSpecies();
}

ArrayListPtr SpeciesFactory::terranStartSectors() {
    auto sectors = ArrayList::create();
    // The order must match the array of names in standardSpeciesRows. These are the odd numbers
    // from 221 to 231; the other six rows use the even ones from 222 to 232, so no two playable
    // species share a start sector.
    for (int32_t sector : {221, 223, 225, 227, 229, 231}) sectors->add(sector);
    return sectors;
}

}  // namespace tavimore::model::species
