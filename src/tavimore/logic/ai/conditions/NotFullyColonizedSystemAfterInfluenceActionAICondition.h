#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/NotFullyColonizedSystemAICondition.h"

namespace tavimore::logic::ai::conditions {

// Colonising with the colony ships an influence action handed out beyond
// the seat's maximum, which are lost when it passes. While the seat holds
// no more than its maximum it is not fulfilled, keeps no list and stays
// unevaluated, so every later query tests again.
class NotFullyColonizedSystemAfterInfluenceActionAICondition : public NotFullyColonizedSystemAICondition {
    ORVIK_CLASS(NotFullyColonizedSystemAfterInfluenceActionAICondition)
public:
    using NotFullyColonizedSystemAICondition::NotFullyColonizedSystemAICondition;
    ~NotFullyColonizedSystemAfterInfluenceActionAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
