/*
 * Drives the engine from the scene's step events: joining a scene registers a step listener,
 * leaving it removes that listener, and a step hands the active phase to the inherited loop if
 * shouldExecuteNextPhase allows it. Beginning or continuing a run sets the running flag, zeroes
 * the pause count and chooses the active phase without executing it. The pause count is shared by
 * the pause, resume and gate methods.
 */
#include "quandrel/arbiter/AsyncArbiterNode.h"

#include "quandrel/arbiter/ArbiterInternal.h"
#include "quandrel/arbiter/phase/ExecuteStatePhase.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/core/SceneStepEvent.h"
#include "quandrel/error/ArbiterIllegalResumeError.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::arbiter {

ORVIK_DEFINE_CLASS(AsyncArbiterNode, "quandrel.arbiter::AsyncArbiterNode", ArbiterNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<AsyncArbiterNode>()); }))

using event::Event;
using event::Listener;

AsyncArbiterNode::AsyncArbiterNode(std::string name) : ArbiterNode(std::move(name)) {
    addEventListener(Event::ADDED_TO_SCENE, Listener::of(this, &AsyncArbiterNode::onAddedToScene));
    addEventListener(Event::REMOVED_FROM_SCENE, Listener::of(this, &AsyncArbiterNode::onRemovedFromScene));
}

AsyncArbiterNode::~AsyncArbiterNode() = default;

void AsyncArbiterNode::onAddedToScene() {
    if (core::SceneNode* scene = sceneNode()) {
        scene->addEventListener(core::SceneStepEvent::STEP, Listener::of(this, &AsyncArbiterNode::onStep));
    }
}

void AsyncArbiterNode::onRemovedFromScene() {
    // Still linked to the scene it leaves.
    if (core::SceneNode* scene = sceneNode()) {
        // This Listener is built anew from the same object and method as the registered one, so
        // removal relies on the two comparing equal.
        scene->removeEventListener(core::SceneStepEvent::STEP, Listener::of(this, &AsyncArbiterNode::onStep));
    }
}

void AsyncArbiterNode::onStep() {
    if (shouldExecuteNextPhase()) {
        runExecutionLoop(activePhase());
    }
}

void AsyncArbiterNode::beginExecution() {
    setRunning(true);
    _pausedCount = 0;
    // A phase left pending by a stop is dropped (and reset) for the new run.
    setActivePhase(nullptr);
    setActivePhase(executeStatePhaseAtCurrentState());
}

void AsyncArbiterNode::continueExecution(ArbiterNode& playbackArbiter) {
    setRunning(true);
    _pausedCount = 0;
    // When the arbiter is passed itself, pending equals activePhase() and the block below is
    // skipped, which leaves the phase and its progress untouched.
    std::shared_ptr<phase::ExecutionPhase> pending =
        &playbackArbiter == this ? activePhase() : ArbiterInternal::takeActivePhase(playbackArbiter);
    if (pending != activePhase()) {
        // The pending phase was active on the replay already: it goes on as it is.
        setActivePhase(nullptr);
        ArbiterInternal::adoptActivePhase(*this, std::move(pending));
    }
}

void AsyncArbiterNode::pauseExecution() {
    ++_pausedCount;
}

void AsyncArbiterNode::resumeExecution() {
    if (_pausedCount == 0) {
        throw error::ArbiterIllegalResumeError("arbiter already resumed, pausedCount == 0");
    }
    // Only the count drops here. After two pauses the first resume leaves 1 and the gate stays
    // closed; the second leaves 0 and the next step may run a phase.
    --_pausedCount;
}

// Adds to the same count as pauseExecution, so one resumeExecution undoes either kind.
void AsyncArbiterNode::internalPause() {
    ++_pausedCount;
}

bool AsyncArbiterNode::shouldExecuteNextPhase() const {
    return _pausedCount == 0 && ArbiterNode::shouldExecuteNextPhase();
}

}  // namespace quandrel::arbiter
