#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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

    // The variable that fixes a new local game's seed (a whole number from 1
    // to 4294967295): to play a reported game again from its start, and the
    // end-to-end tests' way to a known board. Unset, the clock gives it.
    static constexpr const char* SEED_VARIABLE = "TAVIMORE_GAME_SEED";
    // The seed a text names, or none (not a whole number in that range).
    static std::optional<uint32_t> seedOf(const char* text);

    // A new local game root (node "GameRoot") with those options and the
    // seed of SEED_VARIABLE when it names one; no rows yet. A resumed game
    // takes its seed from its save file.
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
