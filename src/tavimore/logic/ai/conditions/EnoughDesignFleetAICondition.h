#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetUnit.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeLevel.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeSchedule.h"

namespace tavimore::logic::ai::conditions {

// Whether the seat's designs are good enough for now. Per ship type (in
// Interceptor, Dreadnought, Cruiser, Starbase order) the best level of the
// upgrade schedule that the design does not meet yet and whose parts the
// seat owns is due, unless the design already meets a better level.
// Upgrades are wanted (not fulfilled) when at least optimalUpgradesCount
// types have a level due and the seat has ships of them: the levels go
// under foundUpgradeLevels, those of types with ships first. Otherwise the
// condition is fulfilled and its ship set units go under foundShipUnits.
class EnoughDesignFleetAICondition : public AICondition {
    ORVIK_CLASS(EnoughDesignFleetAICondition)
public:
    using Units = orvik::collection::TypedList<model::player::aiplayer::aidecision::AIShipSetUnit>;
    using Levels = orvik::collection::TypedList<model::player::aiplayer::aidecision::AIUpgradeLevel>;

    EnoughDesignFleetAICondition(std::shared_ptr<Units> shipSetUnits,
                                 model::player::aiplayer::aidecision::AIUpgradeSchedulePtr upgradeSchedule,
                                 const std::shared_ptr<model::PlayerColor>& playerColor,
                                 const helper::AIConfig& aiConfig);
    ~EnoughDesignFleetAICondition() override;

    void evaluate() override;

    // The seat's ships of the found levels' types, each type once; the
    // found levels of types without ships move behind the others (both
    // groups keep their order).
    int32_t countOfOwnedShipsWithUpgradeLevels();
    // The seat owns a part of every name the level lists (none: ready).
    bool isTechnologyReadyUpgradeLevel(const model::player::aiplayer::aidecision::AIUpgradeLevel& level) const;

    const std::shared_ptr<Levels>& foundUpgradeLevels() const noexcept { return _foundUpgradeLevels; }

private:
    std::shared_ptr<Units> _shipSetUnits;
    model::player::aiplayer::aidecision::AIUpgradeSchedulePtr _upgradeSchedule;
    std::shared_ptr<Levels> _foundUpgradeLevels = Levels::create();
    // Scratch: the slots that meet a level part.
    orvik::collection::ArrayListPtr _foundIndexes = orvik::collection::ArrayList::create();
};

}  // namespace tavimore::logic::ai::conditions
