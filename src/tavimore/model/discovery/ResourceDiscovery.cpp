#include "tavimore/model/discovery/ResourceDiscovery.h"

#include "tavimore/model/ResourceType.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::discovery {

ORVIK_DEFINE_CLASS(ResourceDiscovery, "com.veltrane.model.discovery::ResourceDiscovery", Discovery)

bool ResourceDiscovery::equals(const runtime::Value& other) const {
    if (!Discovery::equals(other)) return false;
    auto o = other.as<ResourceDiscovery>();
    return o && o->_value == _value && o->_resourceType == _resourceType;
}

void ResourceDiscovery::writeObject(orvik::object::ObjectOutputStream& output) const {
    Discovery::writeObject(output);
    output.writeInt(_value, "value");
    output.writeObject(runtime::Value(_resourceType), "resourceType");
}

void ResourceDiscovery::readObject(orvik::object::ObjectInputStream& input) {
    Discovery::readObject(input);
    _value = input.readInt("value");
    _resourceType = input.readObjectAs<ResourceType>("resourceType");
}

}  // namespace tavimore::model::discovery
