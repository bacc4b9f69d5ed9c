/*
 * Registers ZadurProfile with the runtime and defines its equality.
 */
#include "tavimore/model/species/profile/ZadurProfile.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::species::profile {

ORVIK_DEFINE_CLASS(ZadurProfile, "com.veltrane.model.species.profile::ZadurProfile", PlayerSpeciesProfile)

bool ZadurProfile::equals(const runtime::Value& other) const {
    // Both halves must hold: equal base data, and a cast that finds a ZadurProfile.
    return PlayerSpeciesProfile::equals(other) && other.as<ZadurProfile>() != nullptr;
}

}  // namespace tavimore::model::species::profile
