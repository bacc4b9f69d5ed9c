#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedList.h"
#include "orvik/collection/TypedMap.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model::board {
class HexModel;
}
namespace tavimore::model::board::sector {
class Sector;
}

namespace tavimore::logic::state::game::phase::combat {

// The take-over after the battles of every hex. The former owners of the
// hexes that change hands lose their discs first, whether or not anybody
// takes the hexes; then each colour now holding such hexes alone, in the
// play order and while it has a disc left, is offered them through a
// TakeControlRequest, and the discoveries of the sectors it takes are
// resolved right after its answer, before the next colour is asked.
class TakeControlStateNode : public AbstractStateNode {
    ORVIK_CLASS(TakeControlStateNode)
public:
    using PlayerColorPtr = std::shared_ptr<model::PlayerColor>;
    using HexesByColorPtr = orvik::collection::TypedMapPtr<PlayerColorPtr, orvik::collection::ArrayListPtr>;

    explicit TakeControlStateNode(std::string name = "TakeControlStateNode");
    ~TakeControlStateNode() override;

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

    // The hex indexes by the colour that would take them: the first colour
    // with ships on the sector, or the second of two when the first is the
    // ancients. Null for no hex.
    HexesByColorPtr playerColorWithHexModelsToTakeControl(
        const orvik::collection::TypedList<model::board::HexModel>& hexModels);
    // The colours of the play order that have hexes in the map; null when none.
    orvik::collection::TypedListPtr<model::PlayerColor> playerColorWithHexModelsOrder(
        const HexesByColorPtr& hexesByColor);
    // Queues the sector when the current colour may take its discovery.
    void checkDiscoveryOnSector(const std::shared_ptr<model::board::sector::Sector>& sector);

private:
    bool _isRemoveInfluenceResolved = false;
    HexesByColorPtr _playerColorsWithHexModelsToTakeControl;
    orvik::collection::TypedListPtr<model::PlayerColor> _playerColorsWithHexModelsOrder;
    int32_t _playerColorsWithHexModelsOrderIterator = 0;
    PlayerColorPtr _currentPlayerColorWithHexModelsToTakeControl;
    orvik::collection::TypedListPtr<model::board::sector::Sector> _sectorsWithDiscovery;
    int32_t _discoveriesCount = 0;
    int32_t _currentDiscoveryNumber = 0;
    bool _isTakeControlResolved = false;
};

using TakeControlStateNodePtr = std::shared_ptr<TakeControlStateNode>;

}  // namespace tavimore::logic::state::game::phase::combat
