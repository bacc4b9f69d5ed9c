#include "tavimore/model/species/SpeciesProfile.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::species {

using runtime::Value;

ORVIK_DEFINE_CLASS(SpeciesProfile, "com.veltrane.model.species::SpeciesProfile", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

const ship::ShipPtr& SpeciesProfile::shipDesignForType(const ship::ShipType& shipType) const {
    return _shipsDesigns[static_cast<size_t>(shipType.index())];
}

void SpeciesProfile::setShipDesign(const ship::ShipType& shipType, ship::ShipPtr design) {
    _shipsDesigns[static_cast<size_t>(shipType.index())] = std::move(design);
}

void SpeciesProfile::initialize(const SpeciesProfile& speciesProfile) {
    for (size_t i = 0; i < _shipsDesigns.size(); ++i) {
        const auto& design = speciesProfile._shipsDesigns[i];
        _shipsDesigns[i] = design ? std::static_pointer_cast<ship::Ship>(design->clone(nullptr)) : nullptr;
    }
}

SpeciesProfile::StoredFields SpeciesProfile::readSpeciesProfileFields(orvik::object::ObjectInputStream& input) {
    StoredFields fields;
    fields.name = input.readString("name");
    for (size_t i = 0; i < fields.designs.size(); ++i) {
        fields.designs[i] = input.readObjectAs<ship::Ship>("shipsDesigns" + std::to_string(i));
    }
    return fields;
}

void SpeciesProfile::assignSpeciesProfileFields(StoredFields&& fields) {
    _name = std::move(fields.name);
    _shipsDesigns = std::move(fields.designs);
}

void SpeciesProfile::readObject(orvik::object::ObjectInputStream& input) {
    assignSpeciesProfileFields(readSpeciesProfileFields(input));
}

void SpeciesProfile::writeObject(orvik::object::ObjectOutputStream& output) const {
    output.writeString(Value(_name), "name");
    for (size_t i = 0; i < _shipsDesigns.size(); ++i) {
        output.writeObject(Value(_shipsDesigns[i]), "shipsDesigns" + std::to_string(i));
    }
}

bool SpeciesProfile::equals(const Value& other) const {
    auto profile = other.as<SpeciesProfile>();
    if (!profile || profile->_name != _name) return false;
    for (size_t i = 0; i < _shipsDesigns.size(); ++i) {
        if (!orvik::object::ObjectUtil::equals(Value(_shipsDesigns[i]), Value(profile->_shipsDesigns[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace tavimore::model::species
