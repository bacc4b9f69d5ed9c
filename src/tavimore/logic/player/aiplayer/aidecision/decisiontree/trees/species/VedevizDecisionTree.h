/*
 * Declares a species tree whose differences are confined to the choice of three conditions, with
 * no branch hook overridden.
 */
#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/CommonDecisionTree.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees::species {

// The Vedeviz graph: the common graph with the species' own must-have
// technologies, upkeep test and must-have hexes.
class VedevizDecisionTree : public CommonDecisionTree {
    ORVIK_CLASS(VedevizDecisionTree)
public:
    VedevizDecisionTree();
    ~VedevizDecisionTree() override;

protected:
    // Keep override on these hooks: if the base signature changed, a hook without it could become
    // an unrelated method, and the graph would quietly go back to the common condition.
    std::shared_ptr<aicondition::AvailableMustHaveTechnologiesAICondition> availableMustHaveTechnologiesForPlayerModel(
        const PlayerModel& playerModel, const AIConfig& aiConfig) override;
    std::shared_ptr<aicondition::IsUpkeepToAcceptAICondition> isUpkeepToAcceptForPlayerModel(
        const PlayerModel& playerModel, const AIConfig& aiConfig) override;
    std::shared_ptr<aicondition::AvailableMustHaveHexesToInfluenceAICondition>
    availableMustHaveHexesToInfluenceForPlayerModel(const PlayerModel& playerModel, const AIConfig& aiConfig) override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees::species
