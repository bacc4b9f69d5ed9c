/*
 * Defines the runtime class entries of two test node types, both derived from the core Node.
 */
#include "runtime/ClassBuilder.h"
#include "tavimore/display/support/UIControllerScene.h"

namespace displaytest {

ORVIK_DEFINE_CLASS(FakeHudScreenNode, "tests.display::FakeHudScreenNode", quandrel::core::Node)
ORVIK_DEFINE_CLASS(FakeUIRulesNode, "tests.display::FakeUIRulesNode", quandrel::core::Node)

}  // namespace displaytest
