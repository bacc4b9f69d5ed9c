/*
 * Declares an upkeep-skipping node that adds only its fixed place in the script to the inherited
 * behaviour.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialSkipUpkeepPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 15: the skipped upkeep, at (0, 9).
class RoundOneSkipUpkeepPluginNode : public TutorialSkipUpkeepPluginNode {
    ORVIK_CLASS(RoundOneSkipUpkeepPluginNode)
public:
    // Without arguments, to suit the creator in the .cpp.
    RoundOneSkipUpkeepPluginNode();
    ~RoundOneSkipUpkeepPluginNode() override;
};

}  // namespace tavimore::logic::player::human::tutorial
