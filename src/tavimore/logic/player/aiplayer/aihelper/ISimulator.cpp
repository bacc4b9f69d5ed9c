#include "tavimore/logic/player/aiplayer/aihelper/ISimulator.h"

#include "tavimore/logic/RulesSupport.h"

namespace tavimore::logic::player::aiplayer::aihelper {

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

}  // namespace tavimore::logic::player::aiplayer::aihelper
