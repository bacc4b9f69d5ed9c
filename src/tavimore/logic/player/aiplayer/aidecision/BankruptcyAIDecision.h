#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/AIDecision.h"

namespace tavimore::logic::player::aiplayer::aidecision {

// Which influence discs to withdraw, and where their cubes go, when the
// seat cannot pay its upkeep. It stores only the base's list.
class BankruptcyAIDecision : public AIDecision {
    ORVIK_CLASS(BankruptcyAIDecision)
public:
    BankruptcyAIDecision() = default;

    void compute(const model::player::PlayerModelPtr& playerModel, const AIConfig& aiConfig) override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision
