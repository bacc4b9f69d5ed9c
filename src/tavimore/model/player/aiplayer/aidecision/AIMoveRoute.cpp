/*
 * Answers questions about a planned path from its hex list: the two ends, the steps between them
 * and the activations needed to travel it. The queries reach the list through hexes(), which
 * throws when there is no list, so a missing list and an empty one are different cases. Only
 * movesCount also needs the ship type and a game model.
 */
#include "tavimore/model/player/aiplayer/aidecision/AIMoveRoute.h"

#include <cmath>
#include <limits>
#include <utility>

#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"
#include "runtime/error/TypeError.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::model::player::aiplayer::aidecision {

ORVIK_DEFINE_CLASS(AIMoveRoute, "com.veltrane.model.player.aiplayer.aidecision::AIMoveRoute", runtime::Object)

namespace {
[[noreturn]] void nullReference() {
    throw runtime::error::TypeError::nullReference();
}

int32_t indexOf(const std::shared_ptr<board::HexModel>& hex) {
    // A null element in a filled list throws here, while sourceHex and destHex would hand the null
    // back.
    if (!hex) nullReference();
    return hex->idx();
}
}  // namespace

AIMoveRoute::AIMoveRoute(std::shared_ptr<PlayerColor> playerColor, std::shared_ptr<ship::ShipType> shipType,
                         std::shared_ptr<HexList> hexesInRoute)
    : _playerColor(std::move(playerColor)), _shipType(std::move(shipType)), _hexesInRoute(std::move(hexesInRoute)) {}

AIMoveRoute::~AIMoveRoute() = default;

const AIMoveRoute::HexList& AIMoveRoute::hexes() const {
    if (!_hexesInRoute) nullReference();
    return *_hexesInRoute;
}

std::shared_ptr<board::HexModel> AIMoveRoute::sourceHex() const {
    const HexList& list = hexes();
    return list.isEmpty() ? nullptr : list.at(0);
}

std::shared_ptr<board::HexModel> AIMoveRoute::destHex() const {
    const HexList& list = hexes();
    return list.isEmpty() ? nullptr : list.at(list.size() - 1);
}

int32_t AIMoveRoute::sourceHexIndex() const {
    const HexList& list = hexes();
    return list.isEmpty() ? -1 : indexOf(list.at(0));
}

int32_t AIMoveRoute::destHexIndex() const {
    const HexList& list = hexes();
    return list.isEmpty() ? -1 : indexOf(list.at(list.size() - 1));
}

// Counts the gaps between hexes: four hexes give 3 steps, and a lone source hex gives 0.
int32_t AIMoveRoute::length() const { return hexes().size() - 1; }

int32_t AIMoveRoute::movesCount(const GameModelNode& gameModel) const {
    if (!_shipType) nullReference();
    // Looked up on each call, so the result follows the blueprint in the model passed in and may
    // differ between models.
    auto design = gameModel.shipDesignForTypeAndPlayerColor(*_shipType, _playerColor);
    if (!design) nullReference();
    int32_t steps = length();
    // Ships that cannot move never get there; dividing would give 0.
    if (steps > 0 && design->speed() <= 0) return std::numeric_limits<int32_t>::max();
    // Dividing as doubles keeps the fraction: 5 steps at speed 2 give 2.5, raised to 3, where
    // integer division would already have cut it to 2.
    double moves = std::ceil(static_cast<double>(steps) / static_cast<double>(design->speed()));
    return runtime::Number::toInt32(moves);
}

}  // namespace tavimore::model::player::aiplayer::aidecision
