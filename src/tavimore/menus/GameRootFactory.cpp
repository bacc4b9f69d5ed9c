/*
 * Makes the roots of local and tutorial games, handing each the storage folder and the worker
 * choice fixed at construction. The seed variable is instead read at each createLocalRoot, and
 * seedOf decides whether its text counts.
 */
#include "tavimore/menus/GameRootFactory.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "tavimore/TutorialUIGameRootNode.h"
#include "tavimore/UIGameRootNode.h"

namespace tavimore::menus {

ORVIK_DEFINE_CLASS(GameRootFactory, "com.veltrane.menus::GameRootFactory", runtime::Object)

GameRootFactory::GameRootFactory(StorageFolder storage, std::string operatingSystem)
    : _storage(std::move(storage)), _async(!isIOS(operatingSystem)) {}

GameRootFactory::~GameRootFactory() = default;

bool GameRootFactory::isIOS(const std::string& operatingSystem) {
    std::string lower = operatingSystem;
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char may hold for bytes above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("iphone") != std::string::npos || lower.find("ipad") != std::string::npos;
}

std::optional<uint32_t> GameRootFactory::seedOf(const char* text) {
    if (!text || !*text) return std::nullopt;
    const std::string_view digits(text);
    uint32_t seed = 0;
    // The whole text must be digits: "12a" stops early and "4294967296" is out of range, so both
    // give none, as do a leading space or sign. Zero is refused as well.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    if (error != std::errc() || end != digits.data() + digits.size() || seed == 0) return std::nullopt;
    return seed;
}

std::shared_ptr<UIGameRootNode> GameRootFactory::createLocalRoot(double uiScale, const GameOptions& options) {
    auto root = quandrel::core::Node::create<UIGameRootNode>(uiScale, _async, options, _storage);
    // A variable that is set but unusable, the empty text included, doesn't stop the game: a trace
    // line reports it and the root is returned with no seed set here.
    if (const char* given = std::getenv(SEED_VARIABLE)) {
        if (const auto seed = seedOf(given)) {
            root->setSeed(*seed);
        } else {
            runtime::Trace::line(std::string(SEED_VARIABLE) + ": '" + given + "' is no seed; the clock gives one");
        }
    }
    return root;
}

std::shared_ptr<TutorialUIGameRootNode> GameRootFactory::createTutorialRoot(double uiScale) {
    return TutorialUIGameRootNode::createTutorialUIGameRootNode(uiScale, _async, _storage);
}

bool GameRootFactory::hasSavedGame() const {
    return UIGameRootNode::isSavedGame(UIGameRootNode::gameSaveRequestsFilename(), _storage);
}

}  // namespace tavimore::menus
