/*
 * Narrows the inherited equality, which looks at victory points alone, so that another kind of
 * tile worth the same points is not equal to this one.
 */
#include "tavimore/model/discovery/AncientTechnologyDiscovery.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::discovery {

ORVIK_DEFINE_CLASS(AncientTechnologyDiscovery, "com.veltrane.model.discovery::AncientTechnologyDiscovery", Discovery)

bool AncientTechnologyDiscovery::equals(const runtime::Value& other) const {
    return Discovery::equals(other) && other.is<AncientTechnologyDiscovery>();
}

}  // namespace tavimore::model::discovery
