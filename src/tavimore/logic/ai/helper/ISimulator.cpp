#include "tavimore/logic/ai/helper/ISimulator.h"

#include "tavimore/logic/RulesSupport.h"

namespace tavimore::logic::ai::helper {

namespace {
// Constant-initialized, so an installer running before main finds it ready.
const ISimulator* installedSimulator = nullptr;
}  // namespace

const ISimulator& ISimulator::installed() {
    return RulesSupport::present(installedSimulator);
}

void ISimulator::install(const ISimulator& simulator) noexcept {
    installedSimulator = &simulator;
}

}  // namespace tavimore::logic::ai::helper
