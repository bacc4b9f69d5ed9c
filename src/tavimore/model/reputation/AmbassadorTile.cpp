#include "tavimore/model/reputation/AmbassadorTile.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::reputation {

ORVIK_DEFINE_CLASS(AmbassadorTile, "com.veltrane.model.reputation::AmbassadorTile", ReputationTileAbstract)

bool AmbassadorTile::equals(const runtime::Value& other) const {
    if (!ReputationTileAbstract::equals(other)) return false;
    auto tile = other.as<AmbassadorTile>();
    return tile && _ownerColor == tile->_ownerColor;
}

void AmbassadorTile::readObject(orvik::object::ObjectInputStream& input) {
    ReputationTileAbstract::readObject(input);
    _ownerColor = input.readObjectAs<player::PlayerColor>("ownerColor");
}

void AmbassadorTile::writeObject(orvik::object::ObjectOutputStream& output) const {
    ReputationTileAbstract::writeObject(output);
    output.writeObject(runtime::Value(_ownerColor), "ownerColor");
}

}  // namespace tavimore::model::reputation
