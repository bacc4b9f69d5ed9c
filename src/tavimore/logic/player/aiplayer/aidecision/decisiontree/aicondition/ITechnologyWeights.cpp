/*
 * Builds technology weights through a single installed function shared by the whole program, so
 * callers need not know the concrete type. installMaker has to run before the first forPlayerModel
 * call.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/ITechnologyWeights.h"

#include "tavimore/logic/RulesSupport.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

namespace {
// Constant-initialized, so an installer running before main finds it ready.
ITechnologyWeights::Maker installedMaker = nullptr;
}  // namespace

std::shared_ptr<ITechnologyWeights> ITechnologyWeights::forPlayerModel(const model::player::PlayerModel& playerModel,
                                                                      const AIConfig& aiConfig) {
    // With no maker installed the request ends here and not in a call through a null pointer.
    if (!installedMaker) RulesSupport::throwNullReference();
    return installedMaker(playerModel, aiConfig);
}

// The latest maker replaces the earlier one, and passing null returns to the state with none
// installed.
void ITechnologyWeights::installMaker(Maker maker) noexcept {
    installedMaker = maker;
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
