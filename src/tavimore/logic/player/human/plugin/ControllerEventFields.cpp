/*
 * Reads the values that plugins need out of the controllers' events. Each function narrows the
 * general Event to one concrete class through the as helper, which throws on a mismatch, and
 * returns the fields by value, so the result can outlive the event. Nothing is stored between
 * calls, so they may be made in any order and repeated on the same event. The caller has to know
 * which event it received and pick the matching function.
 */
#include "tavimore/logic/player/human/plugin/ControllerEventFields.h"

#include "quandrel/event/Event.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/navigation/screens/game/controllers/event/ActionBarControllerActionEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerArtifactEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerCleanupEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexRotationEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerColonizationEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerExplorationEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerProposeDiplomacyEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerReplyDiplomacyEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerResourceExchangeEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerBuildEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerMoveShipEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerDowngradeEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerPlayerInfoEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerResearchEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerUpgradeEvent.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/PlayerColor.h"

namespace tavimore::logic::player::human::plugin {

namespace events = display::navigation::screens::game::controllers::event;

namespace {

// Returns the same object under its concrete type, not a copy, so the reference is good only as
// long as the event.
template <class E>
E& as(quandrel::event::Event& event) {
    // The pointer form of dynamic_cast gives null on a mismatch, which lets the next line throw
    // the runtime's own TypeError naming both the event and the expected class, in place of
    // std::bad_cast.
    auto* typed = dynamic_cast<E*>(&event);
    if (!typed) throw runtime::error::TypeError("event " + event.toString() + " is no " + E::staticClass().name());
    return *typed;
}

}  // namespace

std::string ControllerEventFields::actionID(quandrel::event::Event& event) {
    return as<events::ActionBarControllerActionEvent>(event).actionID();
}

std::shared_ptr<model::ResourceType> ControllerEventFields::replyResourceType(quandrel::event::Event& event) {
    // A null type is an answer here and not a failure. A wrong event throws instead, so the two
    // cannot be confused.
    return as<events::PopupControllerReplyDiplomacyEvent>(event).resourceType();
}

std::shared_ptr<model::ResourceType> ControllerEventFields::colonizationResourceType(quandrel::event::Event& event) {
    return as<events::PopupControllerColonizationEvent>(event).resourceType();
}

ControllerEventFields::Exchange ControllerEventFields::exchange(quandrel::event::Event& event) {
    auto& typed = as<events::PopupControllerResourceExchangeEvent>(event);
    // Filled by position, so the order has to match the struct. Both types share one C++ type, as
    // do both counts, so a swapped pair would still compile and reverse the trade: giving 3 for 1
    // would read as giving 1 for 3.
    return Exchange{typed.inputType(), typed.inputCount(), typed.outputType(), typed.outputCount()};
}

ControllerEventFields::ResourceChange ControllerEventFields::cleanup(quandrel::event::Event& event) {
    auto& typed = as<events::PopupControllerCleanupEvent>(event);
    // The amount keeps the sign the event gives it: two cubes on the track arrive as -2.
    return ResourceChange{typed.resourceType(), typed.amount(), typed.done()};
}

ControllerEventFields::ResourceChange ControllerEventFields::artifact(quandrel::event::Event& event) {
    auto& typed = as<events::PopupControllerArtifactEvent>(event);
    // Fills the same struct as cleanup() from another event class, and the amount counts upwards
    // here: two packets arrive as 2.
    return ResourceChange{typed.resourceType(), typed.amount(), typed.done()};
}

ControllerEventFields::Proposal ControllerEventFields::proposal(quandrel::event::Event& event) {
    auto& typed = as<events::PopupControllerProposeDiplomacyEvent>(event);
    // Neither pointer is checked, so a null partner or cube in the event reaches the caller as
    // null.
    return Proposal{typed.playerColor(), typed.resourceType()};
}

int32_t ControllerEventFields::explorationIndex(quandrel::event::Event& event) {
    // Passed on without a range check, so the caller has to deal with -1 before using it as a
    // position in a list.
    return as<events::PopupControllerExplorationEvent>(event).index();
}

int32_t ControllerEventFields::selectedHexIdx(quandrel::event::Event& event) {
    return as<events::BoardControllerHexEvent>(event).hexIdx();
}

std::shared_ptr<model::ship::ShipType> ControllerEventFields::moveShipType(quandrel::event::Event& event) {
    return as<events::PopupControllerMoveShipEvent>(event).shipType();
}

std::shared_ptr<model::ship::ShipType> ControllerEventFields::buildShipType(quandrel::event::Event& event) {
    // Reads the same event class as buildStructureType(), so both may be called on one build
    // event, and the one that returns non-null tells what was chosen.
    return as<events::PopupControllerBuildEvent>(event).shipType();
}

std::shared_ptr<model::structure::SpaceStructureType> ControllerEventFields::buildStructureType(
    quandrel::event::Event& event) {
    return as<events::PopupControllerBuildEvent>(event).structureType();
}

std::string ControllerEventFields::researchTechnologyName(quandrel::event::Event& event) {
    return as<events::UIControllerResearchEvent>(event).technologyName();
}

ControllerEventFields::PartDrop ControllerEventFields::upgradeDrop(quandrel::event::Event& event) {
    auto& typed = as<events::UIControllerUpgradeEvent>(event);
    // The slot index is handed on as it comes, with no check against the ship type's slots.
    return PartDrop{typed.partName(), typed.shipType(), typed.slotIndex()};
}

ControllerEventFields::PartDrop ControllerEventFields::downgradeDrop(quandrel::event::Event& event) {
    auto& typed = as<events::UIControllerDowngradeEvent>(event);
    // The name is given explicitly because the fields are filled by position; leaving it out would
    // put the ship type where partName belongs.
    return PartDrop{std::string(), typed.shipType(), typed.slotIndex()};
}

std::shared_ptr<model::PlayerColor> ControllerEventFields::peekedPlayerColor(quandrel::event::Event& event) {
    // Null has to be tested before use, as it marks the end of a peek and not an error.
    return as<events::UIControllerPlayerInfoEvent>(event).playerColor();
}

std::shared_ptr<model::board::HexDirection> ControllerEventFields::hexRotation(quandrel::event::Event& event) {
    // Measured from the start of the drag, so a later event replaces an earlier one; adding them
    // up would count the first turn twice.
    return as<events::BoardControllerHexRotationEvent>(event).rotation();
}

}  // namespace tavimore::logic::player::human::plugin
