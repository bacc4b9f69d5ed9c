#pragma once

namespace tavimore::display::navigation::screens::game {

// The battle updater as the game screen drives it ("Updaters/BattleUpdater").
class IBattleUpdater {
public:
    virtual ~IBattleUpdater() = default;

    virtual bool enabled() const = 0;
    virtual void setEnabled(bool value) = 0;
    // The battle's opening (focus, begin-battle popup, battle layer); the
    // engine is held until the battle layer is shown.
    virtual void initBattleLayer() = 0;
    // A battle is under way on the engine's state stack (a game resumed
    // during one).
    virtual bool battleInProgress() const = 0;
};

}  // namespace tavimore::display::navigation::screens::game
