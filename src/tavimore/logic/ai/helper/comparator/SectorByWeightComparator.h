#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"
#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::model::board::sector {
class Planet;
class Sector;
}  // namespace tavimore::model::board::sector
namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::logic::ai::helper::comparator {

// Sectors by what they are worth to the seat, lightest (poorest) first:
// population places occupied and still to occupy, the resource types they
// accept (single-type places ranked by the seat's wanted types), victory
// points (weighed heavily in the last two rounds) and monoliths. Built for
// one sort; weights are read afresh at every comparison. Like every AI
// comparator, equals answers false and the hash is 0.
class SectorByWeightComparator : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(SectorByWeightComparator)
public:
    using ResourceTypes = orvik::collection::TypedList<model::ResourceType>;

    static constexpr double WEIGHT_FOR_POPULATION_PLACE = 10;
    static constexpr double WEIGHT_FOR_POPULATION_PLACE_TO_OCCUPY = 9;
    static constexpr double WEIGHT_FOR_RESOURCES_TO_ACCEPT = 1;
    static constexpr double WEIGHT_FOR_RESOURCE = 0.1;
    static constexpr double WEIGHT_FOR_VICTORY_POINTS = 0.01;
    static constexpr double WEIGHT_FOR_VICTORY_POINTS_ON_END = 10;
    static constexpr double WEIGHT_FOR_MONOLITH_VP = 50;

    // The resource types as sortResourceTypes gives them for the seat,
    // heaviest first.
    SectorByWeightComparator(std::shared_ptr<const ResourceTypes> resourceTypes,
                             std::shared_ptr<model::PlayerColor> playerColor,
                             const ai::helper::AIConfig& aiConfig);

    // -1 when a weighs less, 1 when more, 0 when equal; a value that is not
    // a sector is the null-reference error.
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override;

    // The seat's weight of the sector.
    static double weightForSector(const std::shared_ptr<model::board::sector::Sector>& sector,
                                  const ResourceTypes& resourceTypes,
                                  const std::shared_ptr<model::PlayerColor>& playerColor,
                                  const ai::helper::AIConfig& aiConfig);
    // The planet's free places the seat may occupy, by the helper of the
    // configuration.
    static int32_t populationPlacesToOccupyCountForPlanet(
        const std::shared_ptr<model::board::sector::Planet>& planet,
        const std::shared_ptr<model::PlayerColor>& playerColor, const ai::helper::AIConfig& aiConfig);

protected:
    std::shared_ptr<const ResourceTypes> _resourceTypes;
    std::shared_ptr<model::PlayerColor> _playerColor;
    ai::helper::AIConfig _aiConfig;
};

}  // namespace tavimore::logic::ai::helper::comparator
