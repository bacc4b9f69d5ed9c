#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanExploreAICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

// Exploration that cannot wait: an inner or middle position to explore.
class CanExploreMustHaveSectorsAICondition : public CanExploreAICondition {
    ORVIK_CLASS(CanExploreMustHaveSectorsAICondition)
public:
    using CanExploreAICondition::CanExploreAICondition;
    ~CanExploreMustHaveSectorsAICondition() override;

protected:
    bool hasHexModelsToExplore() const override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
