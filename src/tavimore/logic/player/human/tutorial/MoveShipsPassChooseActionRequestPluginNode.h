/*
 * Declares a pass-choice node that adds no overrides, leaving its behaviour to the base class.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialPassChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 27: the pass-only choice, at (1, 7).
class MoveShipsPassChooseActionRequestPluginNode : public TutorialPassChooseActionRequestPluginNode {
    ORVIK_CLASS(MoveShipsPassChooseActionRequestPluginNode)
public:
    // The creator builds the node without arguments, so the step key has to be fixed inside this
    // constructor.
    MoveShipsPassChooseActionRequestPluginNode();
    ~MoveShipsPassChooseActionRequestPluginNode() override;
};

}  // namespace tavimore::logic::player::human::tutorial
