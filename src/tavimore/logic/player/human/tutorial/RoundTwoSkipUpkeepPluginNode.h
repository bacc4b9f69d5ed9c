/*
 * Declares a step that differs from its upkeep-skipping base just in the key its constructor
 * supplies; it holds no state of its own.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialSkipUpkeepPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 36: the skipped upkeep, at (1, 10).
class RoundTwoSkipUpkeepPluginNode : public TutorialSkipUpkeepPluginNode {
    ORVIK_CLASS(RoundTwoSkipUpkeepPluginNode)
public:
    RoundTwoSkipUpkeepPluginNode();
    ~RoundTwoSkipUpkeepPluginNode() override;
};

}  // namespace tavimore::logic::player::human::tutorial
