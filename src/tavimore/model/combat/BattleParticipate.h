#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::model::combat {

// How many battles on the latest hex one colour took part in.
// Stored form: "playerColor", "battlesCount".
class BattleParticipate : public orvik::record::Record<BattleParticipate,
                                                       runtime::Object,
                                                       orvik::object::Serializable,
                                                       orvik::object::Equalable> {
    ORVIK_CLASS(BattleParticipate)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: colour and count.
    static const orvik::record::FieldTable<BattleParticipate>& fields();

    explicit BattleParticipate(std::shared_ptr<PlayerColor> playerColor = nullptr, int32_t battlesCount = -1);

    const std::shared_ptr<PlayerColor>& playerColor() const noexcept { return _playerColor; }
    void setPlayerColor(std::shared_ptr<PlayerColor> playerColor) noexcept {
        _playerColor = std::move(playerColor);
    }
    int32_t battlesCount() const noexcept { return _battlesCount; }
    void setBattlesCount(int32_t battlesCount) noexcept { _battlesCount = battlesCount; }

private:
    std::shared_ptr<PlayerColor> _playerColor;
    int32_t _battlesCount;
};

using BattleParticipatePtr = std::shared_ptr<BattleParticipate>;

}  // namespace tavimore::model::combat
