#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model::board {
class HexModel;
}
namespace tavimore::model::combat {
class Fleet;
}

namespace tavimore::logic::state::game::phase::combat {

// The attack on the population of the battle hex once the last battle there
// is over. Neutron bombs or a species whose population is easy to destroy
// wipe every cube at once; otherwise each cannon of the attacker's units
// rolls one die (missiles take no part) and a cannon of n damage gives n
// one-damage hits with that die, which the attacker aims at planets
// (AssignPlanetHitsStateNode). The sector keeps its owner.
class AttackPlanetStateNode : public AbstractStateNode {
    ORVIK_CLASS(AttackPlanetStateNode)
public:
    using FleetPtr = std::shared_ptr<model::combat::Fleet>;

    explicit AttackPlanetStateNode(FleetPtr attackerFleet = nullptr,
                                   std::shared_ptr<model::board::HexModel> battlePlaceHexModel = nullptr,
                                   std::string name = "AttackPlanetStateNode");
    ~AttackPlanetStateNode() override;

    runtime::Value execute() override;

    const FleetPtr& attackerFleet() const noexcept { return _attackerFleet; }
    const std::shared_ptr<model::board::HexModel>& battlePlaceHexModel() const noexcept {
        return _battlePlaceHexModel;
    }
    // True once the population has been wiped without dice.
    bool isNeutronBombs() const noexcept { return _isNeutronBombs; }
    void setIsNeutronBombs(bool value) noexcept { _isNeutronBombs = value; }

private:
    FleetPtr _attackerFleet;
    std::shared_ptr<model::board::HexModel> _battlePlaceHexModel;
    bool _isNeutronBombs = false;
    bool _isDone = false;
};

using AttackPlanetStateNodePtr = std::shared_ptr<AttackPlanetStateNode>;

}  // namespace tavimore::logic::state::game::phase::combat
