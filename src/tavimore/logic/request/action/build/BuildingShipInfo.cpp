/*
 * Defines one ship entry of a build answer: the table of its stored fields and a clone that passes
 * the same three members back through the constructor. Both list the members by hand, so a new
 * field has to be added to the table, the constructor and clone() together, or copies would
 * silently lose it.
 */
#include "tavimore/logic/request/action/build/BuildingShipInfo.h"

#include <utility>

#include "orvik/object/CloningContext.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::request::action::build {

ORVIK_DEFINE_CLASS(BuildingShipInfo, "com.veltrane.logic.request.action.build::BuildingShipInfo", runtime::Object,
                   .implements<orvik::object::Equalable>()
                       .implements<orvik::object::Serializable>()
                       .implements<orvik::object::Cloneable>())

const orvik::record::FieldTable<BuildingShipInfo>& BuildingShipInfo::fields() {
    static const orvik::record::FieldTable<BuildingShipInfo> table =
        orvik::record::FieldTable<BuildingShipInfo>()
            .enumConstant("shipType", &BuildingShipInfo::_shipType)
            .intField("count", &BuildingShipInfo::_count)
            .intField("destHexIndex", &BuildingShipInfo::_destHexIndex);
    return table;
}

BuildingShipInfo::BuildingShipInfo(std::shared_ptr<model::ship::ShipType> shipType, int32_t count, int32_t destHexIndex)
    : _shipType(std::move(shipType)), _count(count), _destHexIndex(destHexIndex) {}

BuildingShipInfo::~BuildingShipInfo() = default;

// The copy has its own numbers but shares the ship type pointer, so calling a setter on the copy
// leaves this entry as it was, while both still refer to the same type object.
runtime::ObjectPtr BuildingShipInfo::clone(orvik::object::CloningContext* context) const {
    auto copy = std::make_shared<BuildingShipInfo>(_shipType, _count, _destHexIndex);
    // Recorded with a context, so that a deep copy through one accepts it.
    if (context) context->registerClone(runtime::Value(self()), runtime::Value(copy));
    return copy;
}

}  // namespace tavimore::logic::request::action::build
