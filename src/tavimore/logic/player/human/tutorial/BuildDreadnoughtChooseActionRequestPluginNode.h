/*
 * Declares a choice step whose key and page are fixed by its constructor, so that the availability
 * test is the one rule it adds to the shared tutorial choice.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 19: only Build allowed, at (1, 2), with "tutorial_build.html".
class BuildDreadnoughtChooseActionRequestPluginNode : public TutorialPlayerChooseActionRequestPluginNode {
    ORVIK_CLASS(BuildDreadnoughtChooseActionRequestPluginNode)
public:
    BuildDreadnoughtChooseActionRequestPluginNode();
    ~BuildDreadnoughtChooseActionRequestPluginNode() override;

    bool isActionSpeciesAbilityAvailable(const model::speciesability::SpeciesAbility& action) const override;
};

}  // namespace tavimore::logic::player::human::tutorial
