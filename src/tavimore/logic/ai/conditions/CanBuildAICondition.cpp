/*
 * Answers whether at least one ship could be built, testing against a planning copy and not the
 * condition's own model. The offered-action test comes first and ends the evaluation early, so no
 * copy is made for nothing. After that, the seat's sectors are crossed with the ship types until
 * the rules accept one pair.
 */
#include "tavimore/logic/ai/conditions/CanBuildAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/AIConditionSupport.h"
#include "tavimore/logic/ai/conditions/OfferedAction.h"
#include "tavimore/logic/ai/conditions/PlanningCopy.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(CanBuildAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanBuildAICondition",
                   AICondition)

CanBuildAICondition::~CanBuildAICondition() = default;

void CanBuildAICondition::evaluate() {
    AICondition::evaluate();
    // False stands for the paths that find nothing: Build not offered, no owned sector, or no type
    // accepted.
    setResult(false);
    const auto& player = RulesSupport::present(currentPlayerModel());
    if (!OfferedAction::isOffered<model::speciesability::BuildSpeciesAbility>(player)) return;
    PlanningCopy trade = PlanningCopy::withMaterialsTrade(PlanningCopy::reserved(selfAs<AICondition>()));
    // Board, rules and materials all come from the trade copy; with the condition's own model the
    // rules would judge the stock without the trade.
    const auto& gameModel = RulesSupport::present(trade.config.gameModel());
    auto& rules = RulesSupport::present(trade.config.gameRules());
    for (const auto& sector : *RulesSupport::present(gameModel.boardModel()).sectors()) {
        if (sector->ownerColor() != player.color()) continue;
        int32_t hexIndex = AIConditionSupport::hexOfSector(gameModel, *sector)->idx();
        for (const auto& type : model::ship::ShipType::all()) {
            if (rules.canBuildShipOnHexIndex(type, hexIndex, player.color(), trade.config.gameModel())) {
                setResult(true);
                return;
            }
        }
    }
}

}  // namespace tavimore::logic::ai::conditions
