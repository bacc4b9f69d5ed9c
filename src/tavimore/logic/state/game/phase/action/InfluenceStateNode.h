#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model::board::sector {
class Sector;
}
namespace tavimore::model::speciesability {
class InfluenceSpeciesAbility;
}

namespace tavimore::logic::state::game::phase::action {

// The Influence action: one answer takes the player's discs off some of its
// sectors (their population cubes come off the board) and puts discs on
// others. The cubes that cannot go home by themselves are then placed back
// on tracks of the player's choice, the discoveries of the sectors taken are
// resolved in the order taken, and the player readies two more colony ships
// (not capped here: passing caps them) before the action ends.
class InfluenceStateNode : public AbstractStateNode {
    ORVIK_CLASS(InfluenceStateNode)
public:
    static constexpr int32_t STANDARD_COLONY_SHIPS_TO_REFRESH_BY_INFLUENCE = 2;

    explicit InfluenceStateNode(
        std::shared_ptr<model::PlayerColor> playerColor = nullptr,
        std::shared_ptr<model::speciesability::InfluenceSpeciesAbility> influenceSpeciesAbility = nullptr,
        std::string name = "InfluenceStateNode");
    ~InfluenceStateNode() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    const std::shared_ptr<model::speciesability::InfluenceSpeciesAbility>& influenceSpeciesAbility() const noexcept {
        return _influenceSpeciesAbility;
    }
    bool isPopulationPlacesResolved() const noexcept { return _isPopulationPlacesResolved; }
    int32_t discoveriesCount() const noexcept { return _discoveriesCount; }
    int32_t currentDiscoveryNumber() const noexcept { return _currentDiscoveryNumber; }
    // The sectors taken whose discovery the player won, in order; none before the first.
    const orvik::collection::TypedListPtr<model::board::sector::Sector>& sectorsWithDiscovery() const noexcept {
        return _sectorsWithDiscovery;
    }

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

private:
    std::shared_ptr<model::PlayerColor> _playerColor;
    std::shared_ptr<model::speciesability::InfluenceSpeciesAbility> _influenceSpeciesAbility;
    bool _isPopulationPlacesResolved = false;
    int32_t _discoveriesCount = 0;
    int32_t _currentDiscoveryNumber = 0;
    orvik::collection::TypedListPtr<model::board::sector::Sector> _sectorsWithDiscovery;
    // The position of the next sector to resolve in _sectorsWithDiscovery.
    int32_t _sectorsWithDiscoveryIterator = 0;
};

using InfluenceStateNodePtr = std::shared_ptr<InfluenceStateNode>;

}  // namespace tavimore::logic::state::game::phase::action
