#include "tavimore/model/species/SpeciesFactory.h"

#include <array>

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
#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"

namespace tavimore::model::species {

using namespace profile;
using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;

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
    static const std::string name{"terran"};
    return name;
}

const std::string& SpeciesFactory::ancientSpecies() {
    static const std::string name{"ancient"};
    return name;
}

SpeciesFactory::SpeciesFactory(
    const research::technology::TechnologyFactory& technologyFactory, const ship::ShipPartFactory& shipPartFactory,
    const ship::ShipFactory& shipFactory, const population::PopulationPatternFactory& populationPatternFactory,
    const influence::InfluencePatternFactory& influencePatternFactory,
    const research::technologytrack::TechnologyTrackPatternFactory& technologyTrackPatternFactory)
    : Node("SpeciesFactory") {
    createStandardSpeciesProfiles(technologyFactory, shipPartFactory, shipFactory, populationPatternFactory,
                                  influencePatternFactory, technologyTrackPatternFactory);
}

void SpeciesFactory::createStandardSpeciesProfiles(
    const research::technology::TechnologyFactory& technologyFactory, const ship::ShipPartFactory& shipPartFactory,
    const ship::ShipFactory& shipFactory, const population::PopulationPatternFactory& populationPatternFactory,
    const influence::InfluencePatternFactory& influencePatternFactory,
    const research::technologytrack::TechnologyTrackPatternFactory& technologyTrackPatternFactory) {
    // Built before the game options reach the technology factory, so the
    // pool is always the full standard deck.
    ArrayListPtr technologies = technologyFactory.technologiesForGameType(GameType::Standard());
    ArrayListPtr shipParts = shipPartFactory.shipPartsForGameType(GameType::Standard(), true);
    shipParts->addAll(*shipPartFactory.immutableShipPartsForGameType(GameType::Standard(), true));

    auto profiles = ArrayList::create();
    auto alien = [&](PlayerSpeciesProfilePtr profile) {
        profile->initializePlayerSpeciesProfile(*technologies, *shipParts, shipFactory, populationPatternFactory,
                                                influencePatternFactory, technologyTrackPatternFactory);
        profiles->add(profile);
    };
    alien(std::make_shared<DuduzProfile>(duduzSpecies()));
    alien(std::make_shared<VedevizProfile>(vedevizSpecies()));
    alien(std::make_shared<RerudoProfile>(rerudoSpecies()));
    alien(std::make_shared<ZidevaradProfile>(zidevaradSpecies()));
    alien(std::make_shared<ZadurProfile>(zadurSpecies()));
    alien(std::make_shared<DazeroProfile>(dazeroSpecies()));

    // The human variants take their start sectors by position.
    ArrayListPtr sectors = terranStartSectors();
    const std::array<const std::string*, 6> terrans{&terranDirectorateSpecies(), &terranFederationSpecies(),
                                                    &terranUnionSpecies(),       &terranRepublicSpecies(),
                                                    &terranConglomerateSpecies(), &terranAllianceSpecies()};
    for (size_t i = 0; i < terrans.size(); ++i) {
        auto profile = std::make_shared<TerranProfile>(*terrans[i]);
        profile->initializeTerranProfile(*technologies, *shipParts, shipFactory, populationPatternFactory,
                                         influencePatternFactory, technologyTrackPatternFactory,
                                         runtime::Number::toInt32(sectors->get(static_cast<int32_t>(i)).number()));
        profiles->add(profile);
    }

    auto ancient = std::make_shared<AncientProfile>(ancientSpecies());
    ancient->initializeAncientProfile(*technologies, *shipParts, shipFactory, populationPatternFactory,
                                      influencePatternFactory, technologyTrackPatternFactory);
    profiles->add(ancient);

    _standardSpeciesProfiles = profiles;
}

SpeciesProfilePtr SpeciesFactory::speciesProfile(const std::string& name,
                                                 const std::shared_ptr<GameType>& gameType) const {
    if (gameType != GameType::Standard()) return nullptr;
    for (int32_t i = 0, n = _standardSpeciesProfiles->size(); i < n; ++i) {
        auto profile = _standardSpeciesProfiles->get(i).as<SpeciesProfile>();
        if (profile && profile->name() == name) return profile;
    }
    return nullptr;
}

SpeciesProfilePtr SpeciesFactory::speciesProfileForName(const std::string& name) const {
    if (auto profile = speciesProfile(name, GameType::Standard())) return profile;
    return speciesProfile(name, GameType::Supernova());
}

orvik::collection::CollectionPtr SpeciesFactory::allSpeciesProfilesForGameType(
    const std::string&, const std::shared_ptr<GameType>& gameType) const {
    if (gameType != GameType::Standard()) return nullptr;
    return _standardSpeciesProfiles;
}

bool SpeciesFactory::isTerranSpeciesName(const std::string& name) {
    return name == terranDirectorateSpecies() || name == terranFederationSpecies() || name == terranUnionSpecies() ||
           name == terranRepublicSpecies() || name == terranConglomerateSpecies() || name == terranAllianceSpecies();
}

ArrayListPtr SpeciesFactory::terranStartSectors() {
    auto sectors = ArrayList::create();
    for (int32_t sector : {221, 223, 225, 227, 229, 231}) sectors->add(sector);
    return sectors;
}

}  // namespace tavimore::model::species
