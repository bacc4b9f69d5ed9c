#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AICondition.h"
#include "tavimore/model/player/aiplayer/aidecision/AIResearchPlan.h"

namespace tavimore::logic::player::aiplayer::aidecision::aistrategy::research {
class AIChooseTechnologyStrategy;
}

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

// Whether a research plan worth an action exists: the heaviest plan of
// technologies on offer, weighed by the species' technology weights, which
// the research strategy turns into the research request.
//
// Its plan search is not written yet and refuses as an unwritten operation
// does; graphs cannot use it until it is. The plan is its finding.
class AvailableTechnologiesAICondition : public AICondition {
    ORVIK_CLASS(AvailableTechnologiesAICondition)
public:
    AvailableTechnologiesAICondition(
        std::shared_ptr<aistrategy::research::AIChooseTechnologyStrategy> chooseTechnologyStrategy,
        const std::shared_ptr<model::player::PlayerColor>& playerColor, const AIConfig& aiConfig);
    ~AvailableTechnologiesAICondition() override;

    void evaluate() override;

    // The plan chosen by the last evaluation; null unless it was fulfilled.
    const model::player::aiplayer::aidecision::AIResearchPlanPtr& aiResearchPlan() const noexcept {
        return _aiResearchPlan;
    }
    const std::shared_ptr<aistrategy::research::AIChooseTechnologyStrategy>& chooseTechnologyStrategy()
        const noexcept {
        return _chooseTechnologyStrategy;
    }

protected:
    void setAIResearchPlan(model::player::aiplayer::aidecision::AIResearchPlanPtr plan) noexcept {
        _aiResearchPlan = std::move(plan);
    }

private:
    std::shared_ptr<aistrategy::research::AIChooseTechnologyStrategy> _chooseTechnologyStrategy;
    model::player::aiplayer::aidecision::AIResearchPlanPtr _aiResearchPlan;
};

using AvailableTechnologiesAIConditionPtr = std::shared_ptr<AvailableTechnologiesAICondition>;

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
