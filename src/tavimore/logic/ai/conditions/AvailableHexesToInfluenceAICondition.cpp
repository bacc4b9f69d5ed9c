/*
 * Chooses the hexes on which the seat should place influence and keeps them in the condition
 * itself, not in the walk data. The rules supply candidates, the helper ranks them, and evaluate
 * takes from the top until a limit is met, asking a virtual hook about each hex. A second pass
 * asks another hook which owned hexes to give up. Subclasses change the choice through these
 * hooks, while the limits and the ship test stay in evaluate.
 */
#include "tavimore/logic/ai/conditions/AvailableHexesToInfluenceAICondition.h"

#include <cstdint>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/OfferedAction.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"

namespace tavimore::logic::ai::conditions {

using model::board::HexModel;

ORVIK_DEFINE_CLASS(
    AvailableHexesToInfluenceAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::AvailableHexesToInfluenceAICondition",
    AICondition)

AvailableHexesToInfluenceAICondition::~AvailableHexesToInfluenceAICondition() = default;

void AvailableHexesToInfluenceAICondition::evaluate() {
    AICondition::evaluate();
    // Both lists are cleared first, so an evaluation that finds nothing does not leave the hexes
    // of an earlier one behind.
    _availableHexesToInfluence = nullptr;
    _availableHexesToRemove = nullptr;
    const auto& playerModel = currentPlayerModel();
    const auto& player = RulesSupport::present(playerModel);
    const auto& helper = RulesSupport::present(aiConfig().aiHelper());
    const int32_t potential = walkData().potentialInfluencesToUse();
    if (potential > 1) {
        auto candidates = RulesSupport::present(aiConfig().gameRules())
                              .hexesToInfluenceByPlayerColor(player.color(), aiConfig().gameModel());
        auto sorted = helper.sortHexModelsFromGoodToPoor(candidates, player.color(), aiConfig());
        // The route reaches this condition only while Influence is offered.
        const int32_t factor =
            RulesSupport::present(OfferedAction::of<model::speciesability::InfluenceSpeciesAbility>(player))
                .influenceFactor();
        auto chosen = orvik::collection::TypedList<HexModel>::create();
        if (sorted) {
            for (const auto& hex : *sorted) {
                // The smaller limit wins: with factor 2 and potential 3 the loop stops after two
                // hexes. The count is of chosen hexes, so a skipped candidate uses up no place and
                // the next best one is tried.
                if (chosen->size() >= factor || chosen->size() >= potential) break;
                const auto& sector = RulesSupport::present(RulesSupport::present(hex).sector());
                // Tested here as well as in the base hook, because an override may judge only the
                // places, as the must-have variant does.
                if (sector.allShipsPerPlayer(*player.color()) > 0) continue;
                if (isValuableHexModelToInfluence(hex, playerModel, aiConfig())) chosen->add(hex);
            }
        }
        // An empty choice is stored as null, which is what the result below tests.
        if (!chosen->isEmpty()) _availableHexesToInfluence = chosen;
    }
    // This pass runs whatever the potential is, so removals could be listed even when no influence
    // can be placed.
    auto ownHexes = helper.playerOwnedHexModelsForPlayerModel(playerModel, aiConfig());
    for (const auto& hex : RulesSupport::present(ownHexes)) {
        if (!isValuableHexModelToRemove(hex, playerModel, aiConfig())) continue;
        // Created on the first accepted hex, so the list is either null or holds something.
        if (!_availableHexesToRemove) _availableHexesToRemove = orvik::collection::TypedList<HexModel>::create();
        _availableHexesToRemove->add(hex);
    }
    // Only hexes to influence decide the result; hexes to remove never make the condition true by
    // themselves.
    setResult(_availableHexesToInfluence != nullptr);
}

// Repeats the ship test of evaluate so that the answer also holds when the hook is called
// directly.
bool AvailableHexesToInfluenceAICondition::isValuableHexModelToInfluence(
    const std::shared_ptr<HexModel>& hexModel, const model::player::PlayerModelPtr& playerModel,
    const helper::AIConfig& aiConfig) const {
    const auto& sector = RulesSupport::present(RulesSupport::present(hexModel).sector());
    return placesToOccupy(hexModel, playerModel, aiConfig) >= 1 &&
           sector.allShipsPerPlayer(*RulesSupport::present(playerModel).color()) == 0;
}

// Refusing every hex keeps the removal list null unless a subclass overrides this hook.
bool AvailableHexesToInfluenceAICondition::isValuableHexModelToRemove(const std::shared_ptr<HexModel>&,
                                                                      const model::player::PlayerModelPtr&,
                                                                      const helper::AIConfig&) const {
    return false;
}

// Shared by the base hook and the must-have override, so both apply their thresholds, 1 and 2, to
// the same helper count.
int32_t AvailableHexesToInfluenceAICondition::placesToOccupy(const std::shared_ptr<HexModel>& hexModel,
                                                             const model::player::PlayerModelPtr& playerModel,
                                                             const helper::AIConfig& aiConfig) {
    return RulesSupport::present(aiConfig.aiHelper())
        .populationPlacesToOccupyCountForSector(RulesSupport::present(hexModel).sector(),
                                                RulesSupport::present(playerModel).color(), aiConfig);
}

}  // namespace tavimore::logic::ai::conditions
