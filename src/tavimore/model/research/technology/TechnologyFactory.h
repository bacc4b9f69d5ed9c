#pragma once

#include <memory>
#include <string>

#include "tavimore/model/GameType.h"
#include "orvik/collection/TypedList.h"
#include "quandrel/core/Node.h"

namespace tavimore::model::research::technology {

class Technology;

// The catalogue of technologies: builds the standard deck in its fixed order.
// The order, the copy counts and the plasma-missile rule are part of the
// stored format, because requests name a technology by the first position
// of an equal entry in the game's full list.
//
// A scene node named "TechnologyFactory": every game root owns one, so two
// games never share technology objects.
class TechnologyFactory : public quandrel::core::Node {
    ORVIK_CLASS(TechnologyFactory)
public:
    TechnologyFactory();

    // The identifiers; the rest of the game names technologies through these.
    static const std::string& neutronBombsTechnology();
    static const std::string& starbaseTechnology();
    static const std::string& plasmaCannonTechnology();
    static const std::string& phaseShieldTechnology();
    static const std::string& advancedMiningTechnology();
    static const std::string& tachyonSourceTechnology();
    static const std::string& plasmaMissileTechnology();
    static const std::string& gluonComputerTechnology();
    static const std::string& gaussShieldTechnology();
    static const std::string& improvedHullTechnology();
    static const std::string& fusionSourceTechnology();
    static const std::string& positronComputerTechnology();
    static const std::string& advancedEconomyTechnology();
    static const std::string& tachyonDriveTechnology();
    static const std::string& antimatterCannonTechnology();
    static const std::string& quantumGridTechnology();
    static const std::string& nanorobotsTechnology();
    static const std::string& fusionDriveTechnology();
    static const std::string& advancedRoboticsTechnology();
    static const std::string& orbitalTechnology();
    static const std::string& advancedLabsTechnology();
    static const std::string& monolithTechnology();
    static const std::string& artifactKeyTechnology();
    static const std::string& wormholeGenerTechnology();

    // Read at every call: set it before the game model's deck is built.
    bool noPlasmaMissiles() const noexcept { return _noPlasmaMissiles; }
    void setNoPlasmaMissiles(bool value) noexcept { _noPlasmaMissiles = value; }

    // The standard deck for the Standard game type, null for any other.
    orvik::collection::TypedListPtr<Technology> technologiesForGameType(
        const std::shared_ptr<GameType>& gameType) const;
    // A new list of new technologies in the deck's order (96 entries, 93
    // without plasma missiles); all copies of one row are one object.
    orvik::collection::TypedListPtr<Technology> createStandardTechnologies() const;

private:
    bool _noPlasmaMissiles = false;
};

using TechnologyFactoryPtr = std::shared_ptr<TechnologyFactory>;

}  // namespace tavimore::model::research::technology
