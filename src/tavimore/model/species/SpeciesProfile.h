#pragma once

#include <array>
#include <memory>
#include <string>

#include "orvik/record/Record.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::species {

// What every species has, the ancients included: its full name (its key in
// the species factory) and one ship design per ship type. The profile owns
// its designs; the rules change them in place (upgrades), so a design handed
// out is the profile's own.
//
// Stored form: "name" (string), then "shipsDesigns0" to "shipsDesigns3"
// (Interceptor, Cruiser, Dreadnought, Starbase), each a Ship or null.
class SpeciesProfile : public orvik::record::Record<SpeciesProfile,
                                                    runtime::Object,
                                                    orvik::object::Serializable,
                                                    orvik::object::Equalable> {
    ORVIK_CLASS(SpeciesProfile)
public:
    // The stored fields, which a subclass's table takes first.
    // Equality: another profile with the same name whose slots are empty where this
    // profile's are and hold equal designs elsewhere.
    static const orvik::record::FieldTable<SpeciesProfile>& fields();

    static constexpr int32_t SHIP_TYPES_COUNT = 4;

    explicit SpeciesProfile(std::string name = "") : _name(std::move(name)) {}

    const std::string& name() const noexcept { return _name; }

    // The design in the type's slot, or null.
    const ship::ShipPtr& shipDesignForType(const ship::ShipType& shipType) const;
    // Fills every design slot with a copy of the other profile's design in
    // the same slot (new part lists, the same parts); an empty slot stays
    // empty. The name is kept.
    void initialize(const SpeciesProfile& speciesProfile);

protected:
    using Designs = std::array<ship::ShipPtr, SHIP_TYPES_COUNT>;

    void setShipDesign(const ship::ShipType& shipType, ship::ShipPtr design);

private:
    std::string _name;
    Designs _shipsDesigns;
};

using SpeciesProfilePtr = std::shared_ptr<SpeciesProfile>;

}  // namespace tavimore::model::species
