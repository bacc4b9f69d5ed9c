/*
 * Declares a pass-choice node that differs from its siblings only in the key and page its
 * constructor hands to the base.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialPassChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 24: the pass-only choice, at (1, 5), with "tutorial_upgrade_pass.html".
class ImprovedHullUpgradePassChooseActionRequestPluginNode : public TutorialPassChooseActionRequestPluginNode {
    // Pairs with ORVIK_DEFINE_CLASS in the .cpp, which must name the same class.
    ORVIK_CLASS(ImprovedHullUpgradePassChooseActionRequestPluginNode)
public:
    ImprovedHullUpgradePassChooseActionRequestPluginNode();
    ~ImprovedHullUpgradePassChooseActionRequestPluginNode() override;
};

}  // namespace tavimore::logic::player::human::tutorial
