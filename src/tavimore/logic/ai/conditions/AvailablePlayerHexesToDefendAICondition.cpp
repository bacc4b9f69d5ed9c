/*
 * Picks out of the hexes marked for fighting those the seat should reinforce, and narrows the walk
 * data to them. The filter drops sectors of little worth and those where the present fleet is
 * judged sufficient, then sorts the rest. An earlier step must have filled hexModelsForFight,
 * because a missing list simply gives false.
 */
#include "tavimore/logic/ai/conditions/AvailablePlayerHexesToDefendAICondition.h"

#include "orvik/collection/CollectionUtil.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/comparator/HexModelByVictoryPointsComparator.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/Sector.h"

namespace tavimore::logic::ai::conditions {

using HexList = orvik::collection::TypedList<model::board::HexModel>;

ORVIK_DEFINE_CLASS(AvailablePlayerHexesToDefendAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::AvailablePlayerHexesToDefendAICondition",
                   AICondition)

AvailablePlayerHexesToDefendAICondition::AvailablePlayerHexesToDefendAICondition(
    const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig) {}

AvailablePlayerHexesToDefendAICondition::~AvailablePlayerHexesToDefendAICondition() = default;

void AvailablePlayerHexesToDefendAICondition::evaluate() {
    AICondition::evaluate();
    _availableHexModelsToDefend = nullptr;
    setResult(false);
    graph::FlowData& data = walkData();
    const auto& attacked = data.hexModelsForFight();
    if (!attacked) return;
    auto kept = filterValuableHexModelsToDefend(*attacked, currentPlayerModel(), aiConfig());
    // Leaving here keeps the original hexModelsForFight in the walk data; it is replaced only when
    // there is something to defend.
    if (!kept || kept->isEmpty()) return;
    _availableHexModelsToDefend = kept;
    data.setPlacesToBuild(kept);
    // Replaces the very entry that was read above, so it has to come after the filter has finished
    // with it.
    data.setHexModelsForFight(kept);
    setResult(true);
}

auto AvailablePlayerHexesToDefendAICondition::filterValuableHexModelsToDefend(
    const HexList& hexModels, const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig)
    -> orvik::collection::TypedListPtr<model::board::HexModel> {
    auto kept = HexList::create();
    for (const auto& hex : hexModels) {
        const auto& sector = RulesSupport::present(RulesSupport::present(hex).sector());
        // A sector worth 1 point is dropped and one worth 2 is kept if it has a planet. These
        // cheap tests come before the battle estimate, so it is not run for hexes that cannot
        // qualify.
        if (sector.victoryPoints() <= 1 || !sector.planets() || sector.planets()->isEmpty()) continue;
        if (!isSufficientFleetOnHexModel(hex)) kept->add(hex);
    }
    if (kept->isEmpty()) return nullptr;
    // Sorting waits until the list is complete, and the comparator ranks for the given player and
    // configuration.
    orvik::collection::CollectionUtil::sort(
        *kept, std::make_shared<comparator::HexModelByVictoryPointsComparator>(playerModel, aiConfig));
    return kept;
}

bool AvailablePlayerHexesToDefendAICondition::isSufficientFleetOnHexModel(
    const std::shared_ptr<model::board::HexModel>& hexModel) {
    // The helper's signature asks for a win chance variable; only the yes or no answer is used
    // here. The estimate takes the condition's own player and configuration, not the arguments
    // given to the filter.
    double winChance = 0;
    return RulesSupport::present(aiConfig().aiHelper())
        .isSufficientFleetOnHexModel(hexModel, RulesSupport::present(currentPlayerModel()).color(), nullptr, winChance,
                                     false, aiConfig());
}

}  // namespace tavimore::logic::ai::conditions
