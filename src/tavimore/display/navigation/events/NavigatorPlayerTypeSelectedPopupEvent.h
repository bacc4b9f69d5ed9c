#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tavimore/display/navigation/events/NavigatorPopupEvent.h"
#include "tavimore/model/player/AICharacter.h"

namespace tavimore::display::navigation::events {

// One of the seat-type buttons was pressed: the player's name and "human",
// or the name, "ai" and the computer's level, or nothing at all (no player).
class NavigatorPlayerTypeSelectedPopupEvent : public NavigatorPopupEvent {
    ORVIK_CLASS(NavigatorPlayerTypeSelectedPopupEvent)
public:
    static constexpr const char* SELECTED = "selectedNavigatorPlayerTypeSelectedPopupEvent";

    explicit NavigatorPlayerTypeSelectedPopupEvent(std::string type = SELECTED);

    const std::optional<std::string>& playerName() const noexcept { return _playerName; }
    const std::optional<std::string>& playerType() const noexcept { return _playerType; }
    const std::shared_ptr<model::player::AICharacter>& aiDifficulty() const noexcept { return _aiDifficulty; }
    NavigatorPlayerTypeSelectedPopupEvent& resetPlayerData(
        std::optional<std::string> playerName, std::optional<std::string> playerType,
        std::shared_ptr<model::player::AICharacter> aiDifficulty) noexcept;

private:
    std::optional<std::string> _playerName;
    std::optional<std::string> _playerType;
    std::shared_ptr<model::player::AICharacter> _aiDifficulty;
};

}  // namespace tavimore::display::navigation::events
