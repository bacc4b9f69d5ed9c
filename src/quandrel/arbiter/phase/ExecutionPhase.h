#pragma once

#include <memory>

namespace quandrel::arbiter {
class ArbiterNode;
}

namespace quandrel::arbiter::phase {

// One step kind of the turn engine. A phase receives the arbiter as the
// argument of every run and holds nothing but its own progress, so a pending
// phase can be handed from one arbiter to another (a replay's last phase goes
// on on the live arbiter). Phases belong to the arbiter's internal access
// group: states, seats and the game never see them.
class ExecutionPhase : public std::enable_shared_from_this<ExecutionPhase> {
public:
    ExecutionPhase() = default;
    ExecutionPhase(const ExecutionPhase&) = delete;
    ExecutionPhase& operator=(const ExecutionPhase&) = delete;
    virtual ~ExecutionPhase();

    // Does one step and returns the phase to run next: none to end the run,
    // itself to be run again at the next test (a stop or a pause took hold).
    virtual std::shared_ptr<ExecutionPhase> run(ArbiterNode& arbiter);
    // Hooks around the time the phase is the active one; deactivate resets
    // the phase's progress.
    virtual void activate();
    virtual void deactivate();
};

using ExecutionPhasePtr = std::shared_ptr<ExecutionPhase>;

}  // namespace quandrel::arbiter::phase
