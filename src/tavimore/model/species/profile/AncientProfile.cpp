/*
 * Registers the ancients' profile class, fills two of its ship design slots and compares it with
 * other values.
 */
#include "tavimore/model/species/profile/AncientProfile.h"

#include "tavimore/model/ship/ShipFactory.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::species::profile {

using ship::ShipType;

ORVIK_DEFINE_CLASS(AncientProfile, "com.veltrane.model.species.profile::AncientProfile", SpeciesProfile)

void AncientProfile::initializeAncientProfile(const orvik::collection::Collection& shipParts,
                                              const ship::ShipFactory& shipFactory) {
    // Both lookups pass name(), so the profile must carry its final name before this call; the
    // same name serves both designs and only the ship type differs.
    setShipDesign(*ShipType::Interceptor(), shipFactory.ship(*ShipType::Interceptor(), name(), shipParts));
    setShipDesign(*ShipType::Dreadnought(), shipFactory.ship(*ShipType::Dreadnought(), name(), shipParts));
}

bool AncientProfile::equals(const runtime::Value& other) const {
    return SpeciesProfile::equals(other) && other.as<AncientProfile>() != nullptr;
}

}  // namespace tavimore::model::species::profile
