/*
 * Keeps one ship count per ship type and answers lookups by type or by bare index. The list is
 * copied on the way in and again on the way out through allAncientShips, so callers cannot alter a
 * tile that may stand several times in a supply.
 */
#include "tavimore/model/discovery/AncientShipDiscovery.h"

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ship/ShipType.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::discovery {

using orvik::collection::ArrayList;

ORVIK_DEFINE_CLASS(AncientShipDiscovery, "com.veltrane.model.discovery::AncientShipDiscovery", Discovery)

AncientShipDiscovery::AncientShipDiscovery(int32_t victoryPoints, const orvik::collection::CollectionPtr& ancientShips)
    : Record(victoryPoints), _ancientShips(ArrayList::create(ancientShips ? ancientShips->size() : 10)) {
    // With no list given the counts stay empty, 10 being only the starting capacity, so even a
    // lookup of index 0 then fails.
    if (ancientShips) _ancientShips->addAll(*ancientShips);
}

int32_t AncientShipDiscovery::shipsForShipType(const ship::ShipType& shipType) const {
    return shipsForShipType(shipType.index());
}

int32_t AncientShipDiscovery::shipsForShipType(int32_t shipType) const {
    // With counts 0, 1, 0, 0, index 1 gives 1 and index 4 is out of range.
    return ModelUtil::intAt(*_ancientShips, shipType);
}

orvik::collection::ArrayListPtr AncientShipDiscovery::allAncientShips() const {
    auto result = ArrayList::create(_ancientShips->size());
    result->addAll(*_ancientShips);
    return result;
}

const orvik::record::FieldTable<AncientShipDiscovery>& AncientShipDiscovery::fields() {
    static const orvik::record::FieldTable<AncientShipDiscovery> table =
        orvik::record::FieldTable<AncientShipDiscovery>()
        .inherit(Discovery::fields())
        .ownedList("ancientShips", &AncientShipDiscovery::_ancientShips);
    return table;
}

}  // namespace tavimore::model::discovery
