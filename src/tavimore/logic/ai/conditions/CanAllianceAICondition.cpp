/*
 * Collects the colours the seat would ally with and reports whether a proposal is possible now.
 * The rules give the candidate colours, the helper filters them, and the offered-action test is
 * combined with the outcome last. The list is a member that outlives the call, so it is reset
 * before each refill.
 */
#include "tavimore/logic/ai/conditions/CanAllianceAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/OfferedAction.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/speciesability/coreability/DiplomacySpeciesAbility.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(CanAllianceAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanAllianceAICondition",
                   AICondition)

CanAllianceAICondition::~CanAllianceAICondition() = default;

void CanAllianceAICondition::evaluate() {
    AICondition::evaluate();
    auto& rules = RulesSupport::present(aiConfig().gameRules());
    if (!rules.isDiplomacyAvailableForGameMode(aiConfig().gameModel())) {
        setResult(false);
        return;
    }
    const auto& player = RulesSupport::present(currentPlayerModel());
    // Emptying the existing list keeps colours of an earlier evaluation from piling up; a caller
    // still holding the pointer sees the new contents.
    if (_playerColorsToAlliance) {
        _playerColorsToAlliance->clear();
    } else {
        _playerColorsToAlliance = orvik::collection::TypedList<model::PlayerColor>::create();
    }
    const auto& helper = RulesSupport::present(aiConfig().aiHelper());
    auto possible = rules.possiblePlayerColorsToAlliance(player.color(), aiConfig().gameModel());
    // A null answer from the rules leaves the list empty, not null, which makes the result false
    // below.
    if (possible) {
        for (const auto& color : *possible) {
            // The helper answers for the seat itself; the partner does not enter the answer.
            if (helper.isAgreeForAllianceCurrentPlayerColor(player.color(), color, aiConfig())) {
                _playerColorsToAlliance->add(color);
            }
        }
    }
    setResult(!_playerColorsToAlliance->isEmpty() &&
              OfferedAction::isOffered<model::speciesability::coreability::DiplomacySpeciesAbility>(player));
}

}  // namespace tavimore::logic::ai::conditions
