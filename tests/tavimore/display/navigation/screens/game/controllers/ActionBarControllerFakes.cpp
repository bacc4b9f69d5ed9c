/*
 * Registers the test nodes of the display tests with the runtime, each under a tests.display name
 * and with its base class; TestRulesNode builds on another fake, FakeBoardRulesNode, and the
 * others directly on quandrel nodes.
 */
#include "runtime/ClassBuilder.h"
#include "tavimore/display/support/ActionBarControllerScene.h"

namespace displaytest {

ORVIK_DEFINE_CLASS(HudGameScreenNode, "tests.display::HudGameScreenNode", quandrel::core::Node)
ORVIK_DEFINE_CLASS(FakeActionBarRulesNode, "tests.display::FakeActionBarRulesNode", quandrel::core::Node)

}  // namespace displaytest

#include "tavimore/display/support/TestGameRoot.h"

namespace displaytest {

ORVIK_DEFINE_CLASS(CountingArbiterNode, "tests.display::CountingArbiterNode", quandrel::arbiter::ArbiterNode)
ORVIK_DEFINE_CLASS(TestRulesNode, "tests.display::TestRulesNode", FakeBoardRulesNode)
ORVIK_DEFINE_CLASS(TestGameRootNode, "tests.display::TestGameRootNode", quandrel::core::ContainerNode)

}  // namespace displaytest
