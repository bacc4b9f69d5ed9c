/*
 * Adds the index of a ship part to the stored form of a discovery.
 */
#include "tavimore/model/discovery/AncientShipPartDiscovery.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::discovery {

ORVIK_DEFINE_CLASS(AncientShipPartDiscovery, "com.veltrane.model.discovery::AncientShipPartDiscovery", Discovery)

const orvik::record::FieldTable<AncientShipPartDiscovery>& AncientShipPartDiscovery::fields() {
    // The inherited fields go in first, so victoryPoints precedes the part index. A stored index
    // stays right only while the game's list of ship parts keeps its order.
    static const orvik::record::FieldTable<AncientShipPartDiscovery> table =
        orvik::record::FieldTable<AncientShipPartDiscovery>()
        .inherit(Discovery::fields())
        .intField("shipPartFromDiscoveryIdx", &AncientShipPartDiscovery::_shipPartFromDiscoveryIdx);
    return table;
}

}  // namespace tavimore::model::discovery
