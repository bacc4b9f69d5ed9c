/*
 * Carries the outcome of a seat-type press in one reusable event, which
 * PlayerTypeSelectionPopupHandler refills through resetPlayerData just before it dispatches.
 */
#include "tavimore/display/navigation/events/NavigatorPlayerTypeSelectedPopupEvent.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::navigation::events {

ORVIK_DEFINE_CLASS(NavigatorPlayerTypeSelectedPopupEvent,
                   "com.veltrane.display.navigation.events::NavigatorPlayerTypeSelectedPopupEvent", NavigatorPopupEvent)

NavigatorPlayerTypeSelectedPopupEvent::NavigatorPlayerTypeSelectedPopupEvent(std::string type)
    : NavigatorPopupEvent(std::move(type)) {}

NavigatorPlayerTypeSelectedPopupEvent& NavigatorPlayerTypeSelectedPopupEvent::resetPlayerData(
    std::optional<std::string> playerName, std::optional<std::string> playerType,
    std::shared_ptr<model::player::AICharacter> aiDifficulty) noexcept {
    // All three fields are overwritten on each refill, so a "no player" press leaves no name or
    // level behind from an earlier computer press.
    _playerName = std::move(playerName);
    _playerType = std::move(playerType);
    _aiDifficulty = std::move(aiDifficulty);
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::events
