/*
 * Replaces the common must-have influence rule, without calling it, by a test of the sector's
 * planets and the seat's money. The configuration parameter is unnamed because neither test needs
 * it.
 */
#include "tavimore/logic/ai/conditions/species/VedevizAvailableMustHaveHexesToInfluenceAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/Sector.h"

namespace tavimore::logic::ai::conditions::species {

ORVIK_DEFINE_CLASS(
    VedevizAvailableMustHaveHexesToInfluenceAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition.species::VedevizAvailableMustHaveHexesToInfluenceAICondition",
    AvailableMustHaveHexesToInfluenceAICondition)

VedevizAvailableMustHaveHexesToInfluenceAICondition::~VedevizAvailableMustHaveHexesToInfluenceAICondition() = default;

bool VedevizAvailableMustHaveHexesToInfluenceAICondition::isValuableHexModelToInfluence(
    const std::shared_ptr<model::board::HexModel>& hexModel, const model::player::PlayerModelPtr& playerModel,
    const helper::AIConfig&) const {
    const auto& sector = RulesSupport::present(RulesSupport::present(hexModel).sector());
    // Both parts must hold, and the money is read only for a sector whose planet list is empty.
    // With a reserve of 5, a seat holding 5 is refused and one holding 6 accepted. A null planet
    // list is an error and does not count as empty.
    return RulesSupport::present(sector.planets()).isEmpty() &&
           RulesSupport::present(playerModel).resourcesForType(*model::ResourceType::Money()) > moneyReserve();
}

}  // namespace tavimore::logic::ai::conditions::species
