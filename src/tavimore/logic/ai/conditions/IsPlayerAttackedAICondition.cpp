/*
 * Asks the helper for the hexes where the seat is attacked, keeps its own copy of the list and
 * shares that copy with the walk if there is one. The kept list also carries the result, so the
 * getter and the result agree after each evaluation.
 */
#include "tavimore/logic/ai/conditions/IsPlayerAttackedAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(IsPlayerAttackedAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::IsPlayerAttackedAICondition",
                   AICondition)

IsPlayerAttackedAICondition::IsPlayerAttackedAICondition(const std::shared_ptr<model::PlayerColor>& playerColor,
                                                         const helper::AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig) {}

IsPlayerAttackedAICondition::~IsPlayerAttackedAICondition() = default;

void IsPlayerAttackedAICondition::evaluate() {
    AICondition::evaluate();
    // Empties the kept list in place, so a holder of the pointer from an earlier evaluation sees
    // it become empty too.
    if (_attackedHexModels) _attackedHexModels->clear();
    const auto& color = RulesSupport::present(currentPlayerModel()).color();
    auto attacked = RulesSupport::present(aiConfig().aiHelper()).hexModelsAttackedForPlayerColor(color, aiConfig());
    if (attacked && !attacked->isEmpty()) {
        // A new list is made instead of refilling the old one, so pointers handed out earlier do
        // not pick up the new hexes.
        _attackedHexModels = orvik::collection::TypedList<model::board::HexModel>::create(attacked->size());
        _attackedHexModels->addAll(*attacked);
        if (flowData()) flowData()->setHexModelsForFight(_attackedHexModels);
    }
    // Null means no attack was ever found, empty means none was found this time; both give false.
    setResult(_attackedHexModels && !_attackedHexModels->isEmpty());
}

}  // namespace tavimore::logic::ai::conditions
