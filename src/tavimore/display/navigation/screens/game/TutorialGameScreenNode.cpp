#include "tavimore/display/navigation/screens/game/TutorialGameScreenNode.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::navigation::screens::game {

ORVIK_DEFINE_CLASS(TutorialGameScreenNode, "com.veltrane.display.navigation.screens.game::TutorialGameScreenNode",
                   GameScreenNode, .creator([] { return runtime::ObjectPtr(Node::create<TutorialGameScreenNode>()); }))

TutorialGameScreenNode::TutorialGameScreenNode() = default;

TutorialGameScreenNode::~TutorialGameScreenNode() = default;

std::shared_ptr<quandrel::core::Node> TutorialGameScreenNode::createUIUpdaterNode() {
    // The tutorial's HUD updater joins here when it lands.
    return Node::create<quandrel::core::Node>("UIUpdater");
}

}  // namespace tavimore::display::navigation::screens::game
