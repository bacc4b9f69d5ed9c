/*
 * Sets up one scripted pass choice by handing the pass-choice base a fixed key, round 1 with
 * action count 8, and a page name. It overrides nothing but the destructor, so matching and
 * handling are inherited.
 */
#include "tavimore/logic/player/human/tutorial/RoundTwoPassChooseActionRequestPlugin.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::human::tutorial {

ORVIK_DEFINE_CLASS(RoundTwoPassChooseActionRequestPlugin,
                   "com.veltrane.logic.player.human.tutorial::RoundTwoPassChooseActionRequestPlugin",
                   TutorialPassChooseActionRequestPluginNode,
                   .creator([] {
                       // Created with no arguments, so the key and page must come from the
                       // constructor itself.
                       return runtime::ObjectPtr(quandrel::core::Node::create<RoundTwoPassChooseActionRequestPlugin>());
                   }))

RoundTwoPassChooseActionRequestPlugin::RoundTwoPassChooseActionRequestPlugin()
    : TutorialPassChooseActionRequestPluginNode(TutorialStepKey{1, 8}, "tutorial_round_two_pass.html") {}

RoundTwoPassChooseActionRequestPlugin::~RoundTwoPassChooseActionRequestPlugin() = default;

}  // namespace tavimore::logic::player::human::tutorial
