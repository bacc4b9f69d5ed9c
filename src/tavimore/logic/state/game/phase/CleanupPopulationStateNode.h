#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model {
class GameModelNode;
class ResourceType;
}  // namespace tavimore::model

namespace tavimore::logic::state::game::phase {

// Asks a player where freed population cubes go (a CleanupPopulationRequest
// with the cube counts) and applies the answer, track by track in the
// answer's map order, without checking it. An answer whose map is none
// places no cube.
class CleanupPopulationStateNode : public AbstractStateNode {
    ORVIK_CLASS(CleanupPopulationStateNode)
public:
    explicit CleanupPopulationStateNode(std::shared_ptr<model::PlayerColor> playerColor = nullptr,
                                        int32_t populationCountToResolve = 0, int32_t orbitalCountToResolve = 0,
                                        std::string name = "CleanupPopulationStateNode");
    ~CleanupPopulationStateNode() override;

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    int32_t populationCountToResolve() const noexcept { return _populationCountToResolve; }
    int32_t orbitalCountToResolve() const noexcept { return _orbitalCountToResolve; }

protected:
    // One entry of the answer: here the owner's income index of the type
    // goes down by the count (the cubes go back onto that track).
    virtual void processResourceType(const std::shared_ptr<model::ResourceType>& resourceType, int32_t resourceCount,
                                     const std::shared_ptr<model::PlayerColor>& ownerColor,
                                     const std::shared_ptr<model::GameModelNode>& gameModel);

    std::shared_ptr<model::PlayerColor> _playerColor;
    int32_t _populationCountToResolve;
    int32_t _orbitalCountToResolve;
};

using CleanupPopulationStateNodePtr = std::shared_ptr<CleanupPopulationStateNode>;

}  // namespace tavimore::logic::state::game::phase
