/*
 * Sorts hit indexes so that the strongest weapons come first. Values are converted to integers,
 * then weaponDamagesOf resolves each index to a hit and reads the damage of its weapon. That
 * lookup is static and takes the model as an argument, so other code can use it without a
 * comparator.
 */
#include "tavimore/logic/comparator/HitByWeaponDamagesComparator.h"

#include <string>
#include <utility>

#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/ship/shippartability/WeaponShipPartAbility.h"

namespace tavimore::logic::comparator {

using runtime::Value;

ORVIK_DEFINE_CLASS(HitByWeaponDamagesComparator, "com.veltrane.logic.comparator::HitByWeaponDamagesComparator",
                   runtime::Object, .implements<orvik::object::Comparator>())

namespace {

int32_t intOf(const Value& v) {
    if (!v.isNumber()) throw runtime::error::TypeError("not a hit index: " + v.toString());
    return runtime::Number::toInt32(v.number());
}

}  // namespace

HitByWeaponDamagesComparator::HitByWeaponDamagesComparator(std::shared_ptr<model::GameModelNode> gameModel)
    : _gameModel(std::move(gameModel)) {}

int32_t HitByWeaponDamagesComparator::compare(const Value& a, const Value& b) const {
    return compare(intOf(a), intOf(b));
}

int32_t HitByWeaponDamagesComparator::compare(int32_t a, int32_t b) const {
    // The model is checked once here because weaponDamagesOf takes a reference and cannot test for
    // null itself.
    const auto& model = RulesSupport::present(_gameModel);
    int32_t first = weaponDamagesOf(model, a);
    int32_t second = weaponDamagesOf(model, b);
    // Weapon damages of 4 and 1 return -1, so the index with 4 leads; the die value plays no part.
    if (first > second) return -1;
    return first < second ? 1 : 0;
}

int32_t HitByWeaponDamagesComparator::weaponDamagesOf(const model::GameModelNode& gameModel, int32_t hitIndex) {
    const auto& hit = RulesSupport::present(RulesSupport::present(gameModel.hits()).hitForIndex(hitIndex));
    // The cast gives null both for a hit with no weapon and for one whose ability is of another
    // kind, so the two cases share one error.
    auto* weapon = dynamic_cast<const model::ship::shippartability::WeaponShipPartAbility*>(hit.weapon().get());
    if (!weapon) throw runtime::error::TypeError("hit " + std::to_string(hitIndex) + " has no weapon");
    return weapon->damages();
}

bool HitByWeaponDamagesComparator::equals(const Value&) const {
    return false;
}

int32_t HitByWeaponDamagesComparator::hashCode() const {
    return 0;
}

}  // namespace tavimore::logic::comparator
