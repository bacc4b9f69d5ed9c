#pragma once

namespace tavimore::display::navigation::screens::game {

// The player updater as the game screen drives it ("Updaters/AIUpdaterNode").
class IPlayerUpdater {
public:
    virtual ~IPlayerUpdater() = default;

    virtual bool enabled() const = 0;
    virtual void setEnabled(bool value) = 0;
    // The first picture of whose turn it is (the thinking line for a seat
    // that is not a person at the device).
    virtual void initialRefresh() = 0;
};

}  // namespace tavimore::display::navigation::screens::game
