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
class ExploreSpeciesAbility;
}
namespace tavimore::logic::request::action {
class ExploreRequest;
}

namespace tavimore::logic::state::game::phase::action {

// The Explore action of a species that draws one tile per exploration: one
// ExploreRequest per hex the species may explore (`hexesToChoose`), each
// answer applied before the next request (the drawn tile placed, with the
// player's disc when asked, or discarded), then one discovery state per
// sector whose discovery the player won, in the order won, and back.
//
// After every answer a ring whose stack is down to one tile or none gets its
// discard pile shuffled back under it (the first such ring, inner before
// middle before outer, and at most one per answer).
class ExploreStateNode : public AbstractStateNode {
    ORVIK_CLASS(ExploreStateNode)
public:
    using SectorPtr = std::shared_ptr<model::board::sector::Sector>;

    explicit ExploreStateNode(std::shared_ptr<model::PlayerColor> playerColor = nullptr,
                              std::shared_ptr<model::speciesability::ExploreSpeciesAbility> exploreSpeciesAbility =
                                  nullptr,
                              std::string name = "ExploreStateNode");
    ~ExploreStateNode() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    const std::shared_ptr<model::speciesability::ExploreSpeciesAbility>& exploreSpeciesAbility() const noexcept {
        return _exploreSpeciesAbility;
    }
    int32_t currentProcessedRequest() const noexcept { return _currentProcessedRequest; }
    int32_t discoveriesCount() const noexcept { return _discoveriesCount; }
    int32_t currentDiscoveryNumber() const noexcept { return _currentDiscoveryNumber; }
    // The sectors whose discovery the player won, in order; none before the first.
    const orvik::collection::TypedListPtr<model::board::sector::Sector>& sectorsWithDiscovery() const noexcept {
        return _sectorsWithDiscovery;
    }

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

protected:
    // Places the tile on the answer's hex, turned as the answer says, with the
    // player's disc when asked, and notes a discovery the player may take.
    void placeSector(const SectorPtr& sector, const request::action::ExploreRequest& answer);
    // Pushes the next discovery state; null when every won discovery is resolved.
    runtime::Value nextDiscoveryResult();
    // Shuffles the discard pile of the first short ring back under its stack.
    void reshuffleShortStack();

    std::shared_ptr<model::PlayerColor> _playerColor;
    std::shared_ptr<model::speciesability::ExploreSpeciesAbility> _exploreSpeciesAbility;
    int32_t _currentProcessedRequest = 0;
    int32_t _discoveriesCount = 0;
    int32_t _currentDiscoveryNumber = 0;
    orvik::collection::TypedListPtr<model::board::sector::Sector> _sectorsWithDiscovery;
    // The position of the next sector to resolve in _sectorsWithDiscovery.
    int32_t _sectorsWithDiscoveryIterator = 0;
};

using ExploreStateNodePtr = std::shared_ptr<ExploreStateNode>;

}  // namespace tavimore::logic::state::game::phase::action
