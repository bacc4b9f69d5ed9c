/*
 * Declares a condition with nothing of its own beyond a constructor and a destructor: it has no
 * evaluate here, so what sets it apart from its base has to be put in place while it is
 * constructed.
 */
#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AvailableMustHaveTechnologiesAICondition.h"

namespace tavimore::logic::ai::conditions::species {

// The Vedeviz must-have list: the common one, then "quantum-grid".
class VedevizAvailableMustHaveTechnologiesAICondition : public AvailableMustHaveTechnologiesAICondition {
    ORVIK_CLASS(VedevizAvailableMustHaveTechnologiesAICondition)
public:
    VedevizAvailableMustHaveTechnologiesAICondition(const std::shared_ptr<model::PlayerColor>& playerColor,
                                                    const helper::AIConfig& aiConfig);
    ~VedevizAvailableMustHaveTechnologiesAICondition() override;
};

}  // namespace tavimore::logic::ai::conditions::species
