#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/notice/NoticeDispatcher.h"
#include "tavimore/display/navigation/screens/menu/BaseMenuScreenNode.h"

namespace orvik::collection {
class HashSet;
}

namespace tavimore::menus {

struct OptionSettings;

// The options of a game being set up, each row stepping through its values:
// the turn timer (online games only), the combat resolution and whether the
// Plasma Missiles technology takes part. The opener fills gameOptions (and
// the other properties) before pushing and reads them back when the screen
// dispatches "screenEventDeactivated" on itself; building the rows already
// brings turnTimer to one of the seven timer values and the set in line.
class GameOptionScreenNode : public display::navigation::screens::menu::BaseMenuScreenNode {
    ORVIK_CLASS(GameOptionScreenNode)
public:
    static constexpr const char* NODE_NAME = "GameOptionScreen";
    static constexpr int32_t ONLINE_GAME_TIMER_ID = 1000;
    static constexpr int32_t AUTO_COMBAT_ID = 1;
    static constexpr int32_t PLASMA_MISSILES_ID = 2;
    static constexpr std::array<int32_t, 7> ONLINE_GAME_TIMER_VALUES = {3600,  10800,  21600, 43200,
                                                                        86400, 172800, 259200};
    static constexpr std::array<bool, 2> AUTO_COMBAT_VALUES = {false, true};
    static constexpr std::array<bool, 2> PLASMA_MISSILES_VALUES = {false, true};

    GameOptionScreenNode(double maxScale, double maxGameUIScale,
                         std::shared_ptr<engine::audio::SoundManager> audioManager);
    ~GameOptionScreenNode() override;

    bool onlineGame() const noexcept { return _onlineGame; }
    void setOnlineGame(bool value) noexcept { _onlineGame = value; }
    bool buttonsEnabled() const noexcept { return _buttonsEnabled; }
    void setButtonsEnabled(bool value) noexcept { _buttonsEnabled = value; }
    int32_t turnTimer() const noexcept { return _turnTimer; }
    void setTurnTimer(int32_t seconds) noexcept { _turnTimer = seconds; }
    // The screen's own set of GameOption values.
    const std::shared_ptr<orvik::collection::HashSet>& gameOptions() const noexcept { return _gameOptions; }
    // The rows, once the display is made.
    const std::vector<std::shared_ptr<OptionSettings>>& rows() const noexcept { return _rows; }

    // A press on a row's value: the next value (wrapping) is shown and
    // applied. The errors "option can not be null" and "unhandled option
    // id: <id>".
    void onOptionTriggered(const std::shared_ptr<OptionSettings>& option);
    void onBack();

protected:
    std::shared_ptr<display::navigation::screens::BaseScreenSprite> createSprite() override;
    void onActivated() override;
    void onDeactivated() override;

private:
    std::shared_ptr<OptionSettings> createGameTimerOptionSettings();
    std::shared_ptr<OptionSettings> createAutoCombatOptionSettings();
    std::shared_ptr<OptionSettings> createPlasmaMissilesOptionSettings();
    void applyAutoCombat(bool value);
    void applyPlasmaMissiles(bool value);

    bool _onlineGame = false;
    bool _buttonsEnabled = true;
    int32_t _turnTimer = 86400;
    std::shared_ptr<orvik::collection::HashSet> _gameOptions;
    std::vector<std::shared_ptr<OptionSettings>> _rows;
    std::vector<engine::notice::NoticeDispatcher::ListenerId> _listeners;
};

}  // namespace tavimore::menus
