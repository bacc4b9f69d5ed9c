/*
 * Guides the player through two scripted moves on top of the ordinary human move handling. Each
 * hex click is checked as a source or a destination, depending on what the base has already
 * recorded, and passes to the base only if it fits. The count of planned moves then selects the
 * page shown and decides whether accept is allowed.
 */
#include "tavimore/logic/player/human/tutorial/MoveShipsMoveActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/plugin/action/ActionPluginSupport.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::player::human::tutorial {

using model::board::HexModel;
using model::PlayerColor;
using plugin::action::HumanPlayerMoveActionRequestPluginNode;

ORVIK_DEFINE_CLASS(MoveShipsMoveActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::MoveShipsMoveActionRequestPluginNode",
                   HumanPlayerMoveActionRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<MoveShipsMoveActionRequestPluginNode>());
                   }))

MoveShipsMoveActionRequestPluginNode::MoveShipsMoveActionRequestPluginNode()
    : HumanPlayerMoveActionRequestPluginNode(NAME) {}

MoveShipsMoveActionRequestPluginNode::~MoveShipsMoveActionRequestPluginNode() = default;

bool MoveShipsMoveActionRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    // The node that offers the Move choice shares key (1, 6), so the base's check of the request
    // is needed besides the key.
    return HumanPlayerMoveActionRequestPluginNode::canHandleRequest(request) && isAtStepKey(*this);
}

// A hex without a sector is refused. Two own ships and no ancients pass; two own ships beside one
// ancient do not.
bool MoveShipsMoveActionRequestPluginNode::isProperSource(int32_t hexIdx) const {
    auto hex = RulesSupport::present(requireGameModel()->boardModel()).hexModelForIndex(hexIdx);
    auto sector = hex ? hex->sector() : nullptr;
    if (!sector) return false;
    return sector->allShipsPerPlayer(*RulesSupport::present(playerModel()).color()) > 0 &&
           sector->allShipsPerPlayer(*PlayerColor::Ancient()) == 0;
}

// Needs a source already recorded, since the distance is measured from sourceIdx(). A distance of
// exactly 1 rules out the source itself, at 0, and hexes further away.
bool MoveShipsMoveActionRequestPluginNode::isProperDestination(int32_t hexIdx) const {
    const auto& board = RulesSupport::present(requireGameModel()->boardModel());
    auto hex = board.hexModelForIndex(hexIdx);
    auto source = board.hexModelForIndex(sourceIdx());
    auto sector = hex ? hex->sector() : nullptr;
    if (!sector || !source || hex == board.hexCenter()) return false;
    return sector->allShipsPerPlayer(*PlayerColor::Ancient()) > 0 &&
           HexModel::distanceBetweenHexModels(*hex, *source) == 1;
}

void MoveShipsMoveActionRequestPluginNode::onHexSelected(int32_t hexIdx) {
    // With no source yet, the click must be a proper source. With a source and a ship type, it
    // must be a proper destination. With a source but no ship type, it goes to the base unchecked.
    if (sourceIdx() == plugin::action::support::NO_HEX) {
        if (!isProperSource(hexIdx)) return;
    } else if (shipType() && !isProperDestination(hexIdx)) {
        return;
    }
    HumanPlayerMoveActionRequestPluginNode::onHexSelected(hexIdx);
}

void MoveShipsMoveActionRequestPluginNode::onShipTypeSelected(const ShipTypePtr& shipType) {
    // Read before the base call, which may change the ship type. The page then appears only if the
    // base really took the selection, and not again once a move is planned.
    const bool first = moveData().empty() && !this->shipType();
    HumanPlayerMoveActionRequestPluginNode::onShipTypeSelected(shipType);
    if (first && this->shipType()) TutorialPlayerNode::showPage(*this, DESTINATION_PAGE);
}

bool MoveShipsMoveActionRequestPluginNode::isAcceptForSourceSelection() const {
    // Exactly two: one planned move or three would both give false.
    return static_cast<int32_t>(moveData().size()) == MOVES;
}

void MoveShipsMoveActionRequestPluginNode::refreshUIForSourceSelection() {
    // No planned move shows the first page and one shows the second; with two, no new page is
    // requested, but the base refresh still runs.
    if (moveData().empty()) {
        TutorialPlayerNode::showPage(*this, FIRST_SOURCE_PAGE);
    } else if (moveData().size() == 1) {
        TutorialPlayerNode::showPage(*this, SECOND_SOURCE_PAGE);
    }
    HumanPlayerMoveActionRequestPluginNode::refreshUIForSourceSelection();
}

}  // namespace tavimore::logic::player::human::tutorial
