/*
 * Declares a discovery step that adds no state: the key and page live in the base's private fields
 * and are read back through its virtual getters.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialDiscoveryRequestPlugin.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 8: the discovery, at (0, 4), with "tutorial_second_explore_discovery.html".
class SecondExploreDiscoveryRequestPlugin : public TutorialDiscoveryRequestPlugin {
    ORVIK_CLASS(SecondExploreDiscoveryRequestPlugin)
public:
    SecondExploreDiscoveryRequestPlugin();
    ~SecondExploreDiscoveryRequestPlugin() override;
};

}  // namespace tavimore::logic::player::human::tutorial
