#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::player {
class PlayerColor;
}

namespace tavimore::model::combat {

// How many battles on the latest hex one colour took part in.
// Stored form: "playerColor", "battlesCount".
class BattleParticipate : public runtime::Object, public orvik::object::Serializable, public orvik::object::Equalable {
    ORVIK_CLASS(BattleParticipate)
public:
    explicit BattleParticipate(std::shared_ptr<player::PlayerColor> playerColor = nullptr, int32_t battlesCount = -1);

    const std::shared_ptr<player::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    void setPlayerColor(std::shared_ptr<player::PlayerColor> playerColor) noexcept {
        _playerColor = std::move(playerColor);
    }
    int32_t battlesCount() const noexcept { return _battlesCount; }
    void setBattlesCount(int32_t battlesCount) noexcept { _battlesCount = battlesCount; }

    // Colour and count.
    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

protected:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<BattleParticipate>& fields();

private:
    std::shared_ptr<player::PlayerColor> _playerColor;
    int32_t _battlesCount;
};

using BattleParticipatePtr = std::shared_ptr<BattleParticipate>;

}  // namespace tavimore::model::combat
