#pragma once

#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace tavimore::display::navigation::screens::game::controllers {
class UIControllerNode;
}

namespace tavimore::display::navigation::screens::game::controllers::event {

// What the UI controller tells the rest of the game (panel slides, the HUD
// buttons), dispatched on the controller itself, never bubbling. Each sender
// keeps one object per type and resets it right before each dispatch;
// listeners read it during the call only.
class UIControllerEvent : public quandrel::event::Event {
    ORVIK_CLASS(UIControllerEvent)
public:
    static constexpr const char* SHOW_RESEARCH_PANEL = "showResearchPanelEventUIControllerEvent";
    static constexpr const char* HIDE_RESEARCH_PANEL = "hideResearchPanelEventUIControllerEvent";
    static constexpr const char* SHOW_TECHNOLOGY_PANEL = "showTechnologyPanelEventUIControllerEvent";
    static constexpr const char* HIDE_TECHNOLOGY_PANEL = "hideTechnologyPanelEventUIControllerEvent";
    static constexpr const char* SHOW_DIPLOMACY_PANEL = "showDiplomacyPanelEventUIControllerEvent";
    static constexpr const char* HIDE_DIPLOMACY_PANEL = "hideDiplomacyPanelEventUIControllerEvent";
    static constexpr const char* SHOW_SHIPS_PANEL = "showShipsPanelEventUIControllerEvent";
    static constexpr const char* HIDE_SHIPS_PANEL = "hideShipsPanelEventUIControllerEvent";
    static constexpr const char* MENU_SELECTED = "menuSelectedUIControllerEvent";
    static constexpr const char* UNDO_SELECTED = "undoSelectedUIControllerEvent";
    static constexpr const char* CHAT_SELECTED = "chatSelectedUIControllerEvent";
    static constexpr const char* EXCHANGE_SELECTED = "exchangeSelectedUIControllerEvent";
    static constexpr const char* COLONIZATION_SELECTED = "colonizationSelectedUIControllerEvent";
    static constexpr const char* PROPOSE_DIPLOMACY_SELECTED = "proposeDiplomacySelectedUIControllerEvent";

    explicit UIControllerEvent(std::string type);
    ~UIControllerEvent() override;

    // The dispatching controller; null before the first dispatch and after a reset.
    UIControllerNode* controller() const noexcept;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
