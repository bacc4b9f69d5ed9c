#include "tavimore/model/research/technologytrack/TechnologyTrackField.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::research::technologytrack {

ORVIK_DEFINE_CLASS(TechnologyTrackField, "com.veltrane.model.research.technologytrack::TechnologyTrackField",
                   runtime::Object, .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

bool TechnologyTrackField::equals(const runtime::Value& other) const {
    auto field = other.as<TechnologyTrackField>();
    return field && _discount == field->_discount && _victoryPoints == field->_victoryPoints;
}

void TechnologyTrackField::readObject(orvik::object::ObjectInputStream& input) {
    int32_t discount = input.readInt("discount");
    int32_t victoryPoints = input.readInt("victoryPoints");
    _discount = discount;
    _victoryPoints = victoryPoints;
}

void TechnologyTrackField::writeObject(orvik::object::ObjectOutputStream& output) const {
    output.writeInt(_discount, "discount");
    output.writeInt(_victoryPoints, "victoryPoints");
}

}  // namespace tavimore::model::research::technologytrack
