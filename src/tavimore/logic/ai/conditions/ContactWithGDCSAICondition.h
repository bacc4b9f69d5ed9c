#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/ContactWithAncientAICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether the galactic centre is among the ancient hexes not yet won: the
// list (the same object under hexModelsForFight) is narrowed in place to the
// centre's hex alone, or emptied when the centre is not in it.
class ContactWithGDCSAICondition : public ContactWithAncientAICondition {
    ORVIK_CLASS(ContactWithGDCSAICondition)
public:
    ContactWithGDCSAICondition(const std::shared_ptr<model::PlayerColor>& playerColor,
                               const helper::AIConfig& aiConfig);
    ~ContactWithGDCSAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
