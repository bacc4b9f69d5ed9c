/*
 * Replaces four rule operations with ones that note what they were asked and return a field set
 * beforehand by the test, computing nothing. Everything else still runs as in StandardGameRules.
 * Answers stay in place until the test changes them, so repeated calls get the same one.
 */
#include "tavimore/logic/support/CombatStandInRules.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/model/board/HexModel.h"

namespace logic_test_support {

ORVIK_DEFINE_CLASS(CombatStandInRules, "tests.logic::CombatStandInRules", tavimore::logic::StandardGameRules)

auto CombatStandInRules::autoAssignHitsWithHitIndexes(const ArrayList& hitIndexes, const Ptr<Fleet>& fleetTarget,
                                                      const HitAssignmentPtr&, bool, const Ptr<GameModel>&)
    -> HitAssignmentPtr {
    lastFleetTarget = fleetTarget;
    // Only the number of hits is kept. The field starts at -1, so a call with no hits (0) differs
    // from no call at all.
    lastHitCount = hitIndexes.size();
    return hitAssignment;
}

auto CombatStandInRules::autoAssignPlanetHitsWithHitIndexes(const ArrayList& hitIndexes, int32_t hexIndex,
                                                            const HitAssignmentPtr&, const Ptr<GameModel>&)
    -> HitAssignmentPtr {
    // Shares lastHitCount with the fleet method, so after both have run it holds the later count.
    lastHitCount = hitIndexes.size();
    lastPlanetHexIndex = hexIndex;
    return planetHitAssignment;
}

auto CombatStandInRules::hexModelsToRetreatShipType(const Ptr<ShipType>&, const Ptr<PlayerColor>& playerColor,
                                                    const Ptr<HexModel>& hexModel, const Ptr<GameModel>&)
    -> TypedListPtr<HexModel> {
    lastRetreatColor = playerColor;
    lastRetreatHex = hexModel;
    return retreatHexes;
}

bool CombatStandInRules::canFormDiplomaticRelationsWithAnyPlayer(const Ptr<PlayerColor>&, const Ptr<GameModel>&) {
    // Adds up over the object's life and is not reset here.
    ++relationsAsked;
    return canFormRelations;
}

}  // namespace logic_test_support
