/*
 * Describes a batch of ships as a type, a count and a destination hex, kept as a small mutable
 * record that can be compared, stored and cloned. The setters take any value, so ranges are for
 * the reader of the entry to judge.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/object/Cloneable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "tavimore/logic/request/RequestRecord.h"

namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::logic::request::action::build {

// Ships of one type built on one hex.
class BuildingShipInfo : public tavimore::logic::request::EntryRecord<BuildingShipInfo,
                                                                      orvik::object::Equalable,
                                                                      orvik::object::Serializable,
                                                                      orvik::object::Cloneable> {
    ORVIK_CLASS(BuildingShipInfo)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<BuildingShipInfo>& fields();

    // With no arguments this gives a null type and -1 for both numbers, which marks them as unset,
    // because 0 could be a real index. Being explicit, it stops a bare ship type from turning into
    // an entry unnoticed.
    explicit BuildingShipInfo(std::shared_ptr<model::ship::ShipType> shipType = nullptr, int32_t count = -1,
                              int32_t destHexIndex = -1);
    ~BuildingShipInfo() override;

    const std::shared_ptr<model::ship::ShipType>& shipType() const noexcept { return _shipType; }
    void setShipType(std::shared_ptr<model::ship::ShipType> shipType) noexcept { _shipType = std::move(shipType); }
    int32_t count() const noexcept { return _count; }
    void setCount(int32_t count) noexcept { _count = count; }
    int32_t destHexIndex() const noexcept { return _destHexIndex; }
    void setDestHexIndex(int32_t destHexIndex) noexcept { _destHexIndex = destHexIndex; }

    runtime::ObjectPtr clone(orvik::object::CloningContext* context = nullptr) const override;

private:
    std::shared_ptr<model::ship::ShipType> _shipType;
    // The constructor always overwrites these zeros: a default-built entry holds -1 here, not 0.
    int32_t _count = 0;
    int32_t _destHexIndex = 0;
};

using BuildingShipInfoPtr = std::shared_ptr<BuildingShipInfo>;

}  // namespace tavimore::logic::request::action::build
