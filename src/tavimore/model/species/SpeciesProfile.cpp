/*
 * Keeps one ship design per slot, with the ship type's index choosing the slot for both reading
 * and writing, and describes the stored fields in one table. Copying from another profile goes
 * slot by slot and leaves the name alone.
 */
#include "tavimore/model/species/SpeciesProfile.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::species {

using runtime::Value;

ORVIK_DEFINE_CLASS(SpeciesProfile, "com.veltrane.model.species::SpeciesProfile", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

const ship::ShipPtr& SpeciesProfile::shipDesignForType(const ship::ShipType& shipType) const {
    // The index must be 0 to 3, since this access has no range check.
    return _shipsDesigns[static_cast<size_t>(shipType.index())];
}

void SpeciesProfile::setShipDesign(const ship::ShipType& shipType, ship::ShipPtr design) {
    _shipsDesigns[static_cast<size_t>(shipType.index())] = std::move(design);
}

void SpeciesProfile::initialize(const SpeciesProfile& speciesProfile) {
    for (size_t i = 0; i < _shipsDesigns.size(); ++i) {
        const auto& design = speciesProfile._shipsDesigns[i];
        // An empty source slot also clears this one, so no earlier design survives.
        _shipsDesigns[i] = design ? std::static_pointer_cast<ship::Ship>(design->clone(nullptr)) : nullptr;
    }
}

const orvik::record::FieldTable<SpeciesProfile>& SpeciesProfile::fields() {
    static const orvik::record::FieldTable<SpeciesProfile> table =
        orvik::record::FieldTable<SpeciesProfile>()
            .text("name", &SpeciesProfile::_name)
            .indexedObjects("shipsDesigns", &SpeciesProfile::_shipsDesigns);
    return table;
}

}  // namespace tavimore::model::species
