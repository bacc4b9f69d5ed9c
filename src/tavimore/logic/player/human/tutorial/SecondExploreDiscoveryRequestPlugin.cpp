/*
 * Binds the tutorial discovery handling to round 0, action count 4, one action count after the
 * second exploration at 3. The base compares this key with the current one and shows the page on
 * activation.
 */
#include "tavimore/logic/player/human/tutorial/SecondExploreDiscoveryRequestPlugin.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::human::tutorial {

ORVIK_DEFINE_CLASS(SecondExploreDiscoveryRequestPlugin,
                   "com.veltrane.logic.player.human.tutorial::SecondExploreDiscoveryRequestPlugin",
                   TutorialDiscoveryRequestPlugin,
                   .creator([] {
                       // The key and page are set during this call, before the node is handed out.
                       return runtime::ObjectPtr(quandrel::core::Node::create<SecondExploreDiscoveryRequestPlugin>());
                   }))

SecondExploreDiscoveryRequestPlugin::SecondExploreDiscoveryRequestPlugin()
    : TutorialDiscoveryRequestPlugin(TutorialStepKey{0, 4}, "tutorial_second_explore_discovery.html") {}

SecondExploreDiscoveryRequestPlugin::~SecondExploreDiscoveryRequestPlugin() = default;

}  // namespace tavimore::logic::player::human::tutorial
