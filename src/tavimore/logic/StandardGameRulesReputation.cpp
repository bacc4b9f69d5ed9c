// The rules of reputation draws.
#include "tavimore/logic/StandardGameRules.h"

#include "tavimore/model/reputation/ReputationTileReasonType.h"

namespace tavimore::logic {

int32_t StandardGameRules::reputationTilesCountPer(const Ptr<ReputationTileReasonType>& reputationTileReasonType) {
    using Reason = ReputationTileReasonType;
    const ReputationTileReasonType* reason = reputationTileReasonType.get();
    if (reason == Reason::Battle().get() || reason == Reason::Interceptor().get() ||
        reason == Reason::Starbase().get() || reason == Reason::Ancient().get()) {
        return 1;
    }
    if (reason == Reason::Cruiser().get()) return 2;
    if (reason == Reason::Dreadnought().get() || reason == Reason::GCDS().get()) return 3;
    return 0;
}

int32_t StandardGameRules::reputationTilesCountForBattleResult(const Ptr<BattleResult>& battleResult,
                                                               const Ptr<PlayerColor>& playerColor,
                                                               const Ptr<GameModel>& gameModel) {
    return GameRulesNode::reputationTilesCountForBattleResult(battleResult, playerColor, gameModel);
}

}  // namespace tavimore::logic
