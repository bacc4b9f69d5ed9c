#include "tavimore/model/discovery/ResourceDiscovery.h"

#include "tavimore/model/ResourceType.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::discovery {

ORVIK_DEFINE_CLASS(ResourceDiscovery, "com.veltrane.model.discovery::ResourceDiscovery", Discovery)

bool ResourceDiscovery::equals(const runtime::Value& other) const {
    if (!Discovery::equals(other)) return false;
    auto o = other.as<ResourceDiscovery>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<ResourceDiscovery>& ResourceDiscovery::fields() {
    static const orvik::record::FieldTable<ResourceDiscovery> table =
        orvik::record::FieldTable<ResourceDiscovery>()
        .inherit(Discovery::fields())
        .intField("value", &ResourceDiscovery::_value)
        .object("resourceType", &ResourceDiscovery::_resourceType);
    return table;
}

void ResourceDiscovery::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void ResourceDiscovery::writeObject(orvik::object::ObjectOutputStream& output) const { fields().write(*this, output); }

}  // namespace tavimore::model::discovery
