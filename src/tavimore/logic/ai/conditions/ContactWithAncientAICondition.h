#pragma once

#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/combat/Fleet.h"

namespace tavimore::logic::ai::conditions {

// Whether some hex holding ancients linked to the seat's sectors is not yet
// won by the seat's ships there. Those hexes, in fight order, are kept in
// hexModelsWithAncient and put under hexModelsForFight. The base of the
// galactic-centre and pure-ancient conditions, which narrow that same list.
//
// Whether a hex is won is a battle estimate (isSufficientFleetOnHexModel:
// the helper's, for the seat's ships as they stand, planets attacked), one
// step that tests may replace.
class ContactWithAncientAICondition : public AICondition {
    ORVIK_CLASS(ContactWithAncientAICondition)
public:
    ContactWithAncientAICondition(const std::shared_ptr<model::PlayerColor>& playerColor,
                                  const helper::AIConfig& aiConfig);
    ~ContactWithAncientAICondition() override;

    void evaluate() override;

    // Null until some hex was found.
    const orvik::collection::TypedListPtr<model::board::HexModel>& hexModelsWithAncient() const noexcept {
        return _hexModelsWithAncient;
    }

protected:
    // Whether the seat's ships on the hex as it stands win there.
    virtual bool isSufficientFleetOnHexModel(const std::shared_ptr<model::board::HexModel>& hexModel);
    // The galactic centre's hex; null when its sector is not on the board.
    std::shared_ptr<model::board::HexModel> gdcsHexModel() const;
    orvik::collection::TypedListPtr<model::board::HexModel> _hexModelsWithAncient;
};

}  // namespace tavimore::logic::ai::conditions
