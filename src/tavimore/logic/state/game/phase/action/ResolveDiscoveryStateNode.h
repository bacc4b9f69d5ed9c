#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model::board::sector {
class Sector;
}
namespace tavimore::model::discovery {
class Discovery;
}

namespace tavimore::logic::state::game::phase::action {

// The discovery tile of a sector on which the player has just placed a disc
// and may take it: the next tile of the model's supply is drawn, and the
// player keeps it face down for its victory points or takes its reward:
// resources at once, an ancient ship, ship part or technology through a
// child state. Either way the tile is spent and the sector's discovery gone.
//
// While the tile is resolved the model marks the sector's hex
// (`currentHexIdxWithDiscovery`); the mark is cleared on every way out.
// The tile is the one at the index this state sent, whatever index the
// answer echoes.
class ResolveDiscoveryStateNode : public AbstractStateNode {
    ORVIK_CLASS(ResolveDiscoveryStateNode)
public:
    explicit ResolveDiscoveryStateNode(std::shared_ptr<model::PlayerColor> playerColor = nullptr,
                                       std::shared_ptr<model::board::sector::Sector> sectorWithDiscovery = nullptr,
                                       std::string name = "ResolveDiscoveryStateNode");
    ~ResolveDiscoveryStateNode() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    const std::shared_ptr<model::board::sector::Sector>& sectorWithDiscovery() const noexcept {
        return _sectorWithDiscovery;
    }
    bool isProcessed() const noexcept { return _isProcessed; }
    // The drawn tile, once answered.
    const std::shared_ptr<model::discovery::Discovery>& discovery() const noexcept { return _discovery; }

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

private:
    // Clears the model's discovery mark and returns to the previous state.
    runtime::Value finish();

    std::shared_ptr<model::PlayerColor> _playerColor;
    std::shared_ptr<model::board::sector::Sector> _sectorWithDiscovery;
    bool _isProcessed = false;
    std::shared_ptr<model::discovery::Discovery> _discovery;
    // The index of the tile, as sent in the request.
    int32_t _discoveryIndex = -1;
};

using ResolveDiscoveryStateNodePtr = std::shared_ptr<ResolveDiscoveryStateNode>;

}  // namespace tavimore::logic::state::game::phase::action
