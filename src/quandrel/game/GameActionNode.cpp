/*
 * Turns elapsed time into an action's start, steps and end. In advance the hooks only leave marks;
 * once a hook returns, advance checks the reset count, acts on the marks and passes leftover time
 * on to the next step. A reset clears the run and raises the count, which is how an advance in
 * progress learns of it. Each kind of event has one reusable object, sent through dispatchOwn.
 */
#include "quandrel/game/GameActionNode.h"

#include "quandrel/game/GameActionEvent.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"

namespace quandrel::game {

ORVIK_DEFINE_CLASS(GameActionNode, "quandrel.game::GameActionNode", core::Node,
                   .creator([] { return runtime::ObjectPtr(Node::create<GameActionNode>()); }))

GameActionNode::GameActionNode(int32_t priority, std::string name)
    : Node(std::move(name)),
      _priority(priority),
      _startedEvent(std::make_shared<GameActionEvent>(GameActionEvent::STARTED)),
      _stepEvent(std::make_shared<GameActionEvent>(GameActionEvent::STEP)),
      _finishedEvent(std::make_shared<GameActionEvent>(GameActionEvent::FINISHED)),
      _canceledEvent(std::make_shared<GameActionEvent>(GameActionEvent::CANCELED)) {}

GameActionNode::~GameActionNode() = default;

void GameActionNode::actionUpdated(double) {
    throw runtime::error::Error("abstract method call");
}

void GameActionNode::advance(double dt) {
    if (_actionFinished || _actionCanceled || dt == 0) {
        return;
    }
    // The marks cannot reveal a reset, since a reset lowers them to the state of a fresh run; the
    // count differs even when one hook resets twice.
    const uint32_t mark = _resetCount;
    auto wasReset = [this, mark] { return _resetCount != mark; };

    if (_totalTime == 0) {
        actionStarted();
        if (wasReset()) {
            return;
        }
        dispatchStartedEvent();
        if (wasReset()) {
            return;
        }
        // Finished or canceled at its start: no time counted; a loop resets it
        // right after by its own test.
        if (_actionFinished) {
            actionFinished();
            if (!wasReset()) {
                dispatchFinishedEvent();
            }
            return;
        }
        if (_actionCanceled) {
            actionCanceled();
            if (!wasReset()) {
                dispatchCanceledEvent();
            }
            return;
        }
    }

    for (;;) {
        if (_stepTime == 0) {
            stepStarted();
            if (wasReset()) {
                return;
            }
        }
        actionUpdated(dt);
        if (wasReset()) {
            return;
        }
        // A step end marked in the same update gets its stepFinished call but no step event, and
        // currentStep stays as it was.
        if (_actionFinished) {
            // Finishing wins over a cancellation in the same update.
            stepFinished();
            if (wasReset()) {
                return;
            }
            actionFinished();
            if (wasReset()) {
                return;
            }
            // Added after the hooks but before the event, so listeners read times that include
            // this whole update.
            _totalTime += dt;
            _stepTime += dt;
            dispatchFinishedEvent();
            break;
        }
        // Unlike finishing, a cancellation does not call stepFinished.
        if (_actionCanceled) {
            actionCanceled();
            if (wasReset()) {
                return;
            }
            _totalTime += dt;
            _stepTime += dt;
            dispatchCanceledEvent();
            break;
        }
        // The negated test takes a NaN mark as no step end, just like zero or a negative one.
        if (!(_stepFinishedDt > 0)) {
            _totalTime += dt;
            _stepTime += dt;
            break;
        }
        // A step has ended; the next one starts at once with the rest.
        stepFinished();
        if (wasReset()) {
            return;
        }
        const bool zeroUpdate = dt == 0;
        // Caps the step's end at the time given. With dt 0.5 and a mark of 0.2, c is 0.2 and the
        // next round updates with 0.3; with a mark of 0.7, c is 0.5 and one more round runs with a
        // dt of 0.
        const double c = _stepFinishedDt < dt ? _stepFinishedDt : dt;
        dt -= c;
        // Unsigned arithmetic wraps at the limit, where a signed increment would be undefined.
        _currentStep = static_cast<int32_t>(static_cast<uint32_t>(_currentStep) + 1u);
        _totalTime += c;
        _stepTime += c;
        _stepFinishedDt = 0;
        dispatchStepEvent();
        if (wasReset()) {
            return;
        }
        // Cleared only after the step event, so its listeners still read the length of the step
        // that ended. The zero also makes the next round call stepStarted.
        _stepTime = 0;
        if (zeroUpdate) {
            // A step ended in an update given no time: the next step waits
            // for the next advance, so an action that ends a step in every
            // update cannot keep advance from returning.
            break;
        }
    }
    if (wasReset()) {
        return;
    }
    // Comes after the event, because the reset drops the very listeners that wait for the end of
    // the run.
    if (_autoReset && (_actionFinished || _actionCanceled)) {
        reset();
    }
}

void GameActionNode::clearRun() noexcept {
    _stepFinishedDt = 0;
    _actionFinished = false;
    _actionCanceled = false;
    _totalTime = 0;
    _stepTime = 0;
    _currentStep = 0;
}

void GameActionNode::reset() {
    // Cleared before the action leaves its parent, so code that runs during the removal already
    // sees a fresh run.
    clearRun();
    ++_resetCount;
    _startsAfresh = true;
    removeFromParent();
    removeEventListeners();
}

void GameActionNode::addedToLoop() noexcept {
    // Clears what direct advances added since the reset. An action moved between loops without a
    // reset skips this and carries its run on.
    if (_startsAfresh) {
        _startsAfresh = false;
        clearRun();
    }
}

void GameActionNode::dispatchOwn(const std::shared_ptr<GameActionEvent>& own) {
    if (own->isDispatching()) {
        // A listener caused the same event again: the outer delivery keeps its object.
        auto fresh = std::make_shared<GameActionEvent>(own->type());
        dispatchEvent(*fresh);
        return;
    }
    own->reset();
    dispatchEvent(*own);
}

void GameActionNode::dispatchStartedEvent() {
    dispatchOwn(_startedEvent);
}

void GameActionNode::dispatchStepEvent() {
    dispatchOwn(_stepEvent);
}

void GameActionNode::dispatchFinishedEvent() {
    dispatchOwn(_finishedEvent);
}

void GameActionNode::dispatchCanceledEvent() {
    dispatchOwn(_canceledEvent);
}

}  // namespace quandrel::game
