/*
 * Declares the event for presses in the species picker, where one payload, the species, serves two
 * event types. The type is given at construction and the species before each dispatch.
 */
#pragma once

#include <memory>
#include <string>

#include "tavimore/display/navigation/events/NavigatorPopupEvent.h"
#include "tavimore/model/Species.h"

namespace tavimore::display::navigation::events {

// A species button (SELECTED) or a species' info button (INFO) was pressed.
class NavigatorSpeciesSelectedPopupEvent : public NavigatorPopupEvent {
    ORVIK_CLASS(NavigatorSpeciesSelectedPopupEvent)
public:
    static constexpr const char* SELECTED = "selectedNavigatorSpeciesSelectedPopupEvent";
    static constexpr const char* INFO = "infoNavigatorSpeciesSelectedPopupEvent";

    explicit NavigatorSpeciesSelectedPopupEvent(std::string type);

    // Null until the first resetSpecies. It returns a reference to the field, so a listener that
    // needs the species after the dispatch should copy the pointer, because a later refill changes
    // what the reference shows.
    const std::shared_ptr<model::Species>& species() const noexcept { return _species; }
    NavigatorSpeciesSelectedPopupEvent& resetSpecies(std::shared_ptr<model::Species> species) noexcept;

private:
    std::shared_ptr<model::Species> _species;
};

}  // namespace tavimore::display::navigation::events
