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
namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::logic::state::game::phase::combat {

// Removes the units of the fleet shot at whose damage now exceeds the hull
// of their owner's design: each is recorded in the last battle result for
// the firing colour, leaves the battle hex (and its owner's ship count) and
// the fleet. Runs once and returns at once.
class CasualtiesStateNode : public AbstractStateNode {
    ORVIK_CLASS(CasualtiesStateNode)
public:
    using FleetPtr = std::shared_ptr<model::combat::Fleet>;

    explicit CasualtiesStateNode(std::shared_ptr<model::PlayerColor> firingColor = nullptr,
                                 FleetPtr fleetTarget = nullptr,
                                 std::shared_ptr<model::board::HexModel> battlePlaceHexModel = nullptr,
                                 std::string name = "CasualtiesStateNode");
    ~CasualtiesStateNode() override;

    // Sets the fields as the constructor does with the same arguments (how
    // a state pool hands the state out again).
    void assign(std::shared_ptr<model::PlayerColor> firingColor, FleetPtr fleetTarget,
                std::shared_ptr<model::board::HexModel> battlePlaceHexModel);

    runtime::Value execute() override;

    const std::shared_ptr<model::PlayerColor>& firingColor() const noexcept { return _firingColor; }
    const FleetPtr& fleetTarget() const noexcept { return _fleetTarget; }
    const std::shared_ptr<model::board::HexModel>& battlePlaceHexModel() const noexcept {
        return _battlePlaceHexModel;
    }
    // IDs of the units this state destroyed, in order of destruction.
    const orvik::collection::ArrayListPtr& destroyedUnitIDs() const noexcept { return _destroyedUnitIDs; }

private:
    std::shared_ptr<model::PlayerColor> _firingColor;
    FleetPtr _fleetTarget;
    std::shared_ptr<model::board::HexModel> _battlePlaceHexModel;
    orvik::collection::ArrayListPtr _destroyedUnitIDs;
};

using CasualtiesStateNodePtr = std::shared_ptr<CasualtiesStateNode>;

}  // namespace tavimore::logic::state::game::phase::combat
