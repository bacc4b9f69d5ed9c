/*
 * Declares a choice step that leaves page and key handling to the shared tutorial choice and
 * supplies just the test for which action may be taken.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 16: only Research allowed, at (1, 0), with "tutorial_research.html".
class ImprovedHullChooseActionRequestPluginNode : public TutorialPlayerChooseActionRequestPluginNode {
    ORVIK_CLASS(ImprovedHullChooseActionRequestPluginNode)
public:
    ImprovedHullChooseActionRequestPluginNode();
    ~ImprovedHullChooseActionRequestPluginNode() override;

    bool isActionSpeciesAbilityAvailable(const model::speciesability::SpeciesAbility& action) const override;
};

}  // namespace tavimore::logic::player::human::tutorial
