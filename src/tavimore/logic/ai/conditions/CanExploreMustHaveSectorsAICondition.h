#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/CanExploreAICondition.h"

namespace tavimore::logic::ai::conditions {

// Exploration that cannot wait: an inner or middle position to explore.
class CanExploreMustHaveSectorsAICondition : public CanExploreAICondition {
    ORVIK_CLASS(CanExploreMustHaveSectorsAICondition)
public:
    using CanExploreAICondition::CanExploreAICondition;
    ~CanExploreMustHaveSectorsAICondition() override;

protected:
    bool hasHexModelsToExplore() const override;
};

}  // namespace tavimore::logic::ai::conditions
