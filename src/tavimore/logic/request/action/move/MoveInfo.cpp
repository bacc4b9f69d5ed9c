/*
 * Defines the entry for one ship's move: the table of its stored fields and a constructor that
 * fills them in the same order without checking them.
 */
#include "tavimore/logic/request/action/move/MoveInfo.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::request::action::move {

ORVIK_DEFINE_CLASS(MoveInfo, "com.veltrane.logic.request.action.move::MoveInfo", runtime::Object,
                   .implements<orvik::object::Equalable>().implements<orvik::object::Serializable>())

const orvik::record::FieldTable<MoveInfo>& MoveInfo::fields() {
    static const orvik::record::FieldTable<MoveInfo> table =
        orvik::record::FieldTable<MoveInfo>()
            .enumConstant("shipType", &MoveInfo::_shipType)
            .intField("sourceHexIndex", &MoveInfo::_sourceHexIndex)
            .intField("destHexIndex", &MoveInfo::_destHexIndex)
            .boolean("dontBreakAlliance", &MoveInfo::_dontBreakAlliance);
    return table;
}

// The source hex comes before the destination: (type, 4, 9, false) moves a ship from hex 4 to hex
// 9. Swapping the two still compiles and reverses the move.
MoveInfo::MoveInfo(std::shared_ptr<model::ship::ShipType> shipType, int32_t sourceHexIndex, int32_t destHexIndex,
                   bool dontBreakAlliance)
    : _shipType(std::move(shipType)),
      _sourceHexIndex(sourceHexIndex),
      _destHexIndex(destHexIndex),
      _dontBreakAlliance(dontBreakAlliance) {}

MoveInfo::~MoveInfo() = default;

}  // namespace tavimore::logic::request::action::move
