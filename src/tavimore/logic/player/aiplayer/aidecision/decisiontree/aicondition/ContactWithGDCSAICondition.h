#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/ContactWithAncientAICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

// Whether the galactic centre is among the ancient hexes not yet won: the
// list (the same object under hexModelsForFight) is narrowed in place to the
// centre's hex alone, or emptied when the centre is not in it.
class ContactWithGDCSAICondition : public ContactWithAncientAICondition {
    ORVIK_CLASS(ContactWithGDCSAICondition)
public:
    ContactWithGDCSAICondition(const std::shared_ptr<model::player::PlayerColor>& playerColor,
                               const AIConfig& aiConfig);
    ~ContactWithGDCSAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
