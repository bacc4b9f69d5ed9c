#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialSkipUpkeepPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 34: the upkeep choice after the battle at (1, 9). It offers
// the colonization whatever the person's colony ships and planets, and no
// diplomacy or trade.
class AncientCombatColonizeChooseActionRequestPluginNode : public TutorialSkipUpkeepPluginNode {
    ORVIK_CLASS(AncientCombatColonizeChooseActionRequestPluginNode)
public:
    AncientCombatColonizeChooseActionRequestPluginNode();
    ~AncientCombatColonizeChooseActionRequestPluginNode() override;

    bool canColonize() const override { return true; }
};

}  // namespace tavimore::logic::player::human::tutorial
