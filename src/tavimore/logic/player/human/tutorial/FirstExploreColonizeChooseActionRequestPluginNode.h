#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 3: every action allowed (the forced colonization, asked first with the same test, leaves it no
// request), at (0, 1).
class FirstExploreColonizeChooseActionRequestPluginNode : public TutorialPlayerChooseActionRequestPluginNode {
    ORVIK_CLASS(FirstExploreColonizeChooseActionRequestPluginNode)
public:
    FirstExploreColonizeChooseActionRequestPluginNode();
    ~FirstExploreColonizeChooseActionRequestPluginNode() override;

    bool isActionSpeciesAbilityAvailable(const model::speciesability::SpeciesAbility& action) const override;
};

}  // namespace tavimore::logic::player::human::tutorial
