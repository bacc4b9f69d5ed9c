/*
 * Describes the move of a single ship by its type, its two hexes and an alliance flag, in a record
 * that can be compared and stored. The ship is known only by type and source hex, so two ships of
 * one type leaving the same hex for the same destination give entries with equal values. Moving
 * several ships therefore takes one entry for each.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "tavimore/logic/request/RequestRecord.h"

namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::logic::request::action::move {

// One ship moved from one hex to another. The alliance flag goes to the
// move's route search; this system's seats leave it false.
class MoveInfo : public tavimore::logic::request::EntryRecord<MoveInfo,
                                                              orvik::object::Equalable,
                                                              orvik::object::Serializable> {
    ORVIK_CLASS(MoveInfo)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<MoveInfo>& fields();

    // Left out, the hexes become -1 and the type null, so an unfilled entry can't be mistaken for
    // a move from hex 0 to hex 0.
    explicit MoveInfo(std::shared_ptr<model::ship::ShipType> shipType = nullptr, int32_t sourceHexIndex = -1,
                      int32_t destHexIndex = -1, bool dontBreakAlliance = false);
    ~MoveInfo() override;

    const std::shared_ptr<model::ship::ShipType>& shipType() const noexcept { return _shipType; }
    void setShipType(std::shared_ptr<model::ship::ShipType> shipType) noexcept { _shipType = std::move(shipType); }
    int32_t sourceHexIndex() const noexcept { return _sourceHexIndex; }
    void setSourceHexIndex(int32_t sourceHexIndex) noexcept { _sourceHexIndex = sourceHexIndex; }
    int32_t destHexIndex() const noexcept { return _destHexIndex; }
    void setDestHexIndex(int32_t destHexIndex) noexcept { _destHexIndex = destHexIndex; }
    bool dontBreakAlliance() const noexcept { return _dontBreakAlliance; }
    void setDontBreakAlliance(bool dontBreakAlliance) noexcept { _dontBreakAlliance = dontBreakAlliance; }

private:
    std::shared_ptr<model::ship::ShipType> _shipType;
    // These initial values never survive construction, since the constructor sets all four
    // members.
    int32_t _sourceHexIndex = 0;
    int32_t _destHexIndex = 0;
    bool _dontBreakAlliance = false;
};

using MoveInfoPtr = std::shared_ptr<MoveInfo>;

}  // namespace tavimore::logic::request::action::move
