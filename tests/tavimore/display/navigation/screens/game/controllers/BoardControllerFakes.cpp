/*
 * Defines two plain node classes, both based directly on the core Node, for the board controller
 * scene.
 */
#include "runtime/ClassBuilder.h"
#include "tavimore/display/support/BoardControllerScene.h"

namespace displaytest {

ORVIK_DEFINE_CLASS(FakeGameScreenNode, "tests.display::FakeGameScreenNode", quandrel::core::Node)
ORVIK_DEFINE_CLASS(FakeBoardRulesNode, "tests.display::FakeBoardRulesNode", quandrel::core::Node)

}  // namespace displaytest
