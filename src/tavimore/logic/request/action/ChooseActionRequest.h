#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/RequestRecord.h"

namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::logic::request::action {

// Which action the seat of `playerColor` takes: the answer is an index
// into that player's `availableActions`, which the phase states refill right
// before they ask (so the order of the action lists is part of the log).
// Unanswered while the index is `unsetIndex()`; a seat that cancels a chosen
// action sets it back to that.
class ChooseActionRequest : public tavimore::logic::request::RequestRecord<ChooseActionRequest> {
    ORVIK_CLASS(ChooseActionRequest)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<ChooseActionRequest>& fields();

    static constexpr int32_t UNSET_INDEX = -1;
    static int32_t unsetIndex() noexcept { return UNSET_INDEX; }

    explicit ChooseActionRequest(std::shared_ptr<model::PlayerColor> playerColor = nullptr);
    ~ChooseActionRequest() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    int32_t choseActionIndex() const noexcept { return _choseActionIndex; }
    void setChoseActionIndex(int32_t choseActionIndex) noexcept { _choseActionIndex = choseActionIndex; }

private:
    std::shared_ptr<model::PlayerColor> _playerColor;
    int32_t _choseActionIndex = UNSET_INDEX;
};

using ChooseActionRequestPtr = std::shared_ptr<ChooseActionRequest>;

}  // namespace tavimore::logic::request::action
