/*
 * Ties RerudoProfile to its registered class name and its equality test.
 */
#include "tavimore/model/species/profile/RerudoProfile.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::species::profile {

ORVIK_DEFINE_CLASS(RerudoProfile, "com.veltrane.model.species.profile::RerudoProfile", PlayerSpeciesProfile)

bool RerudoProfile::equals(const runtime::Value& other) const {
    // A profile with the same base data still differs when it is not a RerudoProfile.
    return PlayerSpeciesProfile::equals(other) && other.as<RerudoProfile>() != nullptr;
}

}  // namespace tavimore::model::species::profile
