#pragma once

#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::ai::conditions {

// Whether an attacked hex under hexModelsForFight is worth defending: its
// sector has more than 1 victory point of its own and a planet, and the
// seat's ships there do not already win. The hexes kept, most valuable
// first, go under placesToBuild and hexModelsForFight.
//
// Whether a hex is won is a battle estimate (isSufficientFleetOnHexModel:
// the helper's, for the seat's ships as they stand, planets attacked), one
// step that tests may replace.
class AvailablePlayerHexesToDefendAICondition : public AICondition {
    ORVIK_CLASS(AvailablePlayerHexesToDefendAICondition)
public:
    AvailablePlayerHexesToDefendAICondition(const std::shared_ptr<model::PlayerColor>& playerColor,
                                            const helper::AIConfig& aiConfig);
    ~AvailablePlayerHexesToDefendAICondition() override;

    void evaluate() override;

    // Null until some hex was kept.
    const orvik::collection::TypedListPtr<model::board::HexModel>& availableHexModelsToDefend() const noexcept {
        return _availableHexModelsToDefend;
    }

    // The valuable hexes not won, in list order, then sorted by worth; null when none.
    orvik::collection::TypedListPtr<model::board::HexModel> filterValuableHexModelsToDefend(
        const orvik::collection::TypedList<model::board::HexModel>& hexModels,
        const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig);

protected:
    // Whether the seat's ships on the hex as it stands win there.
    virtual bool isSufficientFleetOnHexModel(const std::shared_ptr<model::board::HexModel>& hexModel);

private:
    orvik::collection::TypedListPtr<model::board::HexModel> _availableHexModelsToDefend;
};

}  // namespace tavimore::logic::ai::conditions
