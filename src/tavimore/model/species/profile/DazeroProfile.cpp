/*
 * Registers DazeroProfile with the runtime and defines its equality.
 */
#include "tavimore/model/species/profile/DazeroProfile.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::species::profile {

ORVIK_DEFINE_CLASS(DazeroProfile, "com.veltrane.model.species.profile::DazeroProfile", PlayerSpeciesProfile)

bool DazeroProfile::equals(const runtime::Value& other) const {
    // The cast gives null for an unrelated class, so equal base data alone is not enough.
    return PlayerSpeciesProfile::equals(other) && other.as<DazeroProfile>() != nullptr;
}

}  // namespace tavimore::model::species::profile
