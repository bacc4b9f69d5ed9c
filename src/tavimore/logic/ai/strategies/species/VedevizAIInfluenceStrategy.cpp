/*
 * Answers whether the seat should take over the sector on one hex, replacing that single test of
 * the common influence strategy. The money check comes first and can settle the answer alone;
 * otherwise the sector, the helper's count of places and the round decide together.
 */
#include "tavimore/logic/ai/strategies/species/VedevizAIInfluenceStrategy.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/sector/Sector.h"

namespace tavimore::logic::ai::strategies::species {

ORVIK_DEFINE_CLASS(VedevizAIInfluenceStrategy,
                   "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action.species::"
                   "VedevizAIInfluenceStrategy",
                   action::AIInfluenceStrategy)

VedevizAIInfluenceStrategy::~VedevizAIInfluenceStrategy() = default;

bool VedevizAIInfluenceStrategy::isInfluenceSectorOnHexModel(const std::shared_ptr<model::board::HexModel>& hexModel,
                                                             const model::player::PlayerModelPtr& playerModel,
                                                             const helper::AIConfig& aiConfig) {
    const auto& player = RulesSupport::present(playerModel);
    // This test stands before any use of the hex, so with 4 money the answer is yes whatever the
    // sector is, while 5 goes on to the checks below.
    if (player.resourcesForType(*model::ResourceType::Money()) < MONEY_TO_CHOOSE) return true;
    const auto& sector = RulesSupport::present(RulesSupport::present(hexModel).sector());
    const auto& gameModel = RulesSupport::present(aiConfig.gameModel());
    // Evaluation stops at the first false part, so a sector that still has its discovery never
    // needs the helper. In round 3 of 8, 1 place is refused and 2 are accepted.
    const bool isPoor = !sector.isDiscovery() &&
                        RulesSupport::present(aiConfig.aiHelper())
                                .populationPlacesToOccupyCountForSector(hexModel->sector(), player.color(), aiConfig) <
                            PLACES_TO_OCCUPY &&
                        gameModel.currentRound() != gameModel.maximalRound();
    return !isPoor;
}

}  // namespace tavimore::logic::ai::strategies::species
