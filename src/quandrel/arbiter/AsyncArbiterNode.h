#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/ClassDecl.h"

namespace quandrel::core {
class SceneNode;
}

namespace quandrel::arbiter {

// The live game's arbiter. It runs the engine on every "step" of its scene,
// as many phases in a row as it can, until it is paused, stopped or out of
// phases; beginExecution and continueExecution only prepare the run.
//
// Pauses are counted: anyone may pause it (a seat's pause answer counts as
// one pause) and it runs again only when every pause has been resumed and a
// "step" follows. A resume never runs game logic on the resumer's stack.
class AsyncArbiterNode : public ArbiterNode {
    ORVIK_CLASS(AsyncArbiterNode)
public:
    explicit AsyncArbiterNode(std::string name = "AsyncArbiter");
    ~AsyncArbiterNode() override;

    // Running, no open pause, the execute-state phase at the current state
    // as the active phase; the first phase runs at the next "step".
    void beginExecution() override;
    // Running, no open pause, and the replay's pending phase (possibly none)
    // taken over as the active phase; it runs at the next "step" with this
    // arbiter, whose own phases take over from there.
    void continueExecution(ArbiterNode& playbackArbiter);

    bool isPaused() const override { return _pausedCount > 0; }
    // One more pause; allowed at any time, also on a stopped arbiter.
    void pauseExecution() override;
    // One pause less; ArbiterIllegalResumeError "arbiter already resumed,
    // pausedCount == 0" when none is open (nothing changes then).
    void resumeExecution() override;
    // The number of pauses not yet resumed.
    int32_t pausedCount() const noexcept { return _pausedCount; }

protected:
    void internalPause() override;
    bool shouldExecuteNextPhase() const override;

private:
    void onAddedToScene();
    void onRemovedFromScene();
    void onStep();

    int32_t _pausedCount = 0;
};

using AsyncArbiterNodePtr = std::shared_ptr<AsyncArbiterNode>;

}  // namespace quandrel::arbiter
