#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/StandardGameRules.h"

namespace logic_test_support {

// The standard rules with prepared answers for the operations of the combat,
// movement and diplomacy topics that the seats' automatic plugins call:
// the hit assignments, the retreat hexes and whether relations can be
// formed. Each records the arguments it was given last, for the tests that
// check what a plugin passes to the rules (the simulation root's); the
// other seat and proxy tests lay boards for the real rules.
class CombatStandInRules : public tavimore::logic::StandardGameRules {
    ORVIK_CLASS(CombatStandInRules)
public:
    explicit CombatStandInRules(std::string name = "GameRules") : StandardGameRules(std::move(name)) {}

    HitAssignmentPtr autoAssignHitsWithHitIndexes(const ArrayList& hitIndexes, const Ptr<Fleet>& fleetTarget,
                                                  const HitAssignmentPtr& lastAssignedHits, bool isAncientsMethod,
                                                  const Ptr<GameModel>& gameModel) override;
    HitAssignmentPtr autoAssignPlanetHitsWithHitIndexes(const ArrayList& hitIndexes, int32_t hexIndex,
                                                        const HitAssignmentPtr& lastAssignedHits,
                                                        const Ptr<GameModel>& gameModel) override;
    TypedListPtr<HexModel> hexModelsToRetreatShipType(const Ptr<ShipType>& shipType,
                                                      const Ptr<PlayerColor>& playerColor,
                                                      const Ptr<HexModel>& hexModel,
                                                      const Ptr<GameModel>& gameModel) override;
    bool canFormDiplomaticRelationsWithAnyPlayer(const Ptr<PlayerColor>& fromPlayerColor,
                                                 const Ptr<GameModel>& gameModel) override;

    // Prepared answers (none by default: no assignment, no retreat hex, no relations).
    HitAssignmentPtr hitAssignment;
    HitAssignmentPtr planetHitAssignment;
    TypedListPtr<HexModel> retreatHexes;
    bool canFormRelations = false;

    // What the last calls were given.
    Ptr<Fleet> lastFleetTarget;
    int32_t lastHitCount = -1;
    int32_t lastPlanetHexIndex = -1;
    Ptr<PlayerColor> lastRetreatColor;
    Ptr<HexModel> lastRetreatHex;
    int32_t relationsAsked = 0;
};

}  // namespace logic_test_support
