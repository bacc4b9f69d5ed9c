#pragma once

namespace tavimore::display::navigation::screens::game {

// The HUD updater as the game screen drives it ("Updaters/UIUpdater").
class IUIUpdater {
public:
    virtual ~IUIUpdater() = default;

    virtual bool enabled() const = 0;
    virtual void setEnabled(bool value) = 0;
    // The HUD's first picture, with the new-round popup when nobody has
    // acted in the round yet.
    virtual void updateInitialSetup() = 0;
    // The player leaves for the menu: the menu music.
    virtual void onMenuSelected() = 0;
};

}  // namespace tavimore::display::navigation::screens::game
