#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/trees/CommonDecisionTree.h"

namespace tavimore::logic::ai::trees::species {

// The Duduz graph: the common main chain without the two ancients stages
// (the species never attacks the ancients), so a planned move and the
// space structures lead straight to the galactic-centre attack, and the
// last attack stage leads to the move-prepared test. Its must-have hexes
// also count sectors that hold ancient ships.
class DuduzDecisionTree : public CommonDecisionTree {
    ORVIK_CLASS(DuduzDecisionTree)
public:
    DuduzDecisionTree();
    ~DuduzDecisionTree() override;

protected:
    bool fightsAncients() const override { return false; }
    std::shared_ptr<ai::conditions::AvailableMustHaveHexesToInfluenceAICondition>
    availableMustHaveHexesToInfluenceForPlayerModel(const PlayerModel& playerModel, const helper::AIConfig& aiConfig) override;
};

}  // namespace tavimore::logic::ai::trees::species
