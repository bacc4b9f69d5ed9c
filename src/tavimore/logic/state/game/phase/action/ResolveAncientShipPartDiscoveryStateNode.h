#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model::discovery {
class AncientShipPartDiscovery;
}

namespace tavimore::logic::state::game::phase::action {

// An ancient ship part taken from a discovery tile: the player installs it
// on a design slot (each addition of the answer, through the upgrade rule)
// or, with no addition, keeps one copy in its part stock for later upgrades.
class ResolveAncientShipPartDiscoveryStateNode : public AbstractStateNode {
    ORVIK_CLASS(ResolveAncientShipPartDiscoveryStateNode)
public:
    explicit ResolveAncientShipPartDiscoveryStateNode(
        std::shared_ptr<model::PlayerColor> playerColor = nullptr,
        std::shared_ptr<model::discovery::AncientShipPartDiscovery> discovery = nullptr,
        std::string name = "ResolveAncientShipPartDiscoveryStateNode");
    ~ResolveAncientShipPartDiscoveryStateNode() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    const std::shared_ptr<model::discovery::AncientShipPartDiscovery>& discovery() const noexcept {
        return _discovery;
    }

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

private:
    std::shared_ptr<model::PlayerColor> _playerColor;
    std::shared_ptr<model::discovery::AncientShipPartDiscovery> _discovery;
};

}  // namespace tavimore::logic::state::game::phase::action
