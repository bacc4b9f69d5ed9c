/*
 * Widens the common must-have test for influence: a hex passes if the common rule accepts it or if
 * its sector holds at least one ancient ship.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/species/DuduzAvailableMustHaveHexesToInfluenceAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerColor.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition::species {

ORVIK_DEFINE_CLASS(
    DuduzAvailableMustHaveHexesToInfluenceAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition.species::DuduzAvailableMustHaveHexesToInfluenceAICondition",
    AvailableMustHaveHexesToInfluenceAICondition)

DuduzAvailableMustHaveHexesToInfluenceAICondition::~DuduzAvailableMustHaveHexesToInfluenceAICondition() = default;

// The override can only add hexes, never reject one that the common rule accepts. The player model
// and the configuration serve the common rule alone; the ancient test needs just the hex.
bool DuduzAvailableMustHaveHexesToInfluenceAICondition::isValuableHexModelToInfluence(
    const std::shared_ptr<model::board::HexModel>& hexModel, const model::player::PlayerModelPtr& playerModel,
    const AIConfig& aiConfig) const {
    // Returning here leaves the sector unread for a hex that is already accepted.
    if (AvailableMustHaveHexesToInfluenceAICondition::isValuableHexModelToInfluence(hexModel, playerModel, aiConfig)) {
        return true;
    }
    const auto& sector = RulesSupport::present(RulesSupport::present(hexModel).sector());
    // One ancient ship is enough: a count of 0 gives false, 1 or more gives true, whatever the
    // round.
    return sector.allShipsPerPlayer(*model::player::PlayerColor::Ancient()) > 0;
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition::species
