#include "tavimore/model/reputation/ReputationTileAbstract.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::reputation {

ORVIK_DEFINE_CLASS(ReputationTileAbstract, "com.veltrane.model.reputation::ReputationTileAbstract", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

bool ReputationTileAbstract::equals(const runtime::Value& other) const {
    auto o = other.as<ReputationTileAbstract>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<ReputationTileAbstract>& ReputationTileAbstract::fields() {
    static const orvik::record::FieldTable<ReputationTileAbstract> table =
        orvik::record::FieldTable<ReputationTileAbstract>()
        .intField("victoryPoints", &ReputationTileAbstract::_victoryPoints);
    return table;
}

void ReputationTileAbstract::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void ReputationTileAbstract::writeObject(orvik::object::ObjectOutputStream& output) const {
    fields().write(*this, output);
}

}  // namespace tavimore::model::reputation
