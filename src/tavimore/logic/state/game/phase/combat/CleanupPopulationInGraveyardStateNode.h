#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/game/phase/CleanupPopulationStateNode.h"

namespace tavimore::logic::state::game::phase::combat {

// A player chooses the graveyard of each cube of universal places and
// orbitals destroyed in the combat phase; the answer's counts go to the
// graveyards of their types and the player's pending counts become 0.
class CleanupPopulationInGraveyardStateNode : public CleanupPopulationStateNode {
    ORVIK_CLASS(CleanupPopulationInGraveyardStateNode)
public:
    explicit CleanupPopulationInGraveyardStateNode(std::shared_ptr<model::PlayerColor> newPlayerColor = nullptr,
                                                   int32_t newPopulationCountToResolve = 0,
                                                   int32_t newOrbitalCountToResolve = 0,
                                                   std::string name = "CleanupPopulationInGraveyardStateNode");
    ~CleanupPopulationInGraveyardStateNode() override;

    runtime::Value executeWithResponse() override;

protected:
    void processResourceType(const std::shared_ptr<model::ResourceType>& resourceType, int32_t resourceCount,
                             const std::shared_ptr<model::PlayerColor>& ownerColor,
                             const std::shared_ptr<model::GameModelNode>& gameModel) override;
};

using CleanupPopulationInGraveyardStateNodePtr = std::shared_ptr<CleanupPopulationInGraveyardStateNode>;

}  // namespace tavimore::logic::state::game::phase::combat
