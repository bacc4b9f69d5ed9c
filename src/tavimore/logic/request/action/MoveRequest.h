#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/TypedList.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/RequestRecord.h"
#include "tavimore/logic/request/action/move/MoveInfo.h"

namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::logic::request::action {

// The Move action, asked with the number of ship moves allowed: one
// entry per ship moved, carried out in order.
class MoveRequest : public tavimore::logic::request::RequestRecord<MoveRequest> {
    ORVIK_CLASS(MoveRequest)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<MoveRequest>& fields();

    explicit MoveRequest(int32_t availableMovesCount = -1);
    ~MoveRequest() override;

    int32_t availableMovesCount() const noexcept { return _availableMovesCount; }
    const orvik::collection::TypedListPtr<move::MoveInfo>& moves() const noexcept { return _moves; }
    void setMoves(orvik::collection::TypedListPtr<move::MoveInfo> moves) noexcept { _moves = std::move(moves); }

    void addMove(std::shared_ptr<model::ship::ShipType> shipType, int32_t sourceHexIndex, int32_t destHexIndex,
                 bool dontBreakAlly = false);

private:
    int32_t _availableMovesCount = 0;
    orvik::collection::TypedListPtr<move::MoveInfo> _moves = orvik::collection::TypedList<move::MoveInfo>::create();
};

using MoveRequestPtr = std::shared_ptr<MoveRequest>;

}  // namespace tavimore::logic::request::action
