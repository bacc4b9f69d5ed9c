#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/record/Record.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipPartTotals.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedList.h"
#include "orvik/collection/Collection.h"
#include "orvik/object/Cloneable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::ship::shippartability {
class CannonShipPartAbility;
class MissileShipPartAbility;
class WeaponShipPartAbility;
}  // namespace tavimore::model::ship::shippartability

namespace tavimore::model::ship {

// A ship blueprint: the parts every ship of one type of one player carries.
// Fixed parts lie outside the slots; each slot has a printed (basic) part or
// none and an upgrade or none, and the part in effect is the upgrade, else
// the printed part, else nothing (a free slot). The blueprint owns its three
// lists; the parts in them are shared values.
//
// Statistics are plain sums, recomputed on every query, over the slots in
// index order (the part in effect, free slots skipped), then the fixed parts
// in order, and within a part its abilities in order: an ability listed twice
// counts twice, a part placed in two slots counts twice. A part's own share
// is kept on the part (parts never change), so a query walks only the slots.
//
// Stored form: "name" (string), "cost" (int), "immutableShipParts",
// "basicShipParts", "shipParts" (objects).
class Ship : public orvik::record::Record<Ship,
                                          runtime::Object,
                                          orvik::object::Cloneable,
                                          orvik::object::Serializable,
                                          orvik::object::Equalable> {
    ORVIK_CLASS(Ship)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: equal name and cost and equal lists (entries pairwise equal, null equal to null).
    static const orvik::record::FieldTable<Ship>& fields();

    // An empty blueprint: no name, cost 0, three empty lists.
    Ship();

    // Sets name and cost, appends the fixed parts and the printed parts
    // given, then null entries until there are size printed slots, and size
    // null entries to the upgrades. The printed parts must not outnumber size.
    void initialize(const std::string& name = "", int32_t cost = -1, int32_t size = 10,
                    const orvik::collection::CollectionPtr& immutableShipParts = nullptr,
                    const orvik::collection::CollectionPtr& basicShipParts = nullptr);
    // Copies name and cost and appends the other blueprint's list entries to this one's lists.
    void initializeForCopy(const Ship& other);
    // A new blueprint with lists of its own that shares the parts (they are
    // shared values). A given context only records the copy, so blueprints
    // can be copied through ObjectUtil::clone.
    runtime::ObjectPtr clone(orvik::object::CloningContext* context = nullptr) const override;

    // The slot count.
    int32_t size() const { return _shipParts->size(); }
    // The part in effect at the slot, or null for a free slot.
    ShipPartPtr shipPartAtIndex(int32_t index) const;
    // Puts the part as the slot's upgrade; null withdraws the upgrade. No
    // check: the rules test legality beforehand.
    void setShipPart(const ShipPartPtr& part, int32_t index);

    // For each slot in order the part in effect (null for a free slot),
    // appended to result (not cleared first) or to a new list; returns that list.
    orvik::collection::TypedListPtr<ShipPart> allMutableShipParts(
        const orvik::collection::TypedListPtr<ShipPart>& result = nullptr) const;
    // allMutableShipParts, then every fixed part in order.
    orvik::collection::TypedListPtr<ShipPart> allShipParts(
        const orvik::collection::TypedListPtr<ShipPart>& result = nullptr) const;

    int32_t speed() const;
    int32_t initiative() const;
    int32_t computers() const;
    int32_t shields() const;
    int32_t hull() const;
    int32_t usedPower() const;
    int32_t totalPower() const;
    // Initiative, respectively energy, of the fixed parts only.
    int32_t baseInitiative() const;
    int32_t baseSource() const;

    // The matching ability objects in walking order, one entry per listing
    // (so the length is the number of dice), or null when nothing matches.
    orvik::collection::TypedListPtr<shippartability::WeaponShipPartAbility> filterWeaponAbilities() const;
    orvik::collection::TypedListPtr<shippartability::CannonShipPartAbility> filterCannonAbilities() const;
    orvik::collection::TypedListPtr<shippartability::MissileShipPartAbility> filterMissileAbilities() const;
    // Whether the matching filter would find anything, without making its list.
    bool hasCannonAbilities() const;
    bool hasMissileAbilities() const;
    // The fixed parts without an initiative ability, in order, or null.
    orvik::collection::TypedListPtr<ShipPart> filterImmutableShipPartsWithoutInitiativeParts() const;
    // Ascending indexes of the free slots, or null when every slot holds a part.
    orvik::collection::ArrayListPtr indexesOfFreePlaces() const;

    const std::string& name() const noexcept { return _name; }
    int32_t cost() const noexcept { return _cost; }
    // The blueprint's own lists; callers only read them.
    const orvik::collection::TypedListPtr<ShipPart>& immutableShipParts() const noexcept { return _immutableShipParts; }
    const orvik::collection::TypedListPtr<ShipPart>& basicShipParts() const noexcept { return _basicShipParts; }
    const orvik::collection::TypedListPtr<ShipPart>& shipParts() const noexcept { return _shipParts; }

private:
    int32_t sum(ShipPartTotals::Kind kind) const;
    int32_t sumOfFixed(ShipPartTotals::Kind kind) const;
    // The abilities of class Ability, counted under kind, in walking order.
    template <class Ability>
    orvik::collection::TypedListPtr<Ability> filter(ShipPartTotals::Kind kind) const;
    bool has(ShipPartTotals::Kind kind) const;
    template <class F>
    void forEachPart(F&& f) const;

    std::string _name;
    int32_t _cost = 0;
    orvik::collection::TypedListPtr<ShipPart> _immutableShipParts;
    orvik::collection::TypedListPtr<ShipPart> _basicShipParts;
    orvik::collection::TypedListPtr<ShipPart> _shipParts;
};

using ShipPtr = std::shared_ptr<Ship>;

}  // namespace tavimore::model::ship
