/*
 * Carries the id of a triggered action bar item and maps it to the species ability class that
 * performs it. Senders call resetEvent to load an id into a reusable event, and listeners read the
 * id or ask actionClass, which passes the stored id to the static lookup.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/ActionBarControllerActionEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(ActionBarControllerActionEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::ActionBarControllerActionEvent",
                   ActionBarControllerEvent)

ActionBarControllerActionEvent::ActionBarControllerActionEvent(std::string type)
    : ActionBarControllerEvent(std::move(type)) {}

ActionBarControllerActionEvent::~ActionBarControllerActionEvent() = default;

const runtime::ClassInfo* ActionBarControllerActionEvent::actionClass() const { return actionClassForID(_actionID); }

const runtime::ClassInfo* ActionBarControllerActionEvent::actionClassForID(const std::string& id) {
    namespace sa = model::speciesability;
    // These ids are known but have no ability behind them, so callers must handle null before
    // using the class.
    if (id == "accept" || id == "cancel" || id == "back") return nullptr;
    if (id == "build") return &sa::BuildSpeciesAbility::staticClass();
    if (id == "explore") return &sa::ExploreSpeciesAbility::staticClass();
    if (id == "influence") return &sa::InfluenceSpeciesAbility::staticClass();
    if (id == "move") return &sa::MoveSpeciesAbility::staticClass();
    // Both ids give the same class, so code that must tell passing from ending a turn has to
    // compare actionID instead.
    if (id == "pass" || id == "endTurn") return &sa::coreability::PassSpeciesAbility::staticClass();
    if (id == "research") return &sa::ResearchSpeciesAbility::staticClass();
    if (id == "upgrade") return &sa::UpgradeSpeciesAbility::staticClass();
    // Matching is exact and case-sensitive: "Build" ends up here, not at "build". A new action bar
    // id needs its own line above, or actionClass throws for it.
    throw runtime::error::Error("unhandled action id: " + id);
}

ActionBarControllerActionEvent& ActionBarControllerActionEvent::resetEvent(const std::string& actionID) {
    _actionID = actionID;
    reset();
    // Returns the derived type, so the call can be passed straight to a dispatch with the new id
    // in place.
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
