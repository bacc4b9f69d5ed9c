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
namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::logic::request::combat {

// Whether a ship type retreats, and to which hex, asked of its owner when
// the rules offer a hex to retreat to; obligatory in a stalemate, when the
// type retreats whatever the answer says. The two answers are stored
// between the in-fields; the retreat hex is no constructor argument and
// starts at 0.
class BattleRetreatRequest : public tavimore::logic::request::RequestRecord<BattleRetreatRequest> {
    ORVIK_CLASS(BattleRetreatRequest)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<BattleRetreatRequest>& fields();

    explicit BattleRetreatRequest(int32_t battleHexModelIndex = -1,
                                  std::shared_ptr<model::ship::ShipType> shipType = nullptr,
                                  std::shared_ptr<model::PlayerColor> shipOwnerColor = nullptr,
                                  bool isObligatoryRetreat = false);
    ~BattleRetreatRequest() override;

    bool isObligatoryRetreat() const noexcept { return _isObligatoryRetreat; }
    bool isRetreat() const noexcept { return _isRetreat; }
    void setIsRetreat(bool isRetreat) noexcept { _isRetreat = isRetreat; }
    int32_t retreatingHexModelIndex() const noexcept { return _retreatingHexModelIndex; }
    void setRetreatingHexModelIndex(int32_t retreatingHexModelIndex) noexcept {
        _retreatingHexModelIndex = retreatingHexModelIndex;
    }
    int32_t battleHexModelIndex() const noexcept { return _battleHexModelIndex; }
    const std::shared_ptr<model::ship::ShipType>& shipType() const noexcept { return _shipType; }
    const std::shared_ptr<model::PlayerColor>& shipOwnerColor() const noexcept { return _shipOwnerColor; }

private:
    bool _isObligatoryRetreat = false;
    bool _isRetreat = false;
    int32_t _retreatingHexModelIndex = 0;
    int32_t _battleHexModelIndex = 0;
    std::shared_ptr<model::ship::ShipType> _shipType;
    std::shared_ptr<model::PlayerColor> _shipOwnerColor;
};

using BattleRetreatRequestPtr = std::shared_ptr<BattleRetreatRequest>;

}  // namespace tavimore::logic::request::combat
