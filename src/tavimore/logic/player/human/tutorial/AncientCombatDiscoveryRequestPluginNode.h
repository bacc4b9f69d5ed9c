/*
 * Declares a discovery plugin that differs from its base only in the values its constructor passes
 * on, so a change in the base's behaviour reaches this step too.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialDiscoveryRequestPlugin.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 32: the discovery, at (1, 9), with "tutorial_combat_discovery.html".
class AncientCombatDiscoveryRequestPluginNode : public TutorialDiscoveryRequestPlugin {
    ORVIK_CLASS(AncientCombatDiscoveryRequestPluginNode)
public:
    AncientCombatDiscoveryRequestPluginNode();
    ~AncientCombatDiscoveryRequestPluginNode() override;
};

}  // namespace tavimore::logic::player::human::tutorial
