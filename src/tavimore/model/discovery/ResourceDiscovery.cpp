/*
 * Stores a resource type and an amount next to the victory points of a discovery.
 */
#include "tavimore/model/discovery/ResourceDiscovery.h"

#include "tavimore/model/ResourceType.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::discovery {

ORVIK_DEFINE_CLASS(ResourceDiscovery, "com.veltrane.model.discovery::ResourceDiscovery", Discovery)

const orvik::record::FieldTable<ResourceDiscovery>& ResourceDiscovery::fields() {
    // The order here follows the stored form, not the constructor, which takes the resource type
    // before the amount.
    static const orvik::record::FieldTable<ResourceDiscovery> table =
        orvik::record::FieldTable<ResourceDiscovery>()
        .inherit(Discovery::fields())
        .intField("value", &ResourceDiscovery::_value)
        .object("resourceType", &ResourceDiscovery::_resourceType);
    return table;
}

}  // namespace tavimore::model::discovery
