#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AvailableMustHaveHexesToInfluenceAICondition.h"

namespace tavimore::logic::ai::conditions::species {

// The Vedeviz must-have influence: sectors without planets (an orbital
// counts as one), while the seat holds more than a little money.
class VedevizAvailableMustHaveHexesToInfluenceAICondition : public AvailableMustHaveHexesToInfluenceAICondition {
    ORVIK_CLASS(VedevizAvailableMustHaveHexesToInfluenceAICondition)
public:
    using AvailableMustHaveHexesToInfluenceAICondition::AvailableMustHaveHexesToInfluenceAICondition;
    ~VedevizAvailableMustHaveHexesToInfluenceAICondition() override;

    // The money the seat must hold more than.
    static constexpr int32_t moneyReserve() noexcept { return 5; }

    bool isValuableHexModelToInfluence(const std::shared_ptr<model::board::HexModel>& hexModel,
                                       const model::player::PlayerModelPtr& playerModel,
                                       const helper::AIConfig& aiConfig) const override;
};

}  // namespace tavimore::logic::ai::conditions::species
