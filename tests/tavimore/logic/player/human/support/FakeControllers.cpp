/*
 * Holds the inputs of the action bar and popup fakes that need concrete event classes. Each method
 * builds one event of a fixed type, fills it with the answer the test chose and dispatches it at
 * once, with no log entry and no settling. Keeping them here spares the header those event
 * includes.
 */
#include "tavimore/logic/player/human/support/FakeControllers.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/event/ActionBarControllerActionEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerColonizationEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerReplyDiplomacyEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerResourceExchangeEvent.h"
#include "tavimore/model/ResourceType.h"

namespace humantest {

namespace events = controllers::event;

// Each class defined here has its ORVIK_CLASS counterpart in the header, and the base named last
// has to agree with the base in the class declaration.
ORVIK_DEFINE_CLASS(FakeActionBarController, "tests.human::FakeActionBarController", quandrel::core::Node)
ORVIK_DEFINE_CLASS(FakeUIController, "tests.human::FakeUIController", quandrel::core::Node)
ORVIK_DEFINE_CLASS(FakePopupController, "tests.human::FakePopupController", quandrel::core::Node)

void FakeActionBarController::trigger(const std::string& actionID) {
    auto event = std::make_shared<events::ActionBarControllerActionEvent>(ACTION_TRIGGERED);
    dispatchEvent(event->resetEvent(actionID));
}

// The chosen resource type travels in the event as given; the fake does not compare it with what
// the popup offered.
void FakePopupController::reply(const std::shared_ptr<tavimore::model::ResourceType>& resourceType) {
    auto event = std::make_shared<events::PopupControllerReplyDiplomacyEvent>(
        events::PopupControllerReplyDiplomacyEvent::SELECTED);
    dispatchEvent(event->resetResourceType(resourceType));
}

void FakePopupController::colonizationResource(const std::shared_ptr<tavimore::model::ResourceType>& resourceType) {
    auto event = std::make_shared<events::PopupControllerColonizationEvent>(
        events::PopupControllerColonizationEvent::RESOURCE_SELECTED);
    dispatchEvent(event->resetResourceType(resourceType));
}

// Reports both sides of a trade in one CHANGED event. No rate is applied: counts such as 3 in and
// 1 out are passed on exactly as the test gave them.
void FakePopupController::exchange(const std::shared_ptr<tavimore::model::ResourceType>& inputType,
                                   int32_t inputCount,
                                   const std::shared_ptr<tavimore::model::ResourceType>& outputType,
                                   int32_t outputCount) {
    auto event = std::make_shared<events::PopupControllerResourceExchangeEvent>(
        events::PopupControllerResourceExchangeEvent::CHANGED);
    dispatchEvent(event->resetInputAndOutput(inputType, inputCount, outputType, outputCount));
}

}  // namespace humantest
