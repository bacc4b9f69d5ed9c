#include "tavimore/model/ship/Ship.h"

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ship/shippartability/CannonShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ComputerShipPartAbility.h"
#include "tavimore/model/ship/shippartability/DriveShipPartAbility.h"
#include "tavimore/model/ship/shippartability/EnergyConsumptionShipPartAbility.h"
#include "tavimore/model/ship/shippartability/EnergySourceShipPartAbility.h"
#include "tavimore/model/ship/shippartability/HullShipPartAbility.h"
#include "tavimore/model/ship/shippartability/InitiativeBonusShipPartAbility.h"
#include "tavimore/model/ship/shippartability/MissileShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ShieldShipPartAbility.h"
#include "tavimore/model/ship/shippartability/WeaponShipPartAbility.h"
#include "orvik/memory/MakeShared.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model::ship {

using namespace shippartability;
using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;
using orvik::collection::TypedList;
using orvik::collection::TypedListPtr;
using orvik::object::ObjectUtil;
using runtime::Value;

ORVIK_DEFINE_CLASS(Ship, "com.veltrane.model.ship::Ship", runtime::Object,
                   .implements<orvik::object::Cloneable>()
                       .implements<orvik::object::Serializable>()
                       .implements<orvik::object::Equalable>())

namespace {

// The part's abilities; a part made without an ability list cannot be summed.
const TypedList<ShipPartAbility>& abilitiesOf(const ShipPart& part) {
    const auto& abilities = part.shipPartAbilities();
    if (!abilities) throw runtime::error::TypeError("ship part '" + part.name() + "' has no ability list");
    return *abilities;
}

// The ability as an A when its registered class is A or derives from it, else
// null. Every ability class declares its class, so the superclass chain
// answers what a dynamic_cast would, without the cast's cost: the battle
// statistics ask this for every part of every ship on every salvo.
template <class A>
const A* abilityAs(const ShipPartAbility& ability) noexcept {
    // Looked up once: the class never changes, and the look-up is a call per ability.
    static const runtime::ClassInfo& wanted = A::staticClass();
    return runtime::isInRegisteredChain(ability, wanted) ? static_cast<const A*>(&ability) : nullptr;
}

// Calls f(ability) for every listing of an ability of class A (or a subclass) in the part.
template <class A, class F>
void forEachAbility(const ShipPart& part, F&& f) {
    for (const ShipPartAbilityPtr& ability : abilitiesOf(part)) {
        if (!ability) continue;
        if (const A* a = abilityAs<A>(*ability)) f(*a, ability);
    }
}

bool hasInitiative(const ShipPart& part) {
    bool found = false;
    forEachAbility<InitiativeBonusShipPartAbility>(part,
                                                   [&](const auto&, const ShipPartAbilityPtr&) { found = true; });
    return found;
}

}  // namespace

Ship::Ship()
    : _immutableShipParts(TypedList<ShipPart>::create()),
      _basicShipParts(TypedList<ShipPart>::create()),
      _shipParts(TypedList<ShipPart>::create()) {}

void Ship::initialize(const std::string& name, int32_t cost, int32_t size,
                      const orvik::collection::CollectionPtr& immutableShipParts,
                      const orvik::collection::CollectionPtr& basicShipParts) {
    _name = name;
    _cost = cost;
    if (immutableShipParts) _immutableShipParts->addAll(*immutableShipParts);
    if (basicShipParts) _basicShipParts->addAll(*basicShipParts);
    while (_basicShipParts->size() < size) _basicShipParts->add(nullptr);
    for (int32_t i = 0; i < size; ++i) _shipParts->add(nullptr);
}

void Ship::initializeForCopy(const Ship& other) {
    _name = other._name;
    _cost = other._cost;
    _immutableShipParts->addAll(*other._immutableShipParts);
    _basicShipParts->addAll(*other._basicShipParts);
    _shipParts->addAll(*other._shipParts);
}

runtime::ObjectPtr Ship::clone(orvik::object::CloningContext* context) const {
    auto copy = orvik::memory::makeShared<Ship>();
    if (context) context->registerClone(Value(self()), Value(copy));
    copy->initializeForCopy(*this);
    return copy;
}

ShipPartPtr Ship::shipPartAtIndex(int32_t index) const {
    // A slot below 0 holds nothing, as the lists answer; one past the end is their range error.
    if (index < 0) return nullptr;
    const ShipPartPtr& upgrade = _shipParts->at(index);
    if (upgrade) return upgrade;
    return _basicShipParts->at(index);
}

void Ship::setShipPart(const ShipPartPtr& part, int32_t index) { _shipParts->set(index, part); }

TypedListPtr<ShipPart> Ship::allMutableShipParts(const TypedListPtr<ShipPart>& result) const {
    TypedListPtr<ShipPart> list = result ? result : TypedList<ShipPart>::create();
    for (int32_t i = 0, n = size(); i < n; ++i) list->add(shipPartAtIndex(i));
    return list;
}

