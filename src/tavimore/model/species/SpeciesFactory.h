#pragma once

#include <memory>
#include <string>

#include "tavimore/model/GameType.h"
#include "tavimore/model/species/SpeciesProfile.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/Collection.h"
#include "orvik/collection/TypedList.h"
#include "quandrel/core/Node.h"

namespace tavimore::model::research::technology {
class TechnologyFactory;
}
namespace tavimore::model::ship {
class ShipPartFactory;
class ShipFactory;
}  // namespace tavimore::model::ship
namespace tavimore::model::population {
class PopulationPatternFactory;
}
namespace tavimore::model::influence {
class InfluencePatternFactory;
}
namespace tavimore::model::research::technologytrack {
class TechnologyTrackPatternFactory;
}

namespace tavimore::model::species {

// Builds the thirteen species profiles once, at construction, and hands out
// the same objects by full name: a player keeps its profile and the rules
// change it in place (designs, build factor). Every game root has its own
// factory, so two games never share a profile.
//
// The node name is "SpeciesFactory" ("GameRoot://SpeciesFactory").
class SpeciesFactory : public quandrel::core::Node {
    ORVIK_CLASS(SpeciesFactory)
public:
    // The start technologies come from the technology factory's full
    // standard deck; the designs are built from the standard supply parts
    // followed by the fixed parts, all with the basic flag set.
    SpeciesFactory(const research::technology::TechnologyFactory& technologyFactory,
                   const ship::ShipPartFactory& shipPartFactory, const ship::ShipFactory& shipFactory,
                   const population::PopulationPatternFactory& populationPatternFactory,
                   const influence::InfluencePatternFactory& influencePatternFactory,
                   const research::technologytrack::TechnologyTrackPatternFactory& technologyTrackPatternFactory);

    // The factory's own profile under the full name, or null ("terran" and
    // any other name no profile has).
    SpeciesProfilePtr speciesProfileForName(const std::string& name) const;
    // Standard: the factory's live collection of all thirteen profiles, in
    // the order they were made; any other game type (or none): null. name
    // is not used.
    orvik::collection::CollectionPtr allSpeciesProfilesForGameType(
        const std::string& name, const std::shared_ptr<GameType>& gameType) const;

    // The full names the rules, the computer players and the achievements
    // compare a profile's name with.
    static const std::string& duduzSpecies();              // "duduz"
    static const std::string& vedevizSpecies();            // "vedeviz"
    static const std::string& rerudoSpecies();             // "rerudo"
    static const std::string& zidevaradSpecies();          // "zidevarad"
    static const std::string& zadurSpecies();              // "zadur"
    static const std::string& dazeroSpecies();             // "dazero"
    static const std::string& terranDirectorateSpecies();  // "terran_directorate"
    static const std::string& terranFederationSpecies();   // "terran_federation"
    static const std::string& terranUnionSpecies();        // "terran_union"
    static const std::string& terranRepublicSpecies();     // "terran_republic"
    static const std::string& terranConglomerateSpecies(); // "terran_conglomerate"
    static const std::string& terranAllianceSpecies();     // "terran_alliance"
    // The species word of the six human variants; no profile has this name.
    static const std::string& terranSpecies();  // "terran"
    static const std::string& ancientSpecies();  // "ancient"

    // True for the six human variants' full names only.
    static bool isTerranSpeciesName(const std::string& name);

protected:
    // The Standard profile under the name; null for other game types.
    SpeciesProfilePtr speciesProfile(const std::string& name, const std::shared_ptr<GameType>& gameType) const;
    // A new list 221, 223, 225, 227, 229, 231: the start sectors of
    // Directorate, Federation, Union, Republic, Conglomerate and Alliance.
    static orvik::collection::ArrayListPtr terranStartSectors();

private:
    void createStandardSpeciesProfiles(
        const research::technology::TechnologyFactory& technologyFactory,
        const ship::ShipPartFactory& shipPartFactory, const ship::ShipFactory& shipFactory,
        const population::PopulationPatternFactory& populationPatternFactory,
        const influence::InfluencePatternFactory& influencePatternFactory,
        const research::technologytrack::TechnologyTrackPatternFactory& technologyTrackPatternFactory);

    // The profiles in the order they were made, each under its own name.
    orvik::collection::TypedListPtr<SpeciesProfile> _standardSpeciesProfiles;
};

using SpeciesFactoryPtr = std::shared_ptr<SpeciesFactory>;

}  // namespace tavimore::model::species
