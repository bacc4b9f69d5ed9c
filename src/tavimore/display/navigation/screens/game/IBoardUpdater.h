#pragma once

namespace tavimore::display::navigation::screens::game {

// The board updater as the game screen drives it: the updaters stand above
// the display code (they read the states and requests), so the screen finds
// "Updaters/BoardUpdater" as this interface.
class IBoardUpdater {
public:
    virtual ~IBoardUpdater() = default;

    // Every event handler does nothing while false; false when made.
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool value) = 0;
    // Redraws every hex in both board sets and the grid; with centerFocus,
    // then focuses on all of them, centred and not animated.
    virtual void updateBoard(bool centerFocus = true) = 0;
    // Redraws, then focuses on the current player's sectors; the engine is
    // held until the focus ends.
    virtual void updateBeforeActionPhase(bool focusOnHexes = true, bool center = false, bool animated = true) = 0;
};

}  // namespace tavimore::display::navigation::screens::game
