/*
 * Registers TerranProfile under its base class and defines its equality.
 */
#include "tavimore/model/species/profile/TerranProfile.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::species::profile {

ORVIK_DEFINE_CLASS(TerranProfile, "com.veltrane.model.species.profile::TerranProfile", PlayerSpeciesProfile)

bool TerranProfile::equals(const runtime::Value& other) const {
    // No field is compared here: beyond the base's test only the class counts.
    return PlayerSpeciesProfile::equals(other) && other.as<TerranProfile>() != nullptr;
}

}  // namespace tavimore::model::species::profile
