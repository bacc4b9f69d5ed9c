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
class StandInRules : public tavimore::logic::StandardGameRules {
    ORVIK_CLASS(StandInRules)
public:
    explicit StandInRules(std::string name = "GameRules") : StandardGameRules(std::move(name)) {}

    void colonize(int32_t hexIndex, int32_t planetIndex, int32_t populationPlaceIndex,
                  const Ptr<ResourceType>& resourceType, const Ptr<PlayerColor>& playerColor,
                  const Ptr<GameModel>& gameModel) override;
    void assignResourcesWithCount(int32_t count, const TypedList<ResourceType>& allowedResources,
                                  ResourceCounts& assignedResources, const Ptr<PlayerModel>& playerModel) override;
};

}  // namespace logic_test_support
