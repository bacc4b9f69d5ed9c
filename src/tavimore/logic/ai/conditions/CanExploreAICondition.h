#pragma once

#include <cstdint>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/model/board/HexModel.h"

namespace tavimore::logic::ai::conditions {

// Whether the seat may explore: the empty positions it may explore from
// any hex of the board, by ring, each listed once, and Explore offered.
// Reads no flow data, so a strategy may evaluate one outside a walk. The
// variants judge the same lists by the rings they need.
class CanExploreAICondition : public AICondition {
    ORVIK_CLASS(CanExploreAICondition)
public:
    using HexModels = orvik::collection::TypedListPtr<model::board::HexModel>;

    CanExploreAICondition(const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig);
    ~CanExploreAICondition() override;

    void evaluate() override;

    // In the order first found; never null.
    const HexModels& innerHexModelsToExplore() const noexcept { return _innerHexModelsToExplore; }
    const HexModels& middleHexModelsToExplore() const noexcept { return _middleHexModelsToExplore; }
    const HexModels& outerHexModelsToExplore() const noexcept { return _outerHexModelsToExplore; }
    int32_t countOfHexModelsToExplore() const;

protected:
    // Whether the lists hold what this class needs: any position.
    virtual bool hasHexModelsToExplore() const;

private:
    HexModels _innerHexModelsToExplore;
    HexModels _middleHexModelsToExplore;
    HexModels _outerHexModelsToExplore;
};

}  // namespace tavimore::logic::ai::conditions
