/*
 * Registers the blueprint record and ties its two stored keys to its members, the part names as an
 * owned list. The constructor makes sure that a level built without names still has a list to
 * read.
 */
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeLevel.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::model::player::aiplayer::aidecision {

ORVIK_DEFINE_CLASS(AIUpgradeLevel, "com.veltrane.model.player.aiplayer.aidecision::AIUpgradeLevel", runtime::Object,
                   .implements<orvik::object::Serializable>())

const orvik::record::FieldTable<AIUpgradeLevel>& AIUpgradeLevel::fields() {
    static const orvik::record::FieldTable<AIUpgradeLevel> table =
        orvik::record::FieldTable<AIUpgradeLevel>()
            .enumConstant("shipType", &AIUpgradeLevel::_shipType)
            .ownedList("shipParts", &AIUpgradeLevel::_shipParts);
    return table;
}

// A list that is passed in is kept, not copied, so a caller that changes it afterwards changes
// this level too.
AIUpgradeLevel::AIUpgradeLevel(std::shared_ptr<ship::ShipType> shipType, orvik::collection::ArrayListPtr shipParts)
    : _shipType(std::move(shipType)),
      _shipParts(shipParts ? std::move(shipParts) : orvik::collection::ArrayList::create()) {}

AIUpgradeLevel::~AIUpgradeLevel() = default;

}  // namespace tavimore::model::player::aiplayer::aidecision
