/*
 * Declares a must-have exploration condition that keeps the base constructors and changes one
 * decision step.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/CanExploreMustHaveSectorsAICondition.h"

namespace tavimore::logic::ai::conditions::species {

// The Rerudo urgent exploration: a middle position only.
class RerudoCanExploreMustHaveSectorsAICondition : public CanExploreMustHaveSectorsAICondition {
    ORVIK_CLASS(RerudoCanExploreMustHaveSectorsAICondition)
public:
    using CanExploreMustHaveSectorsAICondition::CanExploreMustHaveSectorsAICondition;
    ~RerudoCanExploreMustHaveSectorsAICondition() override;

protected:
    // Must match the base signature, const included, or the override will not compile.
    bool hasHexModelsToExplore() const override;
};

}  // namespace tavimore::logic::ai::conditions::species
