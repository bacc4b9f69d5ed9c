#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/StandardGameRules.h"

namespace logic_test_support {

// The standard rules with a stand-in for `colonize`, which the seat set-up
// uses and the influence topic defines: the place becomes occupied, the
// income index of the resource grows by 1 and one colony ship is used.
// Only until the influence rules are in this build; then tests use
// StandardGameRules itself.
class StandInRules : public tavimore::logic::StandardGameRules {
    ORVIK_CLASS(StandInRules)
public:
    explicit StandInRules(std::string name = "GameRules") : StandardGameRules(std::move(name)) {}

    void colonize(int32_t hexIndex, int32_t planetIndex, int32_t populationPlaceIndex,
                  const Ptr<ResourceType>& resourceType, const Ptr<PlayerColor>& playerColor,
                  const Ptr<GameModel>& gameModel) override;
};

}  // namespace logic_test_support
