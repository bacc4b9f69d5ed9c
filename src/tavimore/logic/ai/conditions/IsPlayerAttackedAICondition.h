#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"
#include "tavimore/model/board/HexModel.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether a battle is due in one of the seat's sectors. The attacked hexes,
// in the rules' battle order, are kept in attackedHexModels and, on a walk,
// put under hexModelsForFight; evaluated outside a walk (the build strategy
// does so) the condition only keeps them.
class IsPlayerAttackedAICondition : public AICondition {
    ORVIK_CLASS(IsPlayerAttackedAICondition)
public:
    IsPlayerAttackedAICondition(const std::shared_ptr<model::PlayerColor>& playerColor,
                                const helper::AIConfig& aiConfig);
    ~IsPlayerAttackedAICondition() override;

    void evaluate() override;

    // Null until some attack was found; emptied by a later evaluation.
    const orvik::collection::TypedListPtr<model::board::HexModel>& attackedHexModels() const noexcept {
        return _attackedHexModels;
    }

private:
    orvik::collection::TypedListPtr<model::board::HexModel> _attackedHexModels;
};

}  // namespace tavimore::logic::ai::conditions
