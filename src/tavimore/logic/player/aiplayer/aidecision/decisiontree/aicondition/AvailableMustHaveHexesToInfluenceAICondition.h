#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AvailableHexesToInfluenceAICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

// Influence that cannot wait: sectors with at least 2 free places the seat
// may occupy, never in the last round.
class AvailableMustHaveHexesToInfluenceAICondition : public AvailableHexesToInfluenceAICondition {
    ORVIK_CLASS(AvailableMustHaveHexesToInfluenceAICondition)
public:
    using AvailableHexesToInfluenceAICondition::AvailableHexesToInfluenceAICondition;
    ~AvailableMustHaveHexesToInfluenceAICondition() override;

    bool isValuableHexModelToInfluence(const std::shared_ptr<model::board::HexModel>& hexModel,
                                       const model::player::PlayerModelPtr& playerModel,
                                       const AIConfig& aiConfig) const override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
