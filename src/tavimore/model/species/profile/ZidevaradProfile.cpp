/*
 * Registers ZidevaradProfile as a player profile and defines its equality.
 */
#include "tavimore/model/species/profile/ZidevaradProfile.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::species::profile {

ORVIK_DEFINE_CLASS(ZidevaradProfile, "com.veltrane.model.species.profile::ZidevaradProfile", PlayerSpeciesProfile)

bool ZidevaradProfile::equals(const runtime::Value& other) const {
    // The class check keeps another species' profile with equal base data from matching.
    return PlayerSpeciesProfile::equals(other) && other.as<ZidevaradProfile>() != nullptr;
}

}  // namespace tavimore::model::species::profile
