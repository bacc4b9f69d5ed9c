#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether the seat faces another player: one of its sectors and a
// neighbouring sector of another colour are joined by wormholes on both
// edges. The colours met, in the order first met, go under
// playerColorsInContact.
class ContactWithAnyPlayerAICondition : public AICondition {
    ORVIK_CLASS(ContactWithAnyPlayerAICondition)
public:
    ContactWithAnyPlayerAICondition(const std::shared_ptr<model::PlayerColor>& playerColor,
                                    const helper::AIConfig& aiConfig);
    ~ContactWithAnyPlayerAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
