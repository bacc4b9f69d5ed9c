#pragma once

#include <string>

#include "tavimore/model/species/SpeciesProfile.h"
#include "orvik/collection/Collection.h"

namespace tavimore::model::ship {
class ShipFactory;
}
namespace tavimore::model::species::profile {

// The ancients: the ancient interceptor in the Interceptor slot and the
// galactic centre's defence in the Dreadnought slot; the Cruiser and
// Starbase slots stay empty. Stored with the base's keys only.
class AncientProfile : public SpeciesProfile {
    ORVIK_CLASS(AncientProfile)
public:
    explicit AncientProfile(std::string name = "") : SpeciesProfile(std::move(name)) {}

    // Fills the two slots from the ship factory by this profile's name,
    // built from shipParts.
    void initializeAncientProfile(const orvik::collection::Collection& shipParts, const ship::ShipFactory& shipFactory);

    // The base's test and another AncientProfile.
    bool equals(const runtime::Value& other) const override;
};

using AncientProfilePtr = std::shared_ptr<AncientProfile>;

}  // namespace tavimore::model::species::profile
