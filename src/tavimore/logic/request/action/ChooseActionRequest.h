#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"

namespace orvik::record {
template <class R>
class FieldTable;
}
namespace tavimore::model::player {
class PlayerColor;
}

namespace tavimore::logic::request::action {

// Which action the seat of `playerColor` takes: the answer is an index
// into that player's `availableActions`, which the phase states refill right
// before they ask (so the order of the action lists is part of the log).
// Unanswered while the index is `unsetIndex()`; a seat that cancels a chosen
// action sets it back to that.
class ChooseActionRequest : public quandrel::arbiter::request::Request {
    ORVIK_CLASS(ChooseActionRequest)
public:
    static constexpr int32_t UNSET_INDEX = -1;
    static int32_t unsetIndex() noexcept { return UNSET_INDEX; }

    explicit ChooseActionRequest(std::shared_ptr<model::player::PlayerColor> playerColor = nullptr);
    ~ChooseActionRequest() override;

    const std::shared_ptr<model::player::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    int32_t choseActionIndex() const noexcept { return _choseActionIndex; }
    void setChoseActionIndex(int32_t choseActionIndex) noexcept { _choseActionIndex = choseActionIndex; }

    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
    std::string toString() const override;

protected:
    static const orvik::record::FieldTable<ChooseActionRequest>& fields();

private:
    std::shared_ptr<model::player::PlayerColor> _playerColor;
    int32_t _choseActionIndex = UNSET_INDEX;
};

using ChooseActionRequestPtr = std::shared_ptr<ChooseActionRequest>;

}  // namespace tavimore::logic::request::action
