#include "tavimore/model/research/technologytrack/TechnologyTrackField.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::research::technologytrack {

ORVIK_DEFINE_CLASS(TechnologyTrackField, "com.veltrane.model.research.technologytrack::TechnologyTrackField",
                   runtime::Object, .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

bool TechnologyTrackField::equals(const runtime::Value& other) const {
    auto o = other.as<TechnologyTrackField>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<TechnologyTrackField>& TechnologyTrackField::fields() {
    static const orvik::record::FieldTable<TechnologyTrackField> table =
        orvik::record::FieldTable<TechnologyTrackField>()
        .intField("discount", &TechnologyTrackField::_discount)
        .intField("victoryPoints", &TechnologyTrackField::_victoryPoints);
    return table;
}

void TechnologyTrackField::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void TechnologyTrackField::writeObject(orvik::object::ObjectOutputStream& output) const {
    fields().write(*this, output);
}

}  // namespace tavimore::model::research::technologytrack
