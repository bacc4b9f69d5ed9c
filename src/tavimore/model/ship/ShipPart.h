#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/TypedList.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Hashable.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "tavimore/model/ship/ShipPartTotals.h"

namespace tavimore::model::ship::shippartability {
class ShipPartAbility;
}

namespace tavimore::model::ship {

// One tile that a blueprint carries: an identifying lower-case name ("ion-cannon")
// and its abilities in their fixed order. A part is a shared value: every
// blueprint built from one pool refers to the same part objects, and nothing
// changes a part once it is built.
//
// Stored form: "name" (string), "shipPartAbilities" (object), "isBasicPart" (boolean).
class ShipPart : public orvik::record::Record<ShipPart,
                                              runtime::Object,
                                              orvik::object::Serializable,
                                              orvik::object::Equalable,
                                              orvik::object::Hashable> {
    ORVIK_CLASS(ShipPart)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: same name, equal ability lists and the same basic flag.
    static const orvik::record::FieldTable<ShipPart>& fields();

    // Keeps the given ability list itself, not a copy. One ability object may
    // be listed more than once; every listing counts on its own (a weapon
    // listed twice is two dice).
    explicit ShipPart(std::string name = "",
                      orvik::collection::TypedListPtr<shippartability::ShipPartAbility> shipPartAbilities = nullptr,
                      bool isBasicPart = false);

    const std::string& name() const noexcept { return _name; }
    // The part's own list of ShipPartAbility objects, or null for a part made without one.
    const orvik::collection::TypedListPtr<shippartability::ShipPartAbility>& shipPartAbilities() const noexcept {
        return _shipPartAbilities;
    }
    // True for a part printed on a starting blueprint, false for an upgrade part.
    bool isBasicPart() const noexcept { return _isBasicPart; }
    void setIsBasicPart(bool value) noexcept { _isBasicPart = value; }

    // The text hash of the name: parts of one name hash alike even when unequal.
    int32_t hashCode() const override { return _hash; }
    void readObject(orvik::object::ObjectInputStream& input) override;

    // What the part adds to a blueprint's statistic or dice count of that
    // kind; a part made without an ability list throws a TypeError.
    int64_t total(ShipPartTotals::Kind kind) const { return _totals.of(*this, kind); }

private:
    std::string _name;
    orvik::collection::TypedListPtr<shippartability::ShipPartAbility> _shipPartAbilities;
    bool _isBasicPart;
    // Cached hash of the name; never stored.
    int32_t _hash;
    // Worked out from the abilities on the first query; never stored.
    ShipPartTotals _totals;
};

using ShipPartPtr = std::shared_ptr<ShipPart>;

}  // namespace tavimore::model::ship
