#include "tavimore/logic/player/human/plugin/ControllerEventFields.h"

#include "quandrel/event/Event.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/navigation/screens/game/controllers/event/ActionBarControllerActionEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerArtifactEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerCleanupEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerColonizationEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerReplyDiplomacyEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerResourceExchangeEvent.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::player::human::plugin {

namespace events = display::navigation::screens::game::controllers::event;

namespace {

template <class E>
E& as(quandrel::event::Event& event) {
    auto* typed = dynamic_cast<E*>(&event);
    if (!typed) throw runtime::error::TypeError("event " + event.toString() + " is no " + E::staticClass().name());
    return *typed;
}

}  // namespace

std::string ControllerEventFields::actionID(quandrel::event::Event& event) {
    return as<events::ActionBarControllerActionEvent>(event).actionID();
}

std::shared_ptr<model::ResourceType> ControllerEventFields::replyResourceType(quandrel::event::Event& event) {
    return as<events::PopupControllerReplyDiplomacyEvent>(event).resourceType();
}

std::shared_ptr<model::ResourceType> ControllerEventFields::colonizationResourceType(quandrel::event::Event& event) {
    return as<events::PopupControllerColonizationEvent>(event).resourceType();
}

ControllerEventFields::Exchange ControllerEventFields::exchange(quandrel::event::Event& event) {
    auto& typed = as<events::PopupControllerResourceExchangeEvent>(event);
    return Exchange{typed.inputType(), typed.inputCount(), typed.outputType(), typed.outputCount()};
}

ControllerEventFields::ResourceChange ControllerEventFields::cleanup(quandrel::event::Event& event) {
    auto& typed = as<events::PopupControllerCleanupEvent>(event);
    return ResourceChange{typed.resourceType(), typed.amount(), typed.done()};
}

ControllerEventFields::ResourceChange ControllerEventFields::artifact(quandrel::event::Event& event) {
    auto& typed = as<events::PopupControllerArtifactEvent>(event);
    return ResourceChange{typed.resourceType(), typed.amount(), typed.done()};
}

int32_t ControllerEventFields::selectedHexIdx(quandrel::event::Event& event) {
    return as<events::BoardControllerHexEvent>(event).hexIdx();
}

}  // namespace tavimore::logic::player::human::plugin
