#include "tavimore/logic/request/combat/BattleRetreatRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/player/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::request::combat {

ORVIK_DEFINE_CLASS(BattleRetreatRequest, "com.veltrane.logic.request.combat::BattleRetreatRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<BattleRetreatRequest>& BattleRetreatRequest::fields() {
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

BattleRetreatRequest::BattleRetreatRequest(int32_t battleHexModelIndex, std::shared_ptr<model::ship::ShipType> shipType,
                                           std::shared_ptr<model::player::PlayerColor> shipOwnerColor,
                                           bool isObligatoryRetreat)
    : _isObligatoryRetreat(isObligatoryRetreat),
      _battleHexModelIndex(battleHexModelIndex),
      _shipType(std::move(shipType)),
      _shipOwnerColor(std::move(shipOwnerColor)) {}

BattleRetreatRequest::~BattleRetreatRequest() = default;

bool BattleRetreatRequest::equals(const runtime::Value& other) const {
    auto request = other.as<BattleRetreatRequest>();
    return request && Request::equals(other) && fields().equals(*this, *request);
}

void BattleRetreatRequest::readObject(orvik::object::ObjectInputStream& input) {
    Request::readObject(input);
    fields().read(*this, input);
}

void BattleRetreatRequest::writeObject(orvik::object::ObjectOutputStream& output) const {
    Request::writeObject(output);
    fields().write(*this, output);
}

std::string BattleRetreatRequest::toString() const { return RecordSupport::text(*this, *this, fields().keys()); }

}  // namespace tavimore::logic::request::combat
