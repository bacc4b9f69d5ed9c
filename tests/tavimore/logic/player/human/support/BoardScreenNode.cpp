/*
 * Registers BoardScreenNode as a runtime class with ScreenNode as its parent.
 */
#include "tavimore/logic/player/human/support/BoardScreenNode.h"

namespace humantest {

ORVIK_DEFINE_CLASS(BoardScreenNode, "tests.human::BoardScreenNode", quandrel::display::ScreenNode)

}  // namespace humantest
