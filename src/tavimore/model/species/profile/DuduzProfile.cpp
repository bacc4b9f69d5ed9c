/*
 * Registers DuduzProfile as a PlayerSpeciesProfile and defines its equality.
 */
#include "tavimore/model/species/profile/DuduzProfile.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::species::profile {

ORVIK_DEFINE_CLASS(DuduzProfile, "com.veltrane.model.species.profile::DuduzProfile", PlayerSpeciesProfile)

bool DuduzProfile::equals(const runtime::Value& other) const {
    // The base compares first; when it fails, the cast is never tried.
    return PlayerSpeciesProfile::equals(other) && other.as<DuduzProfile>() != nullptr;
}

}  // namespace tavimore::model::species::profile
