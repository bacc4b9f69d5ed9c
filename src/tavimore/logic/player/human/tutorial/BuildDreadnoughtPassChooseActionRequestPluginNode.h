/*
 * Declares a pass step that overrides no behaviour: a change to the shared pass step therefore
 * reaches this one too, and only the key and page are set here.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialPassChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 21: the pass-only choice, at (1, 3).
class BuildDreadnoughtPassChooseActionRequestPluginNode : public TutorialPassChooseActionRequestPluginNode {
    ORVIK_CLASS(BuildDreadnoughtPassChooseActionRequestPluginNode)
public:
    BuildDreadnoughtPassChooseActionRequestPluginNode();
    ~BuildDreadnoughtPassChooseActionRequestPluginNode() override;
};

}  // namespace tavimore::logic::player::human::tutorial
