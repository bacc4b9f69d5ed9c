/*
 * Declares a condition that lets a tree treat a walk with planned routes differently from one
 * without.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

// Whether some route map is planned on the walk.
class IsAnyShipToMoveAICondition : public AICondition {
    ORVIK_CLASS(IsAnyShipToMoveAICondition)
public:
    IsAnyShipToMoveAICondition(const std::shared_ptr<model::player::PlayerColor>& playerColor,
                               const AIConfig& aiConfig);
    ~IsAnyShipToMoveAICondition() override;

    // In the Duduz and Rerudo trees a fulfilled answer bypasses the space structures branch, and
    // in the Rerudo tree the research branch as well.
    void evaluate() override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
