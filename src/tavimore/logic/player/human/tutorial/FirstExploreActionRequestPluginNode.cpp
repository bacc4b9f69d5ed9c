/*
 * Sets up the first scripted exploration purely through constructor arguments: the step key, four
 * pages in the order action, sector, rotate, influence, and a final flag.
 */
#include "tavimore/logic/player/human/tutorial/FirstExploreActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::human::tutorial {

// The creator calls Node::create without arguments, so the class has to keep a constructor that
// takes none.
ORVIK_DEFINE_CLASS(FirstExploreActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::FirstExploreActionRequestPluginNode",
                   TutorialExploreActionRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<FirstExploreActionRequestPluginNode>());
                   }))

FirstExploreActionRequestPluginNode::FirstExploreActionRequestPluginNode()
    : TutorialExploreActionRequestPluginNode(
          TutorialStepKey{0, 0},
          Pages{"tutorial_first_explore_action.html", "tutorial_first_explore_sector.html",
                "tutorial_first_explore_rotate.html", "tutorial_first_explore_influence.html"},
          true) {}

FirstExploreActionRequestPluginNode::~FirstExploreActionRequestPluginNode() = default;

}  // namespace tavimore::logic::player::human::tutorial
