#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether orbitals are wanted: before the game's last two rounds, while
// the seat's sectors hold fewer orbitals than the limit. On fulfilment the
// limit goes under orbitalsLimit, capping how many one action plans.
class ShouldBuildOrbitalsAICondition : public AICondition {
    ORVIK_CLASS(ShouldBuildOrbitalsAICondition)
public:
    ShouldBuildOrbitalsAICondition(int32_t orbitalsLimit, const std::shared_ptr<model::PlayerColor>& playerColor,
                                   const helper::AIConfig& aiConfig);
    ~ShouldBuildOrbitalsAICondition() override;

    void evaluate() override;

    int32_t orbitalsLimit() const noexcept { return _orbitalsLimit; }

private:
    int32_t _orbitalsLimit;
};

}  // namespace tavimore::logic::ai::conditions
