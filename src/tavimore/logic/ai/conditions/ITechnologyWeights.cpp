/*
 * Holds one process-wide maker function and passes each request for a technology chooser on to it.
 * Nothing is cached here, so every request runs the maker again.
 */
#include "tavimore/logic/ai/conditions/ITechnologyWeights.h"

#include "tavimore/logic/RulesSupport.h"

namespace tavimore::logic::ai::conditions {

namespace {
// Constant-initialized, so an installer running before main finds it ready.
ITechnologyWeights::Maker installedMaker = nullptr;
}  // namespace

std::shared_ptr<ITechnologyWeights> ITechnologyWeights::forPlayerModel(const model::player::PlayerModel& playerModel,
                                                                      const helper::AIConfig& aiConfig) {
    // Calling through a null function pointer is undefined behaviour, so the check has to come
    // first.
    if (!installedMaker) RulesSupport::throwNullReference();
    return installedMaker(playerModel, aiConfig);
}

// A plain store without locking: a later call replaces the earlier maker.
void ITechnologyWeights::installMaker(Maker maker) noexcept {
    installedMaker = maker;
}

}  // namespace tavimore::logic::ai::conditions
