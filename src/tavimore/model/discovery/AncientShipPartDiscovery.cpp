#include "tavimore/model/discovery/AncientShipPartDiscovery.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::discovery {

ORVIK_DEFINE_CLASS(AncientShipPartDiscovery, "com.veltrane.model.discovery::AncientShipPartDiscovery", Discovery)

bool AncientShipPartDiscovery::equals(const runtime::Value& other) const {
    if (!Discovery::equals(other)) return false;
    auto o = other.as<AncientShipPartDiscovery>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<AncientShipPartDiscovery>& AncientShipPartDiscovery::fields() {
    static const orvik::record::FieldTable<AncientShipPartDiscovery> table =
        orvik::record::FieldTable<AncientShipPartDiscovery>()
        .inherit(Discovery::fields())
        .intField("shipPartFromDiscoveryIdx", &AncientShipPartDiscovery::_shipPartFromDiscoveryIdx);
    return table;
}

void AncientShipPartDiscovery::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void AncientShipPartDiscovery::writeObject(orvik::object::ObjectOutputStream& output) const {
    fields().write(*this, output);
}

}  // namespace tavimore::model::discovery
