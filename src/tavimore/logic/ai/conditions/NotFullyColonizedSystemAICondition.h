#pragma once

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/logic/request/action/colonize/ColonizationInfo.h"

namespace tavimore::logic::ai::conditions {

// Whether the seat's own sectors have free population places it may
// colonise now: free, ordinary or advanced with the matching technology,
// and accepted by the rules for one of the place's resource types. The
// records name the place only; the colonise strategy chooses the type.
class NotFullyColonizedSystemAICondition : public AICondition {
    ORVIK_CLASS(NotFullyColonizedSystemAICondition)
public:
    using ColonizationInfos = orvik::collection::TypedListPtr<request::action::colonize::ColonizationInfo>;

    using AICondition::AICondition;
    ~NotFullyColonizedSystemAICondition() override;

    void evaluate() override;

    // In the board's sector order, then planet and place order; null when none.
    const ColonizationInfos& potentialColonizations() const noexcept { return _potentialColonizations; }

protected:
    void clearPotentialColonizations() noexcept { _potentialColonizations = nullptr; }

private:
    ColonizationInfos _potentialColonizations;
};

}  // namespace tavimore::logic::ai::conditions
