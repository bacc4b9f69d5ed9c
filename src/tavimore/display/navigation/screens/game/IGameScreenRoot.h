#pragma once

#include <memory>

namespace quandrel::core {
class Node;
}

namespace tavimore::display::navigation::screens::game {

// What the game screen asks of the game root it shows ("GameRoot"). The
// roots live above the display code, so the screen finds the root as this
// interface; the local game root implements it.
class IGameScreenRoot {
public:
    virtual ~IGameScreenRoot() = default;

    // The HUD's maximum scale.
    virtual double uiScale() const = 0;
    // An online game (no undo, a chat in the HUD).
    virtual bool isNetworkGame() const { return false; }
    // Undoes the last seat's latest action: the log trimmed and saved, a
    // fresh root of the same kind in this one's place, its arbiter resumed
    // once. Answers the fresh root.
    virtual std::shared_ptr<quandrel::core::Node> undoLastActionForScreen() = 0;
    // The in-game chat updater of an online game, made with its challenge;
    // null offline.
    virtual std::shared_ptr<quandrel::core::Node> createInGameChatUpdater() { return nullptr; }
};

}  // namespace tavimore::display::navigation::screens::game
