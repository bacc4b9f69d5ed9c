/*
 * Stores which colour is asked and which action index it answers with. The colour comes in through
 * the constructor and has no setter, while the index is filled in later.
 */
#include "tavimore/logic/request/action/ChooseActionRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/PlayerColor.h"

namespace tavimore::logic::request::action {

ORVIK_DEFINE_CLASS(ChooseActionRequest, "com.veltrane.logic.request.action::ChooseActionRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<ChooseActionRequest>& ChooseActionRequest::fields() {
    // Both keys count in equality: for the same colour, an unanswered request (-1) differs from
    // one answered with 0.
    static const orvik::record::FieldTable<ChooseActionRequest> table =
        orvik::record::FieldTable<ChooseActionRequest>()
            .enumConstant("playerColor", &ChooseActionRequest::_playerColor)
            .intField("choseActionIndex", &ChooseActionRequest::_choseActionIndex);
    return table;
}

// The index keeps its -1 initializer, so a new request starts unanswered; 0 could not mark that,
// being a valid list position.
ChooseActionRequest::ChooseActionRequest(std::shared_ptr<model::PlayerColor> playerColor)
    : _playerColor(std::move(playerColor)) {}

ChooseActionRequest::~ChooseActionRequest() = default;

}  // namespace tavimore::logic::request::action
