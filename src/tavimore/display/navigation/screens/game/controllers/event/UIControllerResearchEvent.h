/*
 * Declares the UI controller event that reports the stages of a research tile's move, with the
 * technology's name as its payload. The event type tells the stage, and the name is set and the
 * event reset in a single call.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerEvent.h"


namespace tavimore::display::navigation::screens::game::controllers::event {

// A research tile's drag or flight, by the technology's name.
class UIControllerResearchEvent : public UIControllerEvent {
    ORVIK_CLASS(UIControllerResearchEvent)
public:
    // The class name at the end of each type string keeps it apart from the upgrade event's type
    // for the same stage.
    static constexpr const char* STARTED = "startedUIControllerResearchEvent";
    static constexpr const char* FINISHED = "finishedUIControllerResearchEvent";
    static constexpr const char* CANCELED = "canceledUIControllerResearchEvent";
    static constexpr const char* ANIMATION_STARTED = "animationStartedUIControllerResearchEvent";
    static constexpr const char* ANIMATION_FINISHED = "animationFinishedUIControllerResearchEvent";

    explicit UIControllerResearchEvent(std::string type);
    ~UIControllerResearchEvent() override;

    // Returns a reference into the event, so a listener that needs the name after the call has to
    // copy it.
    const std::string& technologyName() const noexcept { return _technologyName; }
    // Stores the name, resets the event and returns it.
    UIControllerResearchEvent& resetTechnologyName(std::string name);

private:
    std::string _technologyName;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
