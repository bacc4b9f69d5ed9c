/*
 * Collects the positions the rules let the seat explore and sorts them into three lists by ring.
 * An evaluation empties the lists, refills them from the whole board, and then sets the result
 * from a virtual test of the lists and the offered actions. The lists must be filled before that
 * test, because the base version and its overrides read nothing else.
 */
#include "tavimore/logic/ai/conditions/CanExploreAICondition.h"

#include "runtime/ClassBuilder.h"
#include "runtime/Value.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/OfferedAction.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModelType.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"

namespace tavimore::logic::ai::conditions {

using model::board::HexModel;
using model::board::HexModelType;

ORVIK_DEFINE_CLASS(CanExploreAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanExploreAICondition",
                   AICondition)

CanExploreAICondition::CanExploreAICondition(const std::shared_ptr<model::PlayerColor>& playerColor,
                                             const helper::AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig),
      _innerHexModelsToExplore(orvik::collection::TypedList<HexModel>::create()),
      _middleHexModelsToExplore(orvik::collection::TypedList<HexModel>::create()),
      _outerHexModelsToExplore(orvik::collection::TypedList<HexModel>::create()) {}

CanExploreAICondition::~CanExploreAICondition() = default;

void CanExploreAICondition::evaluate() {
    AICondition::evaluate();
    // The lists live as long as the condition, so without clearing, a second evaluation would keep
    // positions that are no longer explorable.
    _innerHexModelsToExplore->clear();
    _middleHexModelsToExplore->clear();
    _outerHexModelsToExplore->clear();
    const auto& player = RulesSupport::present(currentPlayerModel());
    auto& rules = RulesSupport::present(aiConfig().gameRules());
    const auto& gameModel = aiConfig().gameModel();
    const auto& board = RulesSupport::present(RulesSupport::present(gameModel).boardModel());
    for (const auto& hex : RulesSupport::present(board.hexModels())) {
        auto explorable = rules.hexModelsToExploreFromHexModel(hex, player.color(), gameModel);
        if (!explorable) continue;
        for (const auto& position : *explorable) {
            const auto& type = RulesSupport::present(position).hexModelType();
            const HexModels* ring = nullptr;
            if (type == HexModelType::Inner()) {
                ring = &_innerHexModelsToExplore;
            } else if (type == HexModelType::Middle()) {
                ring = &_middleHexModelsToExplore;
            } else if (type == HexModelType::Outer()) {
                ring = &_outerHexModelsToExplore;
            }
            // Neighbouring hexes can yield the same position: if two of them both give one middle
            // hex, the second is dropped and the count stays 1. A type outside the three rings
            // leaves the pointer null and is skipped.
            if (ring && !(*ring)->contains(runtime::Value(position))) (*ring)->add(position);
        }
    }
    // The virtual call lets a subclass narrow the rings. The lists stay filled even when Explore
    // is not offered.
    setResult(hasHexModelsToExplore() &&
              OfferedAction::isOffered<model::speciesability::ExploreSpeciesAbility>(player));
}

// Counts all rings whatever an override requires: 0 inner, 0 middle and 3 outer positions give 3.
int32_t CanExploreAICondition::countOfHexModelsToExplore() const {
    return _innerHexModelsToExplore->size() + _middleHexModelsToExplore->size() + _outerHexModelsToExplore->size();
}

bool CanExploreAICondition::hasHexModelsToExplore() const { return countOfHexModelsToExplore() > 0; }

}  // namespace tavimore::logic::ai::conditions
