#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model::discovery {
class AncientTechnologyDiscovery;
}

namespace tavimore::logic::state::game::phase::action {

// An ancient technology taken from a discovery tile: the player names one
// of the technologies it may research cheapest, and researches it for free
// (no science paid; its other effects apply as for research).
class ResolveAncientTechnologyDiscoveryStateNode : public AbstractStateNode {
    ORVIK_CLASS(ResolveAncientTechnologyDiscoveryStateNode)
public:
    explicit ResolveAncientTechnologyDiscoveryStateNode(
        std::shared_ptr<model::PlayerColor> playerColor = nullptr,
        std::shared_ptr<model::discovery::AncientTechnologyDiscovery> discovery = nullptr,
        std::string name = "ResolveAncientTechnologyDiscoveryStateNode");
    ~ResolveAncientTechnologyDiscoveryStateNode() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    const std::shared_ptr<model::discovery::AncientTechnologyDiscovery>& discovery() const noexcept {
        return _discovery;
    }

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

private:
    std::shared_ptr<model::PlayerColor> _playerColor;
    std::shared_ptr<model::discovery::AncientTechnologyDiscovery> _discovery;
};

}  // namespace tavimore::logic::state::game::phase::action
