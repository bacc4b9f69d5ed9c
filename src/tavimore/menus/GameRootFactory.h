#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "tavimore/StorageFolder.h"

namespace tavimore {
class UIGameRootNode;
class TutorialUIGameRootNode;
}  // namespace tavimore
namespace tavimore::model {
class GameOption;
}

namespace tavimore::menus {

// Where the menus get their game roots (the scene object "GameRootFactory"):
// the storage folder the saves go to and whether computer decisions run in
// the background worker, which they do everywhere but on iOS. Tests give a
// factory of their own whose roots have stand-in seats.
class GameRootFactory : public runtime::Object {
    ORVIK_CLASS(GameRootFactory)
public:
    static constexpr const char* NAME = "GameRootFactory";
    using GameOptions = std::vector<std::shared_ptr<model::GameOption>>;

    GameRootFactory(StorageFolder storage, std::string operatingSystem);
    ~GameRootFactory() override;

    // Whether an operating system's name, in any letter case, names iPhone or iPad.
    static bool isIOS(const std::string& operatingSystem);

    const StorageFolder& storage() const noexcept { return _storage; }
    // Background computation for computer decisions: false on iOS.
    bool async() const noexcept { return _async; }

    // A new local game root (node "GameRoot") with those options; no rows yet.
    virtual std::shared_ptr<UIGameRootNode> createLocalRoot(double uiScale, const GameOptions& options);
    // A new tutorial root with its fixed rows.
    virtual std::shared_ptr<TutorialUIGameRootNode> createTutorialRoot(double uiScale);
    // Whether the storage folder holds a saved local game to resume.
    bool hasSavedGame() const;

private:
    StorageFolder _storage;
    bool _async;
};

using GameRootFactoryPtr = std::shared_ptr<GameRootFactory>;

}  // namespace tavimore::menus
