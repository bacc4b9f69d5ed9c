#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/TypedList.h"
#include "orvik/collection/TypedMap.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::model::reputation {
class ReputationTile;
}

namespace tavimore::logic::state::game::phase::combat {

// The reputation draw after the battles of a hex. Every participant but the
// ancients is served once, one per step, in the key order of a hashed map
// of tile counts sized by the number of participants. A colour sees the
// first tiles of the bag and keeps the first of the best; a tile it
// displaces from its track goes back to the end of the bag, and only then
// is the bag shuffled. The seen tiles stay in the battle result for the
// popups of the game screen.
class BattleReputationStateNode : public AbstractStateNode {
    ORVIK_CLASS(BattleReputationStateNode)
public:
    using PlayerColorPtr = std::shared_ptr<model::PlayerColor>;
    using ReputationTilePtr = std::shared_ptr<model::reputation::ReputationTile>;

    explicit BattleReputationStateNode(std::string name = "BattleReputationStateNode");
    ~BattleReputationStateNode() override;

    runtime::Value execute() override;

    // The tiles each participant draws; null before the first step.
    const orvik::collection::TypedMapPtr<PlayerColorPtr, int32_t>& reputationTilesCount() const noexcept {
        return _reputationTilesCount;
    }
    const PlayerColorPtr& currentPlayerColor() const noexcept { return _currentPlayerColor; }
    // The tile the current colour keeps, or null.
    const ReputationTilePtr& choseReputationTile() const noexcept { return _choseReputationTile; }

private:
    void serve(const PlayerColorPtr& color);

    orvik::collection::TypedMapPtr<PlayerColorPtr, int32_t> _reputationTilesCount;
    // The map's keys in its order, and the position in them.
    std::vector<PlayerColorPtr> _colorsToServe;
    size_t _reputationTilesCountIterator = 0;
    PlayerColorPtr _currentPlayerColor;
    orvik::collection::TypedListPtr<model::reputation::ReputationTile> _reputationTiles;
    ReputationTilePtr _choseReputationTile;
};

using BattleReputationStateNodePtr = std::shared_ptr<BattleReputationStateNode>;

}  // namespace tavimore::logic::state::game::phase::combat
