/*
 * Lists the ship moves chosen, next to the number of moves the question allowed.
 */
#include "tavimore/logic/request/action/MoveRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::request::action {

ORVIK_DEFINE_CLASS(MoveRequest, "com.veltrane.logic.request.action::MoveRequest", quandrel::arbiter::request::Request)

const orvik::record::FieldTable<MoveRequest>& MoveRequest::fields() {
    // The allowed number is stored with the answer, so two requests with equal moves but limits of
    // 2 and 3 are not equal.
    static const orvik::record::FieldTable<MoveRequest> table =
        orvik::record::FieldTable<MoveRequest>()
            .intField("availableMovesCount", &MoveRequest::_availableMovesCount)
            .optionalList("moves", &MoveRequest::_moves);
    return table;
}

MoveRequest::MoveRequest(int32_t availableMovesCount) : _availableMovesCount(availableMovesCount) {}

MoveRequest::~MoveRequest() = default;

void MoveRequest::addMove(std::shared_ptr<model::ship::ShipType> shipType, int32_t sourceHexIndex, int32_t destHexIndex,
                          bool dontBreakAlly) {
    // The limit is not checked here: with 2 moves allowed, a third call still adds a third entry.
    // Source comes before destination, and both are ints, so a swap would compile and reverse the
    // move.
    RecordSupport::present(_moves).add(
        std::make_shared<move::MoveInfo>(std::move(shipType), sourceHexIndex, destHexIndex, dontBreakAlly));
}

}  // namespace tavimore::logic::request::action
