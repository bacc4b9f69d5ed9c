#pragma once

#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerEvent.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

// A press of one of the battle's decision buttons (each also plays the
// click sound). The skip label's press dispatches SHOOT: SKIP is a type the
// hit plugins listen to that is never dispatched.
class BattleControllerButtonEvent : public BattleControllerEvent {
    ORVIK_CLASS(BattleControllerButtonEvent)
public:
    static constexpr const char* AUTO = "autoBattleControllerButtonEvent";
    static constexpr const char* SKIP = "skipBattleControllerButtonEvent";
    static constexpr const char* SHOOT = "shootBattleControllerButtonEvent";
    static constexpr const char* ATTACK = "attackBattleControllerButtonEvent";
    static constexpr const char* RETREAT = "retreatBattleControllerButtonEvent";
    static constexpr const char* HIDE = "hideBattleControllerButtonEvent";

    explicit BattleControllerButtonEvent(std::string type);
    ~BattleControllerButtonEvent() override;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
