#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/ContactWithAncientAICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether an ordinary ancient hex not yet won is worth at least the minimum
// to the seat: the list (the same object under hexModelsForFight) loses the
// galactic centre's hex and every hex worth less, in place.
class ContactWithPureAncientAICondition : public ContactWithAncientAICondition {
    ORVIK_CLASS(ContactWithPureAncientAICondition)
public:
    ContactWithPureAncientAICondition(int32_t minimalVictoryPoints,
                                      const std::shared_ptr<model::PlayerColor>& playerColor,
                                      const helper::AIConfig& aiConfig);
    ~ContactWithPureAncientAICondition() override;

    void evaluate() override;

    int32_t minimalVictoryPoints() const noexcept { return _minimalVictoryPoints; }

private:
    int32_t _minimalVictoryPoints;
};

}  // namespace tavimore::logic::ai::conditions
