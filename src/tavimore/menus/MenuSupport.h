#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/Value.h"

namespace quandrel::core {
class Node;
class SceneNode;
}  // namespace quandrel::core
namespace quandrel::display {
class ScreenNode;
}
namespace tavimore {
class SettingsManager;
}
namespace tavimore::display::navigation {
class TavimoreScreenNavigatorNode;
}

namespace tavimore::menus {

class GameRootFactory;

// What the menu screens find around them while they are in the scene.
namespace support {

// The screen's navigator; the illegal-operation error "<screen> is on no
// navigator" otherwise.
display::navigation::TavimoreScreenNavigatorNode& navigatorOf(const quandrel::display::ScreenNode& screen);
// The scene the node is in; the illegal-operation error "<node> is in no scene".
quandrel::core::SceneNode& sceneOf(const quandrel::core::Node& node);
// The scene object "SettingsManager", or null.
std::shared_ptr<SettingsManager> settingsOf(const quandrel::core::Node& node);
// The scene object "GameRootFactory"; the illegal-operation error
// "no GameRootFactory in the scene" without one.
std::shared_ptr<GameRootFactory> gameRootsOf(const quandrel::core::Node& node);
// Pushes the screen the navigator makes under that name, animated.
void pushNamedScreen(const quandrel::display::ScreenNode& from, const std::string& name,
                     const runtime::Value& argument = runtime::Value());

}  // namespace support

}  // namespace tavimore::menus