TypedListPtr<ShipPart> Ship::allShipParts(const TypedListPtr<ShipPart>& result) const {
    TypedListPtr<ShipPart> list = allMutableShipParts(result);
    for (const ShipPartPtr& part : *_immutableShipParts) list->add(part);
    return list;
}

template <class F>
void Ship::forEachPart(F&& f) const {
    // The part in effect of each slot, as shipPartAtIndex gives it, without
    // copying its owner: the battle sums a design's parts on every salvo.
    for (int32_t i = 0, n = size(); i < n; ++i) {
        const ShipPartPtr& upgrade = _shipParts->at(i);
        const ShipPart* part = upgrade ? upgrade.get() : _basicShipParts->at(i).get();
        if (part) f(*part);
    }
    for (const ShipPartPtr& part : *_immutableShipParts) {
        if (part) f(*part);
    }
}

int32_t Ship::sum(ShipPartTotals::Kind kind) const {
    int64_t total = 0;
    forEachPart([&](const ShipPart& part) { total += part.total(kind); });
    return static_cast<int32_t>(total);
}

int32_t Ship::sumOfFixed(ShipPartTotals::Kind kind) const {
    int64_t total = 0;
    for (const ShipPartPtr& part : *_immutableShipParts) {
        if (part) total += part->total(kind);
    }
    return static_cast<int32_t>(total);
}

int32_t Ship::speed() const { return sum(ShipPartTotals::Speed); }
int32_t Ship::initiative() const { return sum(ShipPartTotals::Initiative); }
int32_t Ship::computers() const { return sum(ShipPartTotals::Computers); }
int32_t Ship::shields() const { return sum(ShipPartTotals::Shields); }
int32_t Ship::hull() const { return sum(ShipPartTotals::Hull); }
int32_t Ship::usedPower() const { return sum(ShipPartTotals::UsedPower); }
int32_t Ship::totalPower() const { return sum(ShipPartTotals::TotalPower); }
int32_t Ship::baseInitiative() const { return sumOfFixed(ShipPartTotals::Initiative); }
int32_t Ship::baseSource() const { return sumOfFixed(ShipPartTotals::TotalPower); }

template <class Ability>
TypedListPtr<Ability> Ship::filter(ShipPartTotals::Kind kind) const {
    // The parts' counts give the list's length before it is made (a part
    // without an ability list throws here as in every query), so the list
    // allocates once; a part that counts none is not walked.
    int64_t count = 0;
    forEachPart([&](const ShipPart& part) { count += part.total(kind); });
    TypedListPtr<Ability> result;
    if (count == 0) return result;
    forEachPart([&](const ShipPart& part) {
        if (part.total(kind) == 0) return;
        forEachAbility<Ability>(part, [&](const Ability&, const ShipPartAbilityPtr& ability) {
            if (!result) {
                result = TypedList<Ability>::create();
                result->reserveStorage(static_cast<int32_t>(count));
            }
            result->add(std::static_pointer_cast<Ability>(ability));
        });
    });
    return result;
}

bool Ship::has(ShipPartTotals::Kind kind) const {
    bool found = false;
    // Every part is still asked, as the filters ask it.
    forEachPart([&](const ShipPart& part) { found = part.total(kind) > 0 || found; });
    return found;
}

bool Ship::hasCannonAbilities() const { return has(ShipPartTotals::Cannons); }
bool Ship::hasMissileAbilities() const { return has(ShipPartTotals::Missiles); }

TypedListPtr<WeaponShipPartAbility> Ship::filterWeaponAbilities() const { return filter<WeaponShipPartAbility>(ShipPartTotals::Weapons); }
TypedListPtr<CannonShipPartAbility> Ship::filterCannonAbilities() const { return filter<CannonShipPartAbility>(ShipPartTotals::Cannons); }
TypedListPtr<MissileShipPartAbility> Ship::filterMissileAbilities() const { return filter<MissileShipPartAbility>(ShipPartTotals::Missiles); }

TypedListPtr<ShipPart> Ship::filterImmutableShipPartsWithoutInitiativeParts() const {
    TypedListPtr<ShipPart> result;
    for (const ShipPartPtr& part : *_immutableShipParts) {
        if (part && !hasInitiative(*part)) {
            if (!result) result = TypedList<ShipPart>::create();
            result->add(part);
        }
    }
    return result;
}

ArrayListPtr Ship::indexesOfFreePlaces() const {
    ArrayListPtr result;
    for (int32_t i = 0, n = size(); i < n; ++i) {
        if (!shipPartAtIndex(i)) {
            if (!result) result = ArrayList::create();
            result->add(i);
        }
    }
    return result;
}

const orvik::record::FieldTable<Ship>& Ship::fields() {
    static const orvik::record::FieldTable<Ship> table = orvik::record::FieldTable<Ship>()
        .text("name", &Ship::_name)
        .intField("cost", &Ship::_cost)
        .ownedList("immutableShipParts", &Ship::_immutableShipParts)
        .ownedList("basicShipParts", &Ship::_basicShipParts)
        .ownedList("shipParts", &Ship::_shipParts);
    return table;
}

}  // namespace tavimore::model::ship
