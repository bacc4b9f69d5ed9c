/*
 * Looks up what a menu screen depends on from its place in the node tree, afresh at each call with
 * nothing cached. A missing navigator, scene or game root factory throws, so those results need no
 * check; settings are optional and may come back null.
 */
#include "tavimore/menus/MenuSupport.h"

#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/display/ScreenNode.h"
#include "runtime/error/IllegalOperationError.h"
#include "tavimore/SettingsManager.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/menus/GameRootFactory.h"

namespace tavimore::menus::support {

display::navigation::TavimoreScreenNavigatorNode& navigatorOf(const quandrel::display::ScreenNode& screen) {
    // The cast gives null both for no navigator and for one of another type, so the same error
    // covers both.
    auto* navigator = dynamic_cast<display::navigation::TavimoreScreenNavigatorNode*>(screen.navigator());
    if (!navigator) throw runtime::error::IllegalOperationError(screen.name() + " is on no navigator");
    return *navigator;
}

quandrel::core::SceneNode& sceneOf(const quandrel::core::Node& node) {
    quandrel::core::SceneNode* scene = node.sceneNode();
    if (!scene) throw runtime::error::IllegalOperationError(node.name() + " is in no scene");
    return *scene;
}

std::shared_ptr<SettingsManager> settingsOf(const quandrel::core::Node& node) {
    quandrel::core::SceneNode* scene = node.sceneNode();
    // Doesn't go through sceneOf, which would throw for a node outside a scene; here that gives
    // null too.
    return scene ? scene->getObjectByName(SettingsManager::NAME).as<SettingsManager>() : nullptr;
}

std::shared_ptr<GameRootFactory> gameRootsOf(const quandrel::core::Node& node) {
    std::shared_ptr<GameRootFactory> factory =
        sceneOf(node).getObjectByName(GameRootFactory::NAME).as<GameRootFactory>();
    if (!factory) throw runtime::error::IllegalOperationError("no GameRootFactory in the scene");
    return factory;
}

void pushNamedScreen(const quandrel::display::ScreenNode& from, const std::string& name,
                     const runtime::Value& argument) {
    // The navigator is found first, so a screen that is on none throws before a new one is
    // created.
    auto& navigator = navigatorOf(from);
    navigator.pushScreen(navigator.createScreen(name, argument), true);
}

}  // namespace tavimore::menus::support
