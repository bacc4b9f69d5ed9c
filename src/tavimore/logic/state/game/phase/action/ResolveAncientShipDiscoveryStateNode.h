#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model::board::sector {
class Sector;
}
namespace tavimore::model::discovery {
class AncientShipDiscovery;
}

namespace tavimore::logic::state::game::phase::action {

// An ancient ship taken from a discovery tile: the first ship type of the
// tile (in ship type order) for which the player has room under its species'
// limit joins the player's fleet on the discovery's sector. Without room the
// reward is lost. Asks nothing.
class ResolveAncientShipDiscoveryStateNode : public AbstractStateNode {
    ORVIK_CLASS(ResolveAncientShipDiscoveryStateNode)
public:
    explicit ResolveAncientShipDiscoveryStateNode(
        std::shared_ptr<model::PlayerColor> playerColor = nullptr,
        std::shared_ptr<model::discovery::AncientShipDiscovery> discovery = nullptr,
        std::shared_ptr<model::board::sector::Sector> sectorWithDiscovery = nullptr,
        std::string name = "ResolveAncientShipDiscoveryStateNode");
    ~ResolveAncientShipDiscoveryStateNode() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    const std::shared_ptr<model::discovery::AncientShipDiscovery>& discovery() const noexcept { return _discovery; }
    const std::shared_ptr<model::board::sector::Sector>& sectorWithDiscovery() const noexcept {
        return _sectorWithDiscovery;
    }

    runtime::Value execute() override;

private:
    std::shared_ptr<model::PlayerColor> _playerColor;
    std::shared_ptr<model::discovery::AncientShipDiscovery> _discovery;
    std::shared_ptr<model::board::sector::Sector> _sectorWithDiscovery;
};

}  // namespace tavimore::logic::state::game::phase::action
