/*
 * Plans ship part changes that bring the seat's designs toward the upgrade levels found earlier in
 * the walk. Evaluation goes through the levels in order, sharing one allowance of changes among
 * them, and has each level worked out on a trial copy of the ship design. Per-level lists are
 * scratch space that the next level overwrites, so their contents are copied out at once. The
 * public lists are filled only if the combined plan is large enough.
 */
#include "tavimore/logic/ai/conditions/CanUpgradeForAdvanceAICondition.h"

#include <string>
#include <vector>

#include "runtime/ClassBuilder.h"
#include "runtime/Value.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/OfferedAction.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/logic/ai/helper/ShipWorkshop.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"

namespace tavimore::logic::ai::conditions {

using model::ship::Ship;
using model::ship::ShipPartPtr;
using orvik::collection::ArrayList;

ORVIK_DEFINE_CLASS(CanUpgradeForAdvanceAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanUpgradeForAdvanceAICondition",
                   AICondition)

namespace {

// The part a planned record places, found through the wanted names: a name
// is matched to the record where its own part lives (the seat's stock when
// the seat owns that name, else the parts from discoveries), each name
// once. The null-reference error when no name matches.
ShipPartPtr partOfRecord(const request::action::upgrade::ShipUpgradeInfo& record, const ArrayList& names,
                         std::vector<bool>& used, const model::player::PlayerModel& player,
                         const model::GameModelNode& gameModel) {
    for (int32_t i = 0; i < names.size(); ++i) {
        // Marking names as used lets a name listed twice serve two records, one entry each.
        if (used[static_cast<size_t>(i)]) continue;
        const std::string name = names.get(i).string();
        ShipPartPtr part = player.shipPartForName(name);
        int32_t index = -1;
        if (part) {
            index = player.shipPartIndexForName(name);
        } else if ((part = gameModel.shipPartForName(name))) {
            index = RulesSupport::present(gameModel.shipPartsFromDiscoveries()).indexOf(runtime::Value(part));
        }
        if (part && index == record.shipPartIndex()) {
            used[static_cast<size_t>(i)] = true;
            return part;
        }
    }
    RulesSupport::throwNullReference();
}

}  // namespace

CanUpgradeForAdvanceAICondition::CanUpgradeForAdvanceAICondition(
    const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig) {}

CanUpgradeForAdvanceAICondition::~CanUpgradeForAdvanceAICondition() = default;

void CanUpgradeForAdvanceAICondition::evaluate() {
    AICondition::evaluate();
    setResult(false);
    // Cleared before the early returns, so an unfulfilled evaluation leaves no parts from a
    // previous one.
    _shipPartsToAdd->clear();
    _shipPartsToRemove->clear();
    const auto& player = RulesSupport::present(currentPlayerModel());
    auto upgrade = OfferedAction::of<model::speciesability::UpgradeSpeciesAbility>(player);
    if (!upgrade) return;
    const auto& levels = walkData().foundUpgradeLevels();
    if (!levels) return;
    int32_t remaining = upgrade->upgradeFactor();
    auto additions = UpgradeInfos::create();
    auto removals = UpgradeInfos::create();
    for (const auto& level : *levels) {
        if (remaining <= 0) break;
        // A negative balance means the level cannot be powered, and it uses none of the allowance.
        if (upgradeByAIUpgradeLevel(level, remaining) < 0) continue;
        // Removals cost as much as additions: from a factor of 3, one addition and one removal
        // leave 1 for the next levels.
        remaining -= _levelAdditions->size() + _levelRemovals->size();
        additions->addAll(*_levelAdditions);
        removals->addAll(*_levelRemovals);
    }
    // A plan below the minimum is dropped whole, which is why it was gathered in local lists.
    if (additions->size() + removals->size() < ai::helper::AIHelperNode::optimalUpgradesCount()) return;
    _shipPartsToAdd->addAll(*additions);
    _shipPartsToRemove->addAll(*removals);
    setResult(true);
}

// Returns the power balance of the design after the additions, or 0 when there is nothing to add.
int32_t CanUpgradeForAdvanceAICondition::upgradeByAIUpgradeLevel(
    const std::shared_ptr<model::player::aiplayer::aidecision::AIUpgradeLevel>& level, int32_t upgradesCount) {
    _levelAdditions->clear();
    _levelRemovals->clear();
    _foundIndexes->clear();
    const auto& player = RulesSupport::present(currentPlayerModel());
    const auto& gameModel = RulesSupport::present(aiConfig().gameModel());
    const auto& type = RulesSupport::present(RulesSupport::present(level).shipType());
    ai::helper::ShipWorkshop workshop;
    auto working = workshop.missingPartsFromAIUpgradeLevel(level, *_foundIndexes, player, aiConfig());
    int32_t balance = 0;
    // Each retry works with one wanted name fewer. If the last name is dropped, the loop ends with
    // the balance still negative and the caller skips the level.
    while (!working->isEmpty()) {
        _levelAdditions->clear();
        _levelRemovals->clear();
        workshop.smartUpgradeForShipType(level->shipType(), *working, upgradesCount, _foundIndexes, *_levelAdditions,
                                         *_levelRemovals, player, aiConfig());
        if (_levelAdditions->isEmpty()) return 0;
        const auto& design = RulesSupport::present(RulesSupport::present(player.species()).shipDesignForType(type));
        // Parts are tried on a fresh clone each pass, leaving the seat's own design untouched.
        auto trial = std::dynamic_pointer_cast<Ship>(design.clone());
        std::vector<bool> used(static_cast<size_t>(working->size()), false);
        std::string offending;
        for (const auto& record : *_levelAdditions) {
            auto part = partOfRecord(RulesSupport::present(record), *working, used, player, gameModel);
            RulesSupport::present(trial).setShipPart(part, record->shipPartIndexOnDesign());
            // Checked after every part, so the order of additions matters: total power 3 against 4
            // used gives -1, and the part just placed is blamed even if a later one would supply
            // power.
            balance = trial->totalPower() - trial->usedPower();
            if (balance < 0) {
                offending = part->name();
                break;
            }
        }
        if (balance >= 0) break;
        working->remove(runtime::Value(offending));
    }
    return balance;
}

}  // namespace tavimore::logic::ai::conditions
