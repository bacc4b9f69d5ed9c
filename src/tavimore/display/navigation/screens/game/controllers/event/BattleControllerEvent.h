#pragma once

#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace tavimore::display::navigation::screens::game::controllers {
class BattleControllerNode;
}

namespace tavimore::display::navigation::screens::game::controllers::event {

// What the battle controller reports: the end of every battle animation and
// every input of the player, dispatched on the controller itself, never
// bubbling. Each sender keeps one object per type and resets it right before
// each dispatch; listeners read it during the call only. The types without
// payload are reset with `reset` alone.
class BattleControllerEvent : public quandrel::event::Event {
    ORVIK_CLASS(BattleControllerEvent)
public:
    static constexpr const char* CREATED = "createdBattleControllerEvent";
    static constexpr const char* DESTROYED = "destroyedBattleControllerEvent";
    static constexpr const char* SHOWN = "shownBattleControllerEvent";
    static constexpr const char* HIDDEN = "hiddenBattleControllerEvent";
    static constexpr const char* FIRED = "firedBattleControllerEvent";
    static constexpr const char* RECEIVED_FIRE = "receivedFireBattleControllerEvent";
    static constexpr const char* RECEIVED_NUKE = "receivedNukeBattleControllerEvent";
    static constexpr const char* SHIPS_DESTROYED = "shipsDestroyedBattleControllerEvent";
    static constexpr const char* SHIPS_RETREATED = "shipsRetreatedBattleControllerEvent";
    static constexpr const char* HITS_REVEALED = "hitsRevealedBattleControllerEvent";
    static constexpr const char* HITS_HIDDEN = "hitsHiddenBattleControllerEvent";
    static constexpr const char* BUTTONS_SHOWN = "buttonsShownBattleControllerEvent";
    static constexpr const char* BUTTONS_HIDDEN = "buttonsHiddenBattleControllerEvent";

    explicit BattleControllerEvent(std::string type);
    ~BattleControllerEvent() override;

    // The dispatching controller; null before the first dispatch and after a reset.
    BattleControllerNode* controller() const noexcept;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
