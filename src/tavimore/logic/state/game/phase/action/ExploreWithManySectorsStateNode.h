#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/game/phase/action/ExploreStateNode.h"

namespace tavimore::logic::state::game::phase::action {

// The Explore action of a species that draws several tiles: one
// exploration, whatever `hexesToChoose` says, with `sectorsToChoose` tiles
// drawn from the ring's stack (fewer when the stack is short); the tile the
// answer selects is placed and the others are discarded, all of them when
// the answer is cancelled. Then the won discovery, as in ExploreStateNode.
class ExploreWithManySectorsStateNode : public ExploreStateNode {
    ORVIK_CLASS(ExploreWithManySectorsStateNode)
public:
    explicit ExploreWithManySectorsStateNode(
        std::shared_ptr<model::PlayerColor> playerColor = nullptr,
        std::shared_ptr<model::speciesability::ExploreSpeciesAbility> exploreSpeciesAbility = nullptr,
        std::string name = "ExploreWithManySectorsStateNode");
    ~ExploreWithManySectorsStateNode() override;

    bool isExploreResolved() const noexcept { return _isExploreResolved; }
    // The tiles drawn for the answer, top first; none before it.
    const orvik::collection::TypedListPtr<model::board::sector::Sector>& sectorsToExplore() const noexcept {
        return _sectorsToExplore;
    }

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

private:
    bool _isExploreResolved = false;
    orvik::collection::TypedListPtr<model::board::sector::Sector> _sectorsToExplore;
};

using ExploreWithManySectorsStateNodePtr = std::shared_ptr<ExploreWithManySectorsStateNode>;

}  // namespace tavimore::logic::state::game::phase::action
