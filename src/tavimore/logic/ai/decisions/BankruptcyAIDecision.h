#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/decisions/AIDecision.h"

namespace tavimore::logic::ai::decisions {

// Which influence discs to withdraw, and where their cubes go, when the
// seat cannot pay its upkeep. It stores only the base's list.
class BankruptcyAIDecision : public AIDecision {
    ORVIK_CLASS(BankruptcyAIDecision)
public:
    BankruptcyAIDecision() = default;

    void compute(const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig) override;
};

}  // namespace tavimore::logic::ai::decisions
