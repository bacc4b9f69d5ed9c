/*
 * Declares a choice node whose single behavioural override is the filter on actions; the key and
 * page go to the base through the constructor.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 22: only Upgrade allowed, at (1, 4), with "tutorial_upgrade.html".
class ImprovedHullUpgradeChooseActionRequestPluginNode : public TutorialPlayerChooseActionRequestPluginNode {
    ORVIK_CLASS(ImprovedHullUpgradeChooseActionRequestPluginNode)
public:
    ImprovedHullUpgradeChooseActionRequestPluginNode();
    ~ImprovedHullUpgradeChooseActionRequestPluginNode() override;

    // Const and dependent on the argument alone, so the same ability gives the same answer
    // whenever it is asked.
    bool isActionSpeciesAbilityAvailable(const model::speciesability::SpeciesAbility& action) const override;
};

}  // namespace tavimore::logic::player::human::tutorial
