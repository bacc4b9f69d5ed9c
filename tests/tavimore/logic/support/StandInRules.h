#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/StandardGameRules.h"

namespace logic_test_support {

// The standard rules with stand-ins for operations of topics that are not
// in this build yet; once a topic lands, its stand-ins go and tests use
// StandardGameRules itself.
//   - `colonize` (influence rules), which the seat set-up uses: the place
//     becomes occupied, the income index of the resource grows by 1 and one
//     colony ship is used.
//   - `hexModelsToRetreatShipType` and `retreatShipType` (movement rules),
//     which the battle states use; they go when the movement rules land.
//     Retreat hexes: none for the ancients or a design of speed 0; else
//     the neighbours in direction order that hold a sector of the player
//     where no other colour has ships (ancients the player may stand with
//     left out) and that the battle hex connects to. A retreat moves all
//     the colour's ships of the type.
class StandInRules : public tavimore::logic::StandardGameRules {
    ORVIK_CLASS(StandInRules)
public:
    explicit StandInRules(std::string name = "GameRules") : StandardGameRules(std::move(name)) {}

    void colonize(int32_t hexIndex, int32_t planetIndex, int32_t populationPlaceIndex,
                  const Ptr<ResourceType>& resourceType, const Ptr<PlayerColor>& playerColor,
                  const Ptr<GameModel>& gameModel) override;

    // Stand-ins until the movement rules land.
    TypedListPtr<HexModel> hexModelsToRetreatShipType(const Ptr<ShipType>& shipType,
                                                      const Ptr<PlayerColor>& playerColor,
                                                      const Ptr<HexModel>& hexModel,
                                                      const Ptr<GameModel>& gameModel) override;
    void retreatShipType(const Ptr<ShipType>& shipType, int32_t sourceHexIndex, int32_t destHexIndex,
                         const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) override;
};

}  // namespace logic_test_support
