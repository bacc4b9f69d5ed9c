#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"

namespace quandrel::game {

class GameActionEvent;
class GameLoopNode;

// A leaf node with a lifecycle driven by time: started, any number of steps,
// then finished or canceled. A game loop advances the actions among its
// direct children once per frame, lowest priority value first; anyone may
// call advance directly.
//
// Hooks run in a fixed order (see advance); subclasses mark the end of a
// step, of the action or a cancellation from inside their hooks, and advance
// acts on the marks when the hook returns. With autoReset on (the default)
// an action that finishes or is canceled is reset at once: it leaves its
// loop and loses its ordinary listeners, so listeners serve one run.
//
// A reset ends the advance during which it happens: no time is counted and
// nothing more is called after the hook or listener that reset the action
// returns. An action that was reset starts afresh (actionStarted,
// "startedGameActionEvent", times from zero) the next time it is added to a
// loop, even when it was advanced in between.
class GameActionNode : public core::Node {
    ORVIK_CLASS(GameActionNode)
public:
    static constexpr int32_t DEFAULT_PRIORITY = std::numeric_limits<int32_t>::max();

    explicit GameActionNode(int32_t priority = DEFAULT_PRIORITY, std::string name = "GameAction");
    ~GameActionNode() override;

    // The run-order key, fixed at construction; a lower value runs earlier.
    int32_t priority() const noexcept { return _priority; }
    // Seconds consumed since the action started; 0 marks an action not yet started.
    double totalTime() const noexcept { return _totalTime; }
    // Seconds consumed in the current step.
    double stepTime() const noexcept { return _stepTime; }
    // Steps ended so far.
    int32_t currentStep() const noexcept { return _currentStep; }
    bool finished() const noexcept { return _actionFinished; }
    bool canceled() const noexcept { return _actionCanceled; }
    bool autoReset() const noexcept { return _autoReset; }
    void setAutoReset(bool autoReset) noexcept { _autoReset = autoReset; }

    // Consumes dt seconds. Nothing for a finished or canceled action or a dt of 0.
    void advance(double dt);
    // Clears the pending step end, both marks and the times, leaves the
    // parent and drops every ordinary listener. Priority and autoReset stay.
    void reset();

protected:
    // Hooks, in the order advance calls them. actionUpdated must be provided
    // by every concrete action (the base throws "abstract method call").
    virtual void actionStarted() {}
    virtual void stepStarted() {}
    // dt seconds pass; totalTime and stepTime do not include them yet.
    virtual void actionUpdated(double dt);
    virtual void stepFinished() {}
    virtual void actionFinished() {}
    virtual void actionCanceled() {}

    // Marks for advance to act on when the hook returns; none of them calls
    // a hook or sends an event.
    // The current step ended dt seconds into the current update.
    void finishStep(double dt) noexcept { _stepFinishedDt = dt; }
    void finishAction() noexcept { _actionFinished = true; }
    void cancelAction() noexcept { _actionCanceled = true; }

    void dispatchStartedEvent();
    void dispatchStepEvent();
    void dispatchFinishedEvent();
    void dispatchCanceledEvent();

private:
    friend class GameLoopNode;

    void dispatchOwn(const std::shared_ptr<GameActionEvent>& own);
    void clearRun() noexcept;
    // Called by a loop when this action becomes its direct child.
    void addedToLoop() noexcept;

    int32_t _priority;
    double _stepFinishedDt = 0;
    bool _actionFinished = false;
    bool _actionCanceled = false;
    bool _autoReset = true;
    double _totalTime = 0;
    double _stepTime = 0;
    int32_t _currentStep = 0;
    std::shared_ptr<GameActionEvent> _startedEvent;
    std::shared_ptr<GameActionEvent> _stepEvent;
    std::shared_ptr<GameActionEvent> _finishedEvent;
    std::shared_ptr<GameActionEvent> _canceledEvent;
    // Raised by every reset, so that an advance sees a reset made during it.
    uint32_t _resetCount = 0;
    // Reset since it was last added to a loop.
    bool _startsAfresh = false;
};

using GameActionNodePtr = std::shared_ptr<GameActionNode>;

}  // namespace quandrel::game
