#include "tavimore/model/discovery/Discovery.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::discovery {

ORVIK_DEFINE_CLASS(Discovery, "com.veltrane.model.discovery::Discovery", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

bool Discovery::equals(const runtime::Value& other) const {
    auto o = other.as<Discovery>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<Discovery>& Discovery::fields() {
    static const orvik::record::FieldTable<Discovery> table =
        orvik::record::FieldTable<Discovery>()
        .intField("victoryPoints", &Discovery::_victoryPoints);
    return table;
}

void Discovery::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void Discovery::writeObject(orvik::object::ObjectOutputStream& output) const { fields().write(*this, output); }

}  // namespace tavimore::model::discovery
