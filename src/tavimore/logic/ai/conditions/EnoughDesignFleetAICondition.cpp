/*
 * Picks at most one upgrade level per ship type, then judges whether enough of them are due to
 * hold up the walk. evaluate fills _foundUpgradeLevels, and countOfOwnedShipsWithUpgradeLevels
 * then counts the ships and reorders that same list, so it has to run before the list is copied
 * into the walk data. The result is set only when upgrades are wanted; otherwise the one left by
 * the base evaluate stands.
 */
#include "tavimore/logic/ai/conditions/EnoughDesignFleetAICondition.h"

#include <utility>
#include <vector>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/logic/ai/helper/ShipWorkshop.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::ai::conditions {

using model::player::aiplayer::aidecision::AIUpgradeLevel;
using model::ship::ShipType;

ORVIK_DEFINE_CLASS(EnoughDesignFleetAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::EnoughDesignFleetAICondition",
                   AICondition)

EnoughDesignFleetAICondition::EnoughDesignFleetAICondition(
    std::shared_ptr<Units> shipSetUnits, model::player::aiplayer::aidecision::AIUpgradeSchedulePtr upgradeSchedule,
    const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig),
      _shipSetUnits(std::move(shipSetUnits)),
      _upgradeSchedule(std::move(upgradeSchedule)) {}

EnoughDesignFleetAICondition::~EnoughDesignFleetAICondition() = default;

void EnoughDesignFleetAICondition::evaluate() {
    AICondition::evaluate();
    _foundUpgradeLevels->clear();
    const auto& player = RulesSupport::present(currentPlayerModel());
    const auto& schedule = RulesSupport::present(_upgradeSchedule);
    ai::helper::ShipWorkshop workshop;
    // The first level that is met or ready ends the search for its type. If the first of three
    // levels needs a part the seat lacks and the second is ready, the second is added and the
    // third is not looked at.
    for (const auto& type : ShipType::dreadnoughtBeforeCruiserOrder()) {
        auto levels = schedule.upgradeLevelsForShipType(type);
        if (!levels) continue;
        for (const auto& level : *levels) {
            _foundIndexes->clear();
            auto missing = workshop.missingPartsFromAIUpgradeLevel(level, *_foundIndexes, player, aiConfig());
            // A design that meets a level needs none of the lower ones.
            if (missing->isEmpty()) break;
            if (isTechnologyReadyUpgradeLevel(RulesSupport::present(level))) {
                _foundUpgradeLevels->add(level);
                break;
            }
        }
    }
    int32_t owned = countOfOwnedShipsWithUpgradeLevels();
    graph::FlowData& data = walkData();
    if (_foundUpgradeLevels->size() >= ai::helper::AIHelperNode::optimalUpgradesCount() && owned > 0) {
        // The walk data gets its own list, because the member is cleared by the next evaluate and
        // would empty a shared one.
        auto due = Levels::create();
        due->addAll(*_foundUpgradeLevels);
        data.setFoundUpgradeLevels(due);
        setResult(false);
        return;
    }
    data.setFoundShipUnits(_shipSetUnits);
}

int32_t EnoughDesignFleetAICondition::countOfOwnedShipsWithUpgradeLevels() {
    const auto& player = RulesSupport::present(currentPlayerModel());
    std::vector<std::shared_ptr<ShipType>> counted;
    auto withShips = Levels::create();
    auto withoutShips = Levels::create();
    int32_t owned = 0;
    for (const auto& level : *_foundUpgradeLevels) {
        const auto& type = RulesSupport::present(level).shipType();
        int32_t ships = player.shipsForType(RulesSupport::present(type));
        bool seen = false;
        for (const auto& known : counted) seen = seen || known == type;
        // Two levels of one type with 3 ships add 3 to the total, not 6.
        if (!seen) {
            counted.push_back(type);
            owned += ships;
        }
        (ships > 0 ? withShips : withoutShips)->add(level);
    }
    // Refilled only after the loop, which iterates over this very list.
    _foundUpgradeLevels->clear();
    _foundUpgradeLevels->addAll(*withShips);
    _foundUpgradeLevels->addAll(*withoutShips);
    return owned;
}

bool EnoughDesignFleetAICondition::isTechnologyReadyUpgradeLevel(const AIUpgradeLevel& level) const {
    const auto& player = RulesSupport::present(currentPlayerModel());
    const auto& names = level.shipParts();
    if (!names) return true;
    for (int32_t i = 0; i < names->size(); ++i) {
        // One name without a part rules the level out. Copies are not counted: a name listed twice
        // passes the same lookup twice.
        if (!player.shipPartForName(names->get(i).string())) return false;
    }
    return true;
}

}  // namespace tavimore::logic::ai::conditions
