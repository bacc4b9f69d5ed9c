/*
 * Declares a species variant that differs from its base only in the list of names set up when it
 * is constructed, so it overrides no evaluation.
 */
#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AvailableMustHaveTechnologiesAICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition::species {

// The Vedeviz must-have list: the common one, then "quantum-grid".
class VedevizAvailableMustHaveTechnologiesAICondition : public AvailableMustHaveTechnologiesAICondition {
    ORVIK_CLASS(VedevizAvailableMustHaveTechnologiesAICondition)
public:
    // Spelled out and not inherited with a using declaration, because its body has a name to add.
    VedevizAvailableMustHaveTechnologiesAICondition(const std::shared_ptr<model::player::PlayerColor>& playerColor,
                                                    const AIConfig& aiConfig);
    ~VedevizAvailableMustHaveTechnologiesAICondition() override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition::species
