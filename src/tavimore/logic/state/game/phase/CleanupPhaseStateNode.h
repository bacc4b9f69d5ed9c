#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::logic::state::game::phase {

// The clean-up of one player: colony ships and the influence discs on
// actions come back, and the population cubes in the graveyards go back to
// their own tracks; those that do not fit are placed by the player in one
// CleanupPopulationStateNode.
//
// A track can stand below 0 (a cube sent to a track at 0 elsewhere). Of g
// graveyard cubes of a type, min(g, max(0, index)) go back to that track;
// the rest are placed by the player. So no cube ever moves between tracks
// here, and for an index of 0 or more this is the plain rule: lower the
// index by g down to 0, the rest over.
class CleanupPhaseStateNode : public AbstractStateNode {
    ORVIK_CLASS(CleanupPhaseStateNode)
public:
    explicit CleanupPhaseStateNode(std::shared_ptr<model::PlayerColor> playerColor = nullptr,
                                   std::string name = "CleanupPhaseStateNode");
    ~CleanupPhaseStateNode() override;

    runtime::Value execute() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    bool graveyardsProcessed() const noexcept { return _graveyardsProcessed; }

private:
    std::shared_ptr<model::PlayerColor> _playerColor;
    bool _graveyardsProcessed = false;
};

using CleanupPhaseStateNodePtr = std::shared_ptr<CleanupPhaseStateNode>;

}  // namespace tavimore::logic::state::game::phase
