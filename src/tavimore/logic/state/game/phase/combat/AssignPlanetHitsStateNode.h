#pragma once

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

// The attacker aims the dice of an attack on population at the planets of
// the battle hex through an AssignPlanetHitsRequest; the resolution follows
// (PlanetHitsResolverStateNode).
class AssignPlanetHitsStateNode : public AbstractStateNode {
    ORVIK_CLASS(AssignPlanetHitsStateNode)
public:
    using FleetPtr = std::shared_ptr<model::combat::Fleet>;

    explicit AssignPlanetHitsStateNode(FleetPtr attackerFleet = nullptr,
                                       orvik::collection::ArrayListPtr hitIndexes = nullptr,
                                       std::shared_ptr<model::board::HexModel> battlePlaceHexModel = nullptr,
                                       std::string name = "AssignPlanetHitsStateNode");
    ~AssignPlanetHitsStateNode() override;

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

    const FleetPtr& attackerFleet() const noexcept { return _attackerFleet; }
    // The hit indexes of the attack's dice (an empty list when given none).
    const orvik::collection::ArrayListPtr& hitIndexes() const noexcept { return _hitIndexes; }
    const std::shared_ptr<model::board::HexModel>& battlePlaceHexModel() const noexcept {
        return _battlePlaceHexModel;
    }

private:
    FleetPtr _attackerFleet;
    orvik::collection::ArrayListPtr _hitIndexes;
    std::shared_ptr<model::board::HexModel> _battlePlaceHexModel;
    bool _isDone = false;
};

using AssignPlanetHitsStateNodePtr = std::shared_ptr<AssignPlanetHitsStateNode>;

}  // namespace tavimore::logic::state::game::phase::combat
