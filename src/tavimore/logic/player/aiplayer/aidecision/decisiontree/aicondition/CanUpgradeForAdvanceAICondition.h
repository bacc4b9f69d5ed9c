#pragma once

#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AICondition.h"
#include "tavimore/logic/request/action/upgrade/ShipUpgradeInfo.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

// Whether an Upgrade action is worth taking: the part changes planned
// toward the due upgrade levels, which the upgrade strategy sends as they
// are.
//
// Its planning is not written yet and refuses as an unwritten operation
// does; graphs cannot use it until it is. The two lists are its findings,
// empty until planned.
class CanUpgradeForAdvanceAICondition : public AICondition {
    ORVIK_CLASS(CanUpgradeForAdvanceAICondition)
public:
    using UpgradeInfos = orvik::collection::TypedList<request::action::upgrade::ShipUpgradeInfo>;

    CanUpgradeForAdvanceAICondition(const std::shared_ptr<model::player::PlayerColor>& playerColor,
                                    const AIConfig& aiConfig);
    ~CanUpgradeForAdvanceAICondition() override;

    void evaluate() override;

    const std::shared_ptr<UpgradeInfos>& shipPartsToAdd() const noexcept { return _shipPartsToAdd; }
    const std::shared_ptr<UpgradeInfos>& shipPartsToRemove() const noexcept { return _shipPartsToRemove; }

private:
    std::shared_ptr<UpgradeInfos> _shipPartsToAdd = UpgradeInfos::create();
    std::shared_ptr<UpgradeInfos> _shipPartsToRemove = UpgradeInfos::create();
};

using CanUpgradeForAdvanceAIConditionPtr = std::shared_ptr<CanUpgradeForAdvanceAICondition>;

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
