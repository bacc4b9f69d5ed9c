/*
 * Finds the hexes with ancients that the seat's present ships would not win, and hands them to the
 * rest of the walk. evaluate takes candidates from the rules, has the helper order them for a
 * fight and drops those the battle estimate calls won. The surviving list is one object held by
 * both the condition and the walk data, so a derived condition that edits it after calling this
 * evaluate edits the walk's findings too.
 */
#include "tavimore/logic/ai/conditions/ContactWithAncientAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/sector/SectorFactory.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(ContactWithAncientAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::ContactWithAncientAICondition",
                   AICondition)

ContactWithAncientAICondition::ContactWithAncientAICondition(
    const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig) {}

ContactWithAncientAICondition::~ContactWithAncientAICondition() = default;

void ContactWithAncientAICondition::evaluate() {
    AICondition::evaluate();
    // Dropped first because derived conditions read null as nothing found; a list left from an
    // earlier evaluation would pass for a fresh result.
    _hexModelsWithAncient = nullptr;
    setResult(false);
    const auto& color = RulesSupport::present(currentPlayerModel()).color();
    auto hexes = RulesSupport::present(aiConfig().gameRules())
                     .hexModelsWithAncientForPlayerColor(color, true, aiConfig().gameModel());
    if (!hexes || hexes->isEmpty()) return;
    auto sorted = RulesSupport::present(aiConfig().aiHelper()).sortHexModelsForFight(*hexes, color, aiConfig());
    auto kept = orvik::collection::TypedList<model::board::HexModel>::create();
    for (const auto& hex : *sorted) {
        if (!isSufficientFleetOnHexModel(hex)) kept->add(hex);
    }
    if (kept->isEmpty()) return;
    _hexModelsWithAncient = kept;
    walkData().setHexModelsForFight(kept);
    setResult(true);
}

bool ContactWithAncientAICondition::isSufficientFleetOnHexModel(const std::shared_ptr<model::board::HexModel>& hexModel) {
    double winChance = 0;
    // Null adds no fleets to those on the hex, and the win chance is discarded since only the yes
    // or no answer is used here.
    return RulesSupport::present(aiConfig().aiHelper())
        .isSufficientFleetOnHexModel(hexModel, RulesSupport::present(currentPlayerModel()).color(), nullptr, winChance,
                                     false, aiConfig());
}

std::shared_ptr<model::board::HexModel> ContactWithAncientAICondition::gdcsHexModel() const {
    const auto& gameModel = RulesSupport::present(aiConfig().gameModel());
    return RulesSupport::present(gameModel.boardModel())
        .hexModelForSectorNumber(model::board::sector::SectorFactory::GDCSSectorNumber());
}

}  // namespace tavimore::logic::ai::conditions
