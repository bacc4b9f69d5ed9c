/*
 * Sends a popup's change to the seat's plugins as the real controllers would: a fresh CHANGED
 * event is loaded with the type, amount and done flag, then dispatched from the fake itself, so
 * whoever listens to that controller hears it.
 */
#include "tavimore/logic/player/human/support/PanelPluginFixture.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerArtifactEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerCleanupEvent.h"

namespace humantest {

namespace events = controllers::event;

ORVIK_DEFINE_CLASS(InfoRecordingActionBar, "tests.human::InfoRecordingActionBar", FakeActionBarController)
ORVIK_DEFINE_CLASS(CountingPopupController, "tests.human::CountingPopupController", FakePopupController)

void CountingPopupController::cleanup(const std::shared_ptr<tavimore::model::ResourceType>& type, int32_t amount,
                                      bool done) {
    // The amount goes out unchanged, so a caller who means two cubes on the track must pass -2
    // itself.
    auto event = std::make_shared<events::PopupControllerCleanupEvent>(events::PopupControllerCleanupEvent::CHANGED);
    dispatchEvent(event->resetResourceTypeAndAmount(type, amount, done));
}

void CountingPopupController::artifact(const std::shared_ptr<tavimore::model::ResourceType>& type, int32_t amount,
                                       bool done) {
    // Here the amount is a plain count: three packets on a type are passed as 3.
    auto event = std::make_shared<events::PopupControllerArtifactEvent>(events::PopupControllerArtifactEvent::CHANGED);
    dispatchEvent(event->resetResourceTypeAndAmount(type, amount, done));
}

}  // namespace humantest
