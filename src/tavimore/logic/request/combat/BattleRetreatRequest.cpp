/*
 * Defines the runtime class, the field table and the constructor of the retreat question. The
 * constructor fills in what is asked, and the answer arrives later through the header's setters,
 * so one object carries both question and reply.
 */
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::request::combat {

ORVIK_DEFINE_CLASS(BattleRetreatRequest, "com.veltrane.logic.request.combat::BattleRetreatRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<BattleRetreatRequest>& BattleRetreatRequest::fields() {
    // Built on the first call and shared by all later ones. The order of the entries is the key
    // order, which puts the two answers between the obligatory flag and the battle hex.
    static const orvik::record::FieldTable<BattleRetreatRequest> table =
        orvik::record::FieldTable<BattleRetreatRequest>()
            .boolean("isObligatoryRetreat", &BattleRetreatRequest::_isObligatoryRetreat)
            .boolean("isRetreat", &BattleRetreatRequest::_isRetreat)
            .intField("retreatingHexModelIndex", &BattleRetreatRequest::_retreatingHexModelIndex)
            .intField("battleHexModelIndex", &BattleRetreatRequest::_battleHexModelIndex)
            .enumConstant("shipType", &BattleRetreatRequest::_shipType)
            .enumConstant("shipOwnerColor", &BattleRetreatRequest::_shipOwnerColor);
    return table;
}

// Leaves both answer fields at their member defaults: until a setter runs, the request says no
// retreat, with retreat hex 0. Since 0 is also what an unset hex holds, read the hex together with
// the retreat flag. Without arguments the battle hex is -1, not the 0 of its member initialiser.
BattleRetreatRequest::BattleRetreatRequest(int32_t battleHexModelIndex, std::shared_ptr<model::ship::ShipType> shipType,
                                           std::shared_ptr<model::PlayerColor> shipOwnerColor,
                                           bool isObligatoryRetreat)
    : _isObligatoryRetreat(isObligatoryRetreat),
      _battleHexModelIndex(battleHexModelIndex),
      _shipType(std::move(shipType)),
      _shipOwnerColor(std::move(shipOwnerColor)) {}

BattleRetreatRequest::~BattleRetreatRequest() = default;

}  // namespace tavimore::logic::request::combat
