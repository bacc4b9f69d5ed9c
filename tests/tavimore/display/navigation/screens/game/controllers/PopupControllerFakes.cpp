/*
 * Defines the runtime classes of two test nodes, one derived from Node, the other from
 * FakeBoardRulesNode.
 */
#include "runtime/ClassBuilder.h"
#include "tavimore/display/support/PopupControllerScene.h"

namespace displaytest {

ORVIK_DEFINE_CLASS(FakePopupGameScreenNode, "tests.display::FakePopupGameScreenNode", quandrel::core::Node)
ORVIK_DEFINE_CLASS(FakePopupRulesNode, "tests.display::FakePopupRulesNode", FakeBoardRulesNode)

}  // namespace displaytest
