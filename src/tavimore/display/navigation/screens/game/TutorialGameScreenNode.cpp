/*
 * Makes the tutorial's HUD updater where the game screen asks for its updater node, and leaves the
 * rest of the screen to the base class.
 */
#include "tavimore/display/navigation/screens/game/TutorialGameScreenNode.h"

#include "runtime/ClassBuilder.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"

namespace tavimore::display::navigation::screens::game {

ORVIK_DEFINE_CLASS(TutorialGameScreenNode, "com.veltrane.display.navigation.screens.game::TutorialGameScreenNode",
                   GameScreenNode, .creator([] { return runtime::ObjectPtr(Node::create<TutorialGameScreenNode>()); }))

TutorialGameScreenNode::TutorialGameScreenNode() = default;

TutorialGameScreenNode::~TutorialGameScreenNode() = default;

std::shared_ptr<quandrel::core::Node> TutorialGameScreenNode::createUIUpdaterNode() {
    // Built above the display code, so made by its stored name.
    const auto* info = runtime::ClassRegistry::instance().find(
        "com.veltrane.display.navigation.screens.game.updaters::TutorialUIUpdaterNode");
    // An unknown class, one that cannot be created and an object that is not a Node all end in the
    // plain node below, so the caller gets a node in each case.
    if (info && info->canCreate()) {
        if (auto node = std::dynamic_pointer_cast<quandrel::core::Node>(info->create())) return node;
    }
    return Node::create<quandrel::core::Node>("UIUpdater");
}

}  // namespace tavimore::display::navigation::screens::game
