#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/TypedMap.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model::board {
class HexModel;
}
namespace tavimore::model::combat {
class Fleet;
}

namespace tavimore::logic::state::game::phase::combat {

// Applies an assignment of one salvo: each die, in the map's key order, adds
// its weapon's damage to the unit it is aimed at when it hits that unit's
// design; a miss, a die the shields stop or an ID of no unit changes
// nothing, whatever the seat assigned. The casualties follow
// (CasualtiesStateNode).
class HitsResolverStateNode : public AbstractStateNode {
    ORVIK_CLASS(HitsResolverStateNode)
public:
    using FleetPtr = std::shared_ptr<model::combat::Fleet>;
    using HitAssignmentPtr = orvik::collection::TypedMapPtr<int32_t, int32_t>;

    // Keeps a copy of the assignment (an empty one for none).
    explicit HitsResolverStateNode(const HitAssignmentPtr& assignedHits = nullptr, FleetPtr attackerFleet = nullptr,
                                   FleetPtr fleetTarget = nullptr,
                                   std::shared_ptr<model::board::HexModel> battlePlaceHexModel = nullptr,
                                   std::string name = "HitsResolverStateNode");
    ~HitsResolverStateNode() override;

    // Sets the fields as the constructor does with the same arguments (how
    // a state pool hands the state out again).
    void assign(const HitAssignmentPtr& assignedHits, FleetPtr attackerFleet, FleetPtr fleetTarget,
                std::shared_ptr<model::board::HexModel> battlePlaceHexModel);

    runtime::Value execute() override;

    // Hit index to the ID of the unit it is aimed at.
    const HitAssignmentPtr& assignedHits() const noexcept { return _assignedHits; }
    const FleetPtr& attackerFleet() const noexcept { return _attackerFleet; }
    // The fleet that receives the hits.
    const FleetPtr& fleetTarget() const noexcept { return _fleetTarget; }
    const std::shared_ptr<model::board::HexModel>& battlePlaceHexModel() const noexcept {
        return _battlePlaceHexModel;
    }

private:
    HitAssignmentPtr _assignedHits;
    FleetPtr _attackerFleet;
    FleetPtr _fleetTarget;
    std::shared_ptr<model::board::HexModel> _battlePlaceHexModel;
    bool _isDone = false;
};

using HitsResolverStateNodePtr = std::shared_ptr<HitsResolverStateNode>;

}  // namespace tavimore::logic::state::game::phase::combat
