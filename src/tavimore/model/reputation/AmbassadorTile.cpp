#include "tavimore/model/reputation/AmbassadorTile.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::reputation {

ORVIK_DEFINE_CLASS(AmbassadorTile, "com.veltrane.model.reputation::AmbassadorTile", ReputationTileAbstract)

bool AmbassadorTile::equals(const runtime::Value& other) const {
    if (!ReputationTileAbstract::equals(other)) return false;
    auto o = other.as<AmbassadorTile>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<AmbassadorTile>& AmbassadorTile::fields() {
    static const orvik::record::FieldTable<AmbassadorTile> table =
        orvik::record::FieldTable<AmbassadorTile>()
        .inherit(ReputationTileAbstract::fields())
        .object("ownerColor", &AmbassadorTile::_ownerColor);
    return table;
}

void AmbassadorTile::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void AmbassadorTile::writeObject(orvik::object::ObjectOutputStream& output) const { fields().write(*this, output); }

}  // namespace tavimore::model::reputation
