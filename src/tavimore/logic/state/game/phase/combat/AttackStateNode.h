#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace runtime {
class ClassInfo;
}
namespace tavimore::model::board {
class HexModel;
}
namespace tavimore::model::combat {
class Fleet;
}
namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::logic::state::game::phase::combat {

// One salvo of a ship type: every unit of the type in the firing fleet rolls
// one die per weapon of its owner's design whose class is exactly the given
// weapon class (missiles in the missile round, cannons afterwards), units
// first and then the design's weapons in order, from the game's logic
// generator. The dice join the game model's hit list and the firing side
// assigns them (AssignHitsStateNode). A salvo without dice returns at once.
class AttackStateNode : public AbstractStateNode {
    ORVIK_CLASS(AttackStateNode)
public:
    using FleetPtr = std::shared_ptr<model::combat::Fleet>;

    explicit AttackStateNode(FleetPtr defenderFleet = nullptr, FleetPtr attackerFleet = nullptr,
                             std::shared_ptr<model::ship::ShipType> shipType = nullptr,
                             const runtime::ClassInfo* weaponClass = nullptr,
                             std::shared_ptr<model::board::HexModel> battlePlaceHexModel = nullptr,
                             std::string name = "AttackStateNode");
    ~AttackStateNode() override;

    // Sets the fields as the constructor does with the same arguments (how
    // a state pool hands the state out again).
    void assign(FleetPtr defenderFleet, FleetPtr attackerFleet, std::shared_ptr<model::ship::ShipType> shipType,
                const runtime::ClassInfo* weaponClass, std::shared_ptr<model::board::HexModel> battlePlaceHexModel);

    runtime::Value execute() override;

    // The fleet shot at and the firing fleet.
    const FleetPtr& defenderFleet() const noexcept { return _defenderFleet; }
    const FleetPtr& attackerFleet() const noexcept { return _attackerFleet; }
    const std::shared_ptr<model::ship::ShipType>& shipType() const noexcept { return _shipType; }
    const runtime::ClassInfo* weaponClass() const noexcept { return _weaponClass; }
    const std::shared_ptr<model::board::HexModel>& battlePlaceHexModel() const noexcept {
        return _battlePlaceHexModel;
    }

private:
    FleetPtr _defenderFleet;
    FleetPtr _attackerFleet;
    std::shared_ptr<model::ship::ShipType> _shipType;
    const runtime::ClassInfo* _weaponClass = nullptr;
    std::shared_ptr<model::board::HexModel> _battlePlaceHexModel;
    bool _isDone = false;
};

using AttackStateNodePtr = std::shared_ptr<AttackStateNode>;

}  // namespace tavimore::logic::state::game::phase::combat
