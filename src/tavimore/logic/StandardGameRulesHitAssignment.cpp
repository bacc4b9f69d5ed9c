// The rules of automatic hit assignment.
#include "tavimore/logic/StandardGameRules.h"

namespace tavimore::logic {

auto StandardGameRules::autoAssignHitsWithHitIndexes(const ArrayList& hitIndexes, const Ptr<Fleet>& fleetTarget,
                                                     const HitAssignmentPtr& lastAssignedHits, bool isAncientsMethod,
                                                     const Ptr<GameModel>& gameModel) -> HitAssignmentPtr {
    return GameRulesNode::autoAssignHitsWithHitIndexes(hitIndexes, fleetTarget, lastAssignedHits, isAncientsMethod,
                                                       gameModel);
}

auto StandardGameRules::autoAssignPlanetHitsWithHitIndexes(const ArrayList& hitIndexes, int32_t hexIndex,
                                                           const HitAssignmentPtr& lastAssignedHits,
                                                           const Ptr<GameModel>& gameModel) -> HitAssignmentPtr {
    return GameRulesNode::autoAssignPlanetHitsWithHitIndexes(hitIndexes, hexIndex, lastAssignedHits, gameModel);
}

}  // namespace tavimore::logic
