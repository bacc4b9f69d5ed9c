#include "tavimore/model/discovery/AncientShipPartDiscovery.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::discovery {

ORVIK_DEFINE_CLASS(AncientShipPartDiscovery, "com.veltrane.model.discovery::AncientShipPartDiscovery", Discovery)

bool AncientShipPartDiscovery::equals(const runtime::Value& other) const {
    if (!Discovery::equals(other)) return false;
    auto o = other.as<AncientShipPartDiscovery>();
    return o && o->_shipPartFromDiscoveryIdx == _shipPartFromDiscoveryIdx;
}

void AncientShipPartDiscovery::writeObject(orvik::object::ObjectOutputStream& output) const {
    Discovery::writeObject(output);
    output.writeInt(_shipPartFromDiscoveryIdx, "shipPartFromDiscoveryIdx");
}

void AncientShipPartDiscovery::readObject(orvik::object::ObjectInputStream& input) {
    Discovery::readObject(input);
    _shipPartFromDiscoveryIdx = input.readInt("shipPartFromDiscoveryIdx");
}

}  // namespace tavimore::model::discovery
