/*
 * Declares where this graph departs from the common one: three protected factories for conditions,
 * all returning the common condition types. That lets inherited code use the species' conditions
 * without naming them. The override keyword ties each signature to the base, so a change there
 * fails to compile here instead of quietly restoring the common test.
 */
#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/trees/CommonDecisionTree.h"

namespace tavimore::logic::ai::trees::species {

// The Vedeviz graph: the common graph with the species' own must-have
// technologies, upkeep test and must-have hexes.
class VedevizDecisionTree : public CommonDecisionTree {
    ORVIK_CLASS(VedevizDecisionTree)
public:
    VedevizDecisionTree();
    ~VedevizDecisionTree() override;

protected:
    std::shared_ptr<ai::conditions::AvailableMustHaveTechnologiesAICondition> availableMustHaveTechnologiesForPlayerModel(
        const PlayerModel& playerModel, const helper::AIConfig& aiConfig) override;
    std::shared_ptr<ai::conditions::IsUpkeepToAcceptAICondition> isUpkeepToAcceptForPlayerModel(
        const PlayerModel& playerModel, const helper::AIConfig& aiConfig) override;
    std::shared_ptr<ai::conditions::AvailableMustHaveHexesToInfluenceAICondition>
    availableMustHaveHexesToInfluenceForPlayerModel(const PlayerModel& playerModel, const helper::AIConfig& aiConfig) override;
};

}  // namespace tavimore::logic::ai::trees::species
