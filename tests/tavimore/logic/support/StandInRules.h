#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/StandardGameRules.h"

namespace logic_test_support {

// The standard rules with stand-ins for the operations that tests need
// from topics not yet in this build. Each goes once its topic lands; then
// tests use StandardGameRules itself.
//
// - `colonize` (influence topic), for the seat set-up: the place becomes
//   occupied, the income index of the resource grows by 1 and one colony
//   ship is used.
// - `assignResourcesWithCount` (upkeep topic): each cube goes to the first
//   listed type whose income index less the cubes already counted for it
//   is 0 or more; a cube no type takes is dropped.
// - `orderedHexModelsWithBattle` (battle topic): the hexes whose sector
//   holds ships of two colours or more (the ancients count), highest
//   sector number first.
// - `destinationHexesWithIgnorePinnedRuleForMoveShipType` and
//   `bestRouteWithIgnorePinnedRuleToMoveShipType` (movement topic): steps
//   between sectors joined by wormholes on both edges; the reach is the
//   hexes within the colour's blueprint speed times the factor, the source
//   included; the route is a shortest one within the allowed hexes (the
//   first found in direction order), null when there is none.
// - `destinationHexesForMoveShipType`, `bestRouteToMoveShipType` and
//   `canMoveShipTypeFrom` (movement topic): the two above, pinning and ally
//   avoidance left out; a type may move from a hex where the colour has
//   ships of it and not all of its ships there are pinned.
// - `hexModelsWithAncientForPlayerColor` (movement topic): the hexes in
//   board order holding ancient ships whose sector is the colour's or next
//   to one of its sectors through wormholes on both edges; null when none.
class StandInRules : public tavimore::logic::StandardGameRules {
    ORVIK_CLASS(StandInRules)
public:
    explicit StandInRules(std::string name = "GameRules") : StandardGameRules(std::move(name)) {}

    void colonize(int32_t hexIndex, int32_t planetIndex, int32_t populationPlaceIndex,
                  const Ptr<ResourceType>& resourceType, const Ptr<PlayerColor>& playerColor,
                  const Ptr<GameModel>& gameModel) override;
    void assignResourcesWithCount(int32_t count, const TypedList<ResourceType>& allowedResources,
                                  ResourceCounts& assignedResources, const Ptr<PlayerModel>& playerModel) override;
    TypedListPtr<HexModel> orderedHexModelsWithBattle(const Ptr<GameModel>& gameModel,
                                                      const TypedListPtr<HexModel>& result = nullptr) override;
    TypedListPtr<HexModel> destinationHexesWithIgnorePinnedRuleForMoveShipType(
        const Ptr<ShipType>& shipType, int32_t moveFactor, int32_t sourceHexIndex, const Ptr<PlayerColor>& playerColor,
        const Ptr<GameModel>& gameModel, const TypedListPtr<HexModel>& result = nullptr) override;
    TypedListPtr<HexModel> bestRouteWithIgnorePinnedRuleToMoveShipType(const Ptr<ShipType>& shipType,
                                                                       int32_t startHexIdx, int32_t endHexIdx,
                                                                       const Ptr<PlayerColor>& playerColor,
                                                                       const TypedList<HexModel>& possibleHexes,
                                                                       const Ptr<GameModel>& gameModel) override;
    TypedListPtr<HexModel> destinationHexesForMoveShipType(const Ptr<ShipType>& shipType, int32_t moveFactor,
                                                           int32_t sourceHexIndex, const Ptr<PlayerColor>& playerColor,
                                                           const Ptr<GameModel>& gameModel,
                                                           const TypedListPtr<HexModel>& result = nullptr) override;
    TypedListPtr<HexModel> bestRouteToMoveShipType(const Ptr<ShipType>& shipType, int32_t startHexIdx,
                                                   int32_t endHexIdx, const Ptr<PlayerColor>& playerColor,
                                                   const TypedList<HexModel>& possibleHexes, bool nonallySectorsOnly,
                                                   const Ptr<GameModel>& gameModel) override;
    bool canMoveShipTypeFrom(const Ptr<ShipType>& shipType, int32_t sourceHexIndex, const Ptr<PlayerColor>& playerColor,
                             const Ptr<GameModel>& gameModel) override;
    TypedListPtr<HexModel> hexModelsWithAncientForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                              bool isIncludedStandWithAncients,
                                                              const Ptr<GameModel>& gameModel) override;
};

}  // namespace logic_test_support
