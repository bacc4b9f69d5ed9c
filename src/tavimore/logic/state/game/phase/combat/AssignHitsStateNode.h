#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/ArrayList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model::board {
class HexModel;
}
namespace tavimore::model::combat {
class Fleet;
}

namespace tavimore::logic::state::game::phase::combat {

// The assignment of one salvo's dice to the units of the fleet shot at,
// chosen by the side that rolled them: the ancients' automatically (the
// ancients method), every other side through an AssignHitsRequest to its
// seat. The resolution follows (HitsResolverStateNode). The target is the
// fleet this state was given, whatever fleet index an answer echoes.
class AssignHitsStateNode : public AbstractStateNode {
    ORVIK_CLASS(AssignHitsStateNode)
public:
    using FleetPtr = std::shared_ptr<model::combat::Fleet>;

    explicit AssignHitsStateNode(FleetPtr defenderFleet = nullptr, FleetPtr attackerFleet = nullptr,
                                 orvik::collection::ArrayListPtr hitIndexes = nullptr,
                                 std::shared_ptr<model::board::HexModel> battlePlaceHexModel = nullptr,
                                 std::string name = "AssignHitsStateNode");
    ~AssignHitsStateNode() override;

    // Sets the fields as the constructor does with the same arguments (how
    // a state pool hands the state out again).
    void assign(FleetPtr defenderFleet, FleetPtr attackerFleet, orvik::collection::ArrayListPtr hitIndexes,
                std::shared_ptr<model::board::HexModel> battlePlaceHexModel);

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

    // The fleet shot at and the firing fleet.
    const FleetPtr& defenderFleet() const noexcept { return _defenderFleet; }
    const FleetPtr& attackerFleet() const noexcept { return _attackerFleet; }
    // The hit indexes of the salvo's dice (an empty list when given none).
    const orvik::collection::ArrayListPtr& hitIndexes() const noexcept { return _hitIndexes; }
    const std::shared_ptr<model::board::HexModel>& battlePlaceHexModel() const noexcept {
        return _battlePlaceHexModel;
    }

private:
    FleetPtr _defenderFleet;
    FleetPtr _attackerFleet;
    orvik::collection::ArrayListPtr _hitIndexes;
    std::shared_ptr<model::board::HexModel> _battlePlaceHexModel;
    bool _isDone = false;
};

using AssignHitsStateNodePtr = std::shared_ptr<AssignHitsStateNode>;

}  // namespace tavimore::logic::state::game::phase::combat
