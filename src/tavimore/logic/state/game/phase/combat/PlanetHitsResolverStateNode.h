#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/TypedMap.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model {
class GameModelNode;
}
namespace tavimore::model::board {
class HexModel;
}

namespace tavimore::logic::state::game::phase::combat {

// Removes the cubes that the dice of an attack on population hit, in the
// assignment's key order. A die that hits an orbital empties it when it is
// occupied; a die that hits a planet empties its first occupied place. A
// cube of a single-resource place goes to the owner's graveyard at once;
// those of universal places and orbitals wait for the owner's choice after
// the combat phase (the owner's pending counts). Dice that miss, aim at a
// planet index outside the sector or at a planet without cubes remove
// nothing.
class PlanetHitsResolverStateNode : public AbstractStateNode {
    ORVIK_CLASS(PlanetHitsResolverStateNode)
public:
    using HitAssignmentPtr = orvik::collection::TypedMapPtr<int32_t, int32_t>;

    // Keeps a copy of the assignment (an empty one when given none).
    explicit PlanetHitsResolverStateNode(const HitAssignmentPtr& assignedHits = nullptr,
                                         std::shared_ptr<model::board::HexModel> battlePlaceHexModel = nullptr,
                                         std::string name = "PlanetHitsResolverStateNode");
    ~PlanetHitsResolverStateNode() override;

    runtime::Value execute() override;

    const HitAssignmentPtr& assignedHits() const noexcept { return _assignedHits; }
    const std::shared_ptr<model::board::HexModel>& battlePlaceHexModel() const noexcept {
        return _battlePlaceHexModel;
    }

    // Adds the counts to the pending counts of the hex's sector owner, on
    // top of what earlier attacks of the phase left there.
    static void addCubesToResolve(const std::shared_ptr<model::board::HexModel>& hexModel, int32_t populationPlaces,
                                  int32_t orbitals, const model::GameModelNode& gameModel);

private:
    HitAssignmentPtr _assignedHits;
    std::shared_ptr<model::board::HexModel> _battlePlaceHexModel;
    bool _isDone = false;
};

using PlanetHitsResolverStateNodePtr = std::shared_ptr<PlanetHitsResolverStateNode>;

}  // namespace tavimore::logic::state::game::phase::combat
