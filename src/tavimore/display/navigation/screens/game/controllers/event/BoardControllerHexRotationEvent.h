#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"

namespace tavimore::model::board {
class HexDirection;
}

namespace tavimore::display::navigation::screens::game::controllers::event {

// The sector being placed was turned: the turn so far, relative to its
// direction when the pan began (Forward: no turn).
class BoardControllerHexRotationEvent : public BoardControllerEvent {
    ORVIK_CLASS(BoardControllerHexRotationEvent)
public:
    static constexpr const char* BEGAN = "beganBoardControllerHexRotationEvent";
    static constexpr const char* CHANGED = "changedBoardControllerHexRotationEvent";
    static constexpr const char* FINISHED = "finishedBoardControllerHexRotationEvent";

    explicit BoardControllerHexRotationEvent(std::string type);
    ~BoardControllerHexRotationEvent() override;

    const std::shared_ptr<model::board::HexDirection>& rotation() const noexcept { return _rotation; }
    BoardControllerHexRotationEvent& resetRotation(std::shared_ptr<model::board::HexDirection> rotation) noexcept;

private:
    std::shared_ptr<model::board::HexDirection> _rotation;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
