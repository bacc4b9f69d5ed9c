/*
 * Takes the list the base condition leaves, removes the galactic centre and the hexes worth too
 * few points to the seat, and is fulfilled when something remains.
 */
#include "tavimore/logic/ai/conditions/ContactWithPureAncientAICondition.h"

#include "runtime/ClassBuilder.h"
#include "runtime/Value.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(ContactWithPureAncientAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::ContactWithPureAncientAICondition",
                   ContactWithAncientAICondition)

ContactWithPureAncientAICondition::ContactWithPureAncientAICondition(
    int32_t minimalVictoryPoints, const std::shared_ptr<model::PlayerColor>& playerColor,
    const helper::AIConfig& aiConfig)
    : ContactWithAncientAICondition(playerColor, aiConfig), _minimalVictoryPoints(minimalVictoryPoints) {}

ContactWithPureAncientAICondition::~ContactWithPureAncientAICondition() = default;

void ContactWithPureAncientAICondition::evaluate() {
    ContactWithAncientAICondition::evaluate();
    setResult(false);
    // Null means the base found no hex to fight for, and the false set above stands.
    if (!_hexModelsWithAncient) return;
    if (auto centre = gdcsHexModel()) _hexModelsWithAncient->remove(runtime::Value(centre));
    const auto& helper = RulesSupport::present(aiConfig().aiHelper());
    const auto& color = RulesSupport::present(currentPlayerModel()).color();
    // Runs from the end so that removeAt shifts only entries already checked. With a minimum of 2
    // and hexes worth 1, 3 and 1, index 2 goes, index 1 stays and index 0 goes; a hex worth
    // exactly the minimum is kept.
    for (int32_t i = _hexModelsWithAncient->size() - 1; i >= 0; --i) {
        if (helper.victoryPointsForHexModel(_hexModelsWithAncient->at(i), color, aiConfig()) < _minimalVictoryPoints) {
            _hexModelsWithAncient->removeAt(i);
        }
    }
    setResult(!_hexModelsWithAncient->isEmpty());
}

}  // namespace tavimore::logic::ai::conditions
