#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/logic/request/action/upgrade/ShipUpgradeInfo.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeLevel.h"

namespace tavimore::logic::ai::conditions {

// Whether an Upgrade action is worth taking: the part changes the ship
// workshop plans toward the walk's foundUpgradeLevels, level by level
// within the action's upgrade factor, each level's plan kept only when the
// design keeps its energy balance. A plan that overdraws drops the part at
// which the balance went negative and is planned again without it.
// Fulfilled with at least optimalUpgradesCount changes, which the upgrade
// strategy sends as they are.
//
// Changes are planned on the seat's live designs; only a copy of one design
// is changed, to test its energy. The workshop proposes no removals, so
// shipPartsToRemove stays empty.
class CanUpgradeForAdvanceAICondition : public AICondition {
    ORVIK_CLASS(CanUpgradeForAdvanceAICondition)
public:
    using UpgradeInfos = orvik::collection::TypedList<request::action::upgrade::ShipUpgradeInfo>;

    CanUpgradeForAdvanceAICondition(const std::shared_ptr<model::PlayerColor>& playerColor,
                                    const helper::AIConfig& aiConfig);
    ~CanUpgradeForAdvanceAICondition() override;

    void evaluate() override;

    // Plans one level within upgradesCount changes into levelAdditions and
    // levelRemovals; answers the design's energy balance with them fitted
    // (0 when nothing is planned).
    int32_t upgradeByAIUpgradeLevel(const std::shared_ptr<model::player::aiplayer::aidecision::AIUpgradeLevel>& level,
                                    int32_t upgradesCount);

    const std::shared_ptr<UpgradeInfos>& shipPartsToAdd() const noexcept { return _shipPartsToAdd; }
    const std::shared_ptr<UpgradeInfos>& shipPartsToRemove() const noexcept { return _shipPartsToRemove; }
    // The last planned level's changes.
    const std::shared_ptr<UpgradeInfos>& levelAdditions() const noexcept { return _levelAdditions; }
    const std::shared_ptr<UpgradeInfos>& levelRemovals() const noexcept { return _levelRemovals; }

private:
    std::shared_ptr<UpgradeInfos> _shipPartsToAdd = UpgradeInfos::create();
    std::shared_ptr<UpgradeInfos> _shipPartsToRemove = UpgradeInfos::create();
    // Scratch of one level: the slots meeting its parts and its changes.
    orvik::collection::ArrayListPtr _foundIndexes = orvik::collection::ArrayList::create();
    std::shared_ptr<UpgradeInfos> _levelAdditions = UpgradeInfos::create();
    std::shared_ptr<UpgradeInfos> _levelRemovals = UpgradeInfos::create();
};

using CanUpgradeForAdvanceAIConditionPtr = std::shared_ptr<CanUpgradeForAdvanceAICondition>;

}  // namespace tavimore::logic::ai::conditions
