#include "tavimore/model/reputation/ReputationTileAbstract.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::reputation {

ORVIK_DEFINE_CLASS(ReputationTileAbstract, "com.veltrane.model.reputation::ReputationTileAbstract", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

bool ReputationTileAbstract::equals(const runtime::Value& other) const {
    auto tile = other.as<ReputationTileAbstract>();
    return tile && _victoryPoints == tile->_victoryPoints;
}

void ReputationTileAbstract::readObject(orvik::object::ObjectInputStream& input) {
    _victoryPoints = input.readInt("victoryPoints");
}

void ReputationTileAbstract::writeObject(orvik::object::ObjectOutputStream& output) const {
    output.writeInt(_victoryPoints, "victoryPoints");
}

}  // namespace tavimore::model::reputation
