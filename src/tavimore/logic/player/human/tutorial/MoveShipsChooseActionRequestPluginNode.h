/*
 * Declares a choice node that overrides only the action filter and leaves the rest of the choice
 * to its base class.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 25: only Move allowed, at (1, 6), with "tutorial_move.html".
class MoveShipsChooseActionRequestPluginNode : public TutorialPlayerChooseActionRequestPluginNode {
    ORVIK_CLASS(MoveShipsChooseActionRequestPluginNode)
public:
    MoveShipsChooseActionRequestPluginNode();
    ~MoveShipsChooseActionRequestPluginNode() override;

    // Looks only at the type of the action, so it keeps no state between calls.
    bool isActionSpeciesAbilityAvailable(const model::speciesability::SpeciesAbility& action) const override;
};

}  // namespace tavimore::logic::player::human::tutorial
