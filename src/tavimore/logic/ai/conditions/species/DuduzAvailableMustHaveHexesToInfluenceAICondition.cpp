/*
 * Widens the common must-have influence rule with a second reason to want a hex, the presence of
 * ancients. It can only add hexes to those the base rule accepts and does not remove any.
 */
#include "tavimore/logic/ai/conditions/species/DuduzAvailableMustHaveHexesToInfluenceAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/sector/Sector.h"

namespace tavimore::logic::ai::conditions::species {

ORVIK_DEFINE_CLASS(
    DuduzAvailableMustHaveHexesToInfluenceAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition.species::DuduzAvailableMustHaveHexesToInfluenceAICondition",
    AvailableMustHaveHexesToInfluenceAICondition)

DuduzAvailableMustHaveHexesToInfluenceAICondition::~DuduzAvailableMustHaveHexesToInfluenceAICondition() = default;

bool DuduzAvailableMustHaveHexesToInfluenceAICondition::isValuableHexModelToInfluence(
    const std::shared_ptr<model::board::HexModel>& hexModel, const model::player::PlayerModelPtr& playerModel,
    const helper::AIConfig& aiConfig) const {
    // An acceptance by the base rule is final, so the sector's ships are counted only after a
    // refusal.
    if (AvailableMustHaveHexesToInfluenceAICondition::isValuableHexModelToInfluence(hexModel, playerModel, aiConfig)) {
        return true;
    }
    const auto& sector = RulesSupport::present(RulesSupport::present(hexModel).sector());
    // One ancient ship is enough. A hex without a sector does not count as a refusal here; it is
    // the null-reference error.
    return sector.allShipsPerPlayer(*model::PlayerColor::Ancient()) > 0;
}

}  // namespace tavimore::logic::ai::conditions::species
