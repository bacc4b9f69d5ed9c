#pragma once

#include <cstdint>
#include <memory>

namespace tavimore::model {
class GameModelNode;
class PlayerColor;
class ResourceType;
}
namespace tavimore::logic {
class GameRulesNode;
}

namespace tavimore::logic::player::human::plugin::upkeep {

// One planned colonization of the upkeep colonization plugin: a hex, a
// planet of its sector (the orbital is one of the entries), the population
// place found for it (-1: none) and the cube's resource (null while the
// person still has to choose it). Equal by hex, planet and place.
struct ColonizationData {
    int32_t hexIdx = 0;
    int32_t planetIndex = 0;
    std::shared_ptr<model::ResourceType> resourceType;
    int32_t populationIndex = -1;

    ColonizationData(int32_t hexIdx, int32_t planetIndex, std::shared_ptr<model::ResourceType> resourceType = nullptr,
                     int32_t populationIndex = -1);

    bool equals(const ColonizationData& other) const noexcept;
    // A 32-bit fold of hex, planet and place.
    int32_t hashCode() const noexcept;

    // The place search: the first place of the planet, in index order and
    // skipping occupiedPlaceIndex, that the rules let the player colonise
    // with some resource type (tried in ResourceType order). Sets
    // populationIndex (-1 without one) and resourceType (the place's type
    // when it accepts exactly one, else null).
    void colonize(const std::shared_ptr<model::GameModelNode>& gameModel, GameRulesNode& gameRules,
                  const std::shared_ptr<model::PlayerColor>& playerColor, int32_t occupiedPlaceIndex = -1);
};

}  // namespace tavimore::logic::player::human::plugin::upkeep
