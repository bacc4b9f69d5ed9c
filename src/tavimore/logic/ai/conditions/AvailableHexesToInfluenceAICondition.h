#pragma once

#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/model/board/HexModel.h"

namespace tavimore::logic::ai::conditions {

// Whether the seat has hexes worth an influence disc: the rules' candidates
// from good to poor, taken while fewer than the influence factor and fewer
// than the walk's potentialInfluencesToUse are chosen, skipping sectors
// where the seat has ships and those the hook refuses. Without more than
// one potential influence nothing is chosen. Species variants override the
// hooks only.
class AvailableHexesToInfluenceAICondition : public AICondition {
    ORVIK_CLASS(AvailableHexesToInfluenceAICondition)
public:
    using HexModels = orvik::collection::TypedListPtr<model::board::HexModel>;

    using AICondition::AICondition;
    ~AvailableHexesToInfluenceAICondition() override;

    void evaluate() override;

    // Best first; null when nothing was chosen.
    const HexModels& availableHexesToInfluence() const noexcept { return _availableHexesToInfluence; }
    // Own hexes to take a disc back from; no class gives any up, so null.
    const HexModels& availableHexesToRemove() const noexcept { return _availableHexesToRemove; }

    // A candidate worth a disc: at least one free place the seat may occupy.
    virtual bool isValuableHexModelToInfluence(const std::shared_ptr<model::board::HexModel>& hexModel,
                                               const model::player::PlayerModelPtr& playerModel,
                                               const helper::AIConfig& aiConfig) const;
    // An own hex worth giving up: none.
    virtual bool isValuableHexModelToRemove(const std::shared_ptr<model::board::HexModel>& hexModel,
                                            const model::player::PlayerModelPtr& playerModel,
                                            const helper::AIConfig& aiConfig) const;

protected:
    // The free places of the hex's sector the seat may occupy now.
    static int32_t placesToOccupy(const std::shared_ptr<model::board::HexModel>& hexModel,
                                  const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig);

private:
    HexModels _availableHexesToInfluence;
    HexModels _availableHexesToRemove;
};

}  // namespace tavimore::logic::ai::conditions
