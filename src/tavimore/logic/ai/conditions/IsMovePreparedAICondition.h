#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether the planned route maps are worth a Move action: one of them fits
// the moves the seat can make (move factor times the influence discs still
// to use, whatever is already promised), or, before the last round, one of
// its routes passes through at least one hex on the way.
class IsMovePreparedAICondition : public AICondition {
    ORVIK_CLASS(IsMovePreparedAICondition)
public:
    IsMovePreparedAICondition(const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig);
    ~IsMovePreparedAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
