// The rules of reputation draws.
#include "tavimore/logic/StandardGameRules.h"

#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/combat/BattleResult.h"
#include "tavimore/model/reputation/ReputationTileReasonType.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic {

// Turns one colour's part in a battle into a number of reputation tiles. reputationTilesCountPer
// gives the value of a single reason, and reputationTilesCountForBattleResult multiplies those
// values by the counts it reads from the battle result, adds them up and caps the sum. Neither
// method changes the model.
int32_t StandardGameRules::reputationTilesCountPer(const Ptr<ReputationTileReasonType>& reputationTileReasonType) {
    using Reason = ReputationTileReasonType;
    // Reasons are compared by address, so a match needs the very object that the accessor returns.
    // A reason not listed here falls through to 0.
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
                                                               const Ptr<GameModel>&) {
    using Reason = ReputationTileReasonType;
    using model::ship::ShipType;
    const BattleResult& result = RulesSupport::present(battleResult);
    RulesSupport::present(playerColor);
    // Staying in the battle (1) with two Interceptors (2) and one Dreadnought (3) destroyed adds
    // up to 6, which the return cuts to 5.
    int32_t count = 0;
    // A retreat costs only the participation tile; the destroyed ships below still count.
    if (!result.isRetreatedPlayerColor(playerColor)) {
        count += result.participatedInBattleWithPlayerColor(playerColor) * reputationTilesCountPer(Reason::Battle());
    }
    count += result.destroyedShipType(ShipType::Interceptor(), playerColor) *
             reputationTilesCountPer(Reason::Interceptor());
    count += result.destroyedShipType(ShipType::Starbase(), playerColor) * reputationTilesCountPer(Reason::Starbase());
    // Ancient ships go by their own reasons: an ancient Cruiser gives 1 where a plain one gives 2,
    // and an ancient Dreadnought counts as GCDS for 3.
    count += result.destroyedAncientShipType(ShipType::Interceptor(), playerColor) *
             reputationTilesCountPer(Reason::Ancient());
    count += result.destroyedAncientShipType(ShipType::Cruiser(), playerColor) *
             reputationTilesCountPer(Reason::Ancient());
    count += result.destroyedShipType(ShipType::Cruiser(), playerColor) * reputationTilesCountPer(Reason::Cruiser());
    count += result.destroyedShipType(ShipType::Dreadnought(), playerColor) *
             reputationTilesCountPer(Reason::Dreadnought());
    count += result.destroyedAncientShipType(ShipType::Dreadnought(), playerColor) *
             reputationTilesCountPer(Reason::GCDS());
    // One colour never draws more than five tiles for one hex.
    return count > 5 ? 5 : count;
}

}  // namespace tavimore::logic
