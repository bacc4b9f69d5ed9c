#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/model/PlayerColor.h"
#include "orvik/enum/Enum.h"

namespace tavimore::model {

// The twelve playable species as the menus and screens show them. The six
// human variants come first; constants i and i + 6 share seat colour and
// display colour, so only one of each pair can sit at a table. The ancients
// have no constant.
//
// A species is never stored: seats, saved rows and messages carry its full
// name, which is also the key of its profile in the species factory.
class Species : public orvik::enum_::Enum {
    ORVIK_CLASS(Species)
public:
    Species() = default;
    Species(uint32_t color, std::shared_ptr<PlayerColor> playerColor, std::string name, std::string subName,
            std::string displayName);

    static const std::shared_ptr<Species>& TerranRepublic();
    static const std::shared_ptr<Species>& TerranDirectorate();
    static const std::shared_ptr<Species>& TerranFederation();
    static const std::shared_ptr<Species>& TerranConglomerate();
    static const std::shared_ptr<Species>& TerranAlliance();
    static const std::shared_ptr<Species>& TerranUnion();
    static const std::shared_ptr<Species>& Duduz();
    static const std::shared_ptr<Species>& Vedeviz();
    static const std::shared_ptr<Species>& Rerudo();
    static const std::shared_ptr<Species>& Zidevarad();
    static const std::shared_ptr<Species>& Zadur();
    static const std::shared_ptr<Species>& Dazero();
    // All constants in order.
    static const std::vector<std::shared_ptr<Species>>& all();

    // The first constant in order whose species word equals name ("terran"
    // gives TerranRepublic), or null.
    static std::shared_ptr<Species> getSpeciesByName(const std::string& name);
    // The constant whose full name equals fullName, or null ("ancient" included).
    static std::shared_ptr<Species> getSpeciesByFullName(const std::string& fullName);

    // One of the six human variants.
    bool terran() const { return name == "terran"; }
    // The first constant in order with the same seat colour: the human
    // variant of this colour (a human variant gives itself).
    const std::shared_ptr<Species>& correspondingSpecies() const;

    // 24-bit RGB colour of the species' symbols, fleets and avatars.
    const uint32_t color = 0;
    // The seat colour.
    const std::shared_ptr<PlayerColor> playerColor;
    // The species word ("terran", "duduz"): asset names of symbols and ship pictures.
    const std::string name;
    // The variant word ("republic"), empty for a species without variants.
    const std::string subName;
    // name, or name "_" subName: the profile key and the asset name of avatars
    // and ambassador pictures.
    const std::string fullName;
    // The en_US text of the "species_ui" bundle under fullName.
    const std::string displayName;
};

using SpeciesPtr = std::shared_ptr<Species>;

}  // namespace tavimore::model
