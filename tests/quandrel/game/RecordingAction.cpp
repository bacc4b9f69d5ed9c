/*
 * Writes the life of a game action as text lines into a journal that the caller owns. Each hook
 * override adds its line through note() before it runs its optional callable, so lines that the
 * callable causes come after the hook's own. The journal is held as a raw pointer and used without
 * a null check, so it must outlive the action.
 */
#include "quandrel/game/RecordingAction.h"

#include <memory>

#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "quandrel/game/GameActionEvent.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"

namespace quandrel::tests {

ORVIK_DEFINE_CLASS(RecordingAction, "tests.gameloop::RecordingAction", game::GameActionNode)

std::string formatTime(double t) {
    return runtime::Number::toString(t);
}

RecordingAction::RecordingAction(std::vector<std::string>* journal, std::string name, int32_t priority)
    : GameActionNode(priority, std::move(name)), _journal(journal) {}

void RecordingAction::note(const std::string& what) {
    _journal->push_back(name() + "." + what);
}

void RecordingAction::listen() {
    for (const char* type : {game::GameActionEvent::STARTED, game::GameActionEvent::STEP,
                             game::GameActionEvent::FINISHED, game::GameActionEvent::CANCELED}) {
        // The key joins this object with the address of the type string, not its text, so the four
        // types are told apart by their constants.
        addEventListener(type, event::Listener::keyed(this, reinterpret_cast<std::intptr_t>(type),
                                                      [this](event::Event& e) {
                                                          _journal->push_back(name() + " " + e.type());
                                                      }));
    }
}

void RecordingAction::actionStarted() {
    note("actionStarted");
    if (onStarted) {
        onStarted(*this);
    }
}

void RecordingAction::stepStarted() {
    note("stepStarted");
}

void RecordingAction::actionUpdated(double dt) {
    // The step goes through formatTime(), so a dt of 0.25 gives "A.actionUpdated 0.25" for an
    // action named "A".
    note("actionUpdated " + formatTime(dt));
    if (onUpdate) {
        onUpdate(*this, dt);
    }
}

void RecordingAction::stepFinished() {
    note("stepFinished");
    if (onStepFinished) {
        onStepFinished(*this);
    }
}

void RecordingAction::actionFinished() {
    note("actionFinished");
}

void RecordingAction::actionCanceled() {
    note("actionCanceled");
}

}  // namespace quandrel::tests
