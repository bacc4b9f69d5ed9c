#include "tavimore/menus/GameRootFactory.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/TutorialUIGameRootNode.h"
#include "tavimore/UIGameRootNode.h"

namespace tavimore::menus {

ORVIK_DEFINE_CLASS(GameRootFactory, "com.veltrane.menus::GameRootFactory", runtime::Object)

GameRootFactory::GameRootFactory(StorageFolder storage, std::string operatingSystem)
    : _storage(std::move(storage)), _async(!isIOS(operatingSystem)) {}

GameRootFactory::~GameRootFactory() = default;

bool GameRootFactory::isIOS(const std::string& operatingSystem) {
    std::string lower = operatingSystem;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("iphone") != std::string::npos || lower.find("ipad") != std::string::npos;
}

std::shared_ptr<UIGameRootNode> GameRootFactory::createLocalRoot(double uiScale, const GameOptions& options) {
    return quandrel::core::Node::create<UIGameRootNode>(uiScale, _async, options, _storage);
}

std::shared_ptr<TutorialUIGameRootNode> GameRootFactory::createTutorialRoot(double uiScale) {
    return TutorialUIGameRootNode::createTutorialUIGameRootNode(uiScale, _async, _storage);
}

bool GameRootFactory::hasSavedGame() const {
    return UIGameRootNode::isSavedGame(UIGameRootNode::gameSaveRequestsFilename(), _storage);
}

}  // namespace tavimore::menus
