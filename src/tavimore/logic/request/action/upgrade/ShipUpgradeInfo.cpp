/*
 * Defines the entry for one blueprint change, used for installed and removed parts alike. Its
 * constructor and its stored form put the two indexes in opposite orders, which matters to whoever
 * edits either.
 */
#include "tavimore/logic/request/action/upgrade/ShipUpgradeInfo.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::request::action::upgrade {

ORVIK_DEFINE_CLASS(ShipUpgradeInfo, "com.veltrane.logic.request.action.upgrade::ShipUpgradeInfo", runtime::Object,
                   .implements<orvik::object::Equalable>().implements<orvik::object::Serializable>())

const orvik::record::FieldTable<ShipUpgradeInfo>& ShipUpgradeInfo::fields() {
    static const orvik::record::FieldTable<ShipUpgradeInfo> table =
        orvik::record::FieldTable<ShipUpgradeInfo>()
            .enumConstant("shipType", &ShipUpgradeInfo::_shipType)
            .intField("shipPartIndexOnDesign", &ShipUpgradeInfo::_shipPartIndexOnDesign)
            .intField("shipPartIndex", &ShipUpgradeInfo::_shipPartIndex);
    return table;
}

// Part first, then slot: (type, 5, 2) means part 5 in slot 2, while the table lists slot 2 before
// part 5. The initializers follow the order in which the members are declared.
ShipUpgradeInfo::ShipUpgradeInfo(std::shared_ptr<model::ship::ShipType> shipType, int32_t shipPartIndex,
                                 int32_t shipPartIndexOnDesign)
    : _shipType(std::move(shipType)), _shipPartIndexOnDesign(shipPartIndexOnDesign), _shipPartIndex(shipPartIndex) {}

ShipUpgradeInfo::~ShipUpgradeInfo() = default;

}  // namespace tavimore::logic::request::action::upgrade
