/*
 * Registers VedevizProfile and defines its equality.
 */
#include "tavimore/model/species/profile/VedevizProfile.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::species::profile {

// The quoted name is a separate literal, so renaming the C++ class or namespace leaves it as it
// is.
ORVIK_DEFINE_CLASS(VedevizProfile, "com.veltrane.model.species.profile::VedevizProfile", PlayerSpeciesProfile)

bool VedevizProfile::equals(const runtime::Value& other) const {
    return PlayerSpeciesProfile::equals(other) && other.as<VedevizProfile>() != nullptr;
}

}  // namespace tavimore::model::species::profile
