/*
 * Supplies the defaults for a phase: run returns null, which ends the run, and both hooks do
 * nothing.
 */
#include "quandrel/arbiter/phase/ExecutionPhase.h"

namespace quandrel::arbiter::phase {

ExecutionPhase::~ExecutionPhase() = default;

std::shared_ptr<ExecutionPhase> ExecutionPhase::run(ArbiterNode&) {
    return nullptr;
}

void ExecutionPhase::activate() {}

void ExecutionPhase::deactivate() {}

}  // namespace quandrel::arbiter::phase
