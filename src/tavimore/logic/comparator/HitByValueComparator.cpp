/*
 * Sorts positions in the hit list, not the hits themselves. Every comparison turns both indexes
 * into hits through the game model and compares their values. Nothing is cached, so the list must
 * stay unchanged while a sort runs or the order may become inconsistent.
 */
#include "tavimore/logic/comparator/HitByValueComparator.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/HitList.h"

namespace tavimore::logic::comparator {

using runtime::Value;

ORVIK_DEFINE_CLASS(HitByValueComparator, "com.veltrane.logic.comparator::HitByValueComparator", runtime::Object,
                   .implements<orvik::object::Comparator>())

namespace {

int32_t intOf(const Value& v) {
    // The guard accepts any number; narrowing to 32 bits is left to toInt32.
    if (!v.isNumber()) throw runtime::error::TypeError("not a hit index: " + v.toString());
    return runtime::Number::toInt32(v.number());
}

}  // namespace

HitByValueComparator::HitByValueComparator(std::shared_ptr<model::GameModelNode> gameModel)
    : _gameModel(std::move(gameModel)) {}

int32_t HitByValueComparator::compare(const Value& a, const Value& b) const {
    return compare(intOf(a), intOf(b));
}

// If index 0 holds a 6 and index 1 a 2, compare(0, 1) returns 1 and index 1 is placed first.
int32_t HitByValueComparator::compare(int32_t a, int32_t b) const {
    int32_t first = valueOf(a);
    int32_t second = valueOf(b);
    if (first < second) return -1;
    return first > second ? 1 : 0;
}

int32_t HitByValueComparator::valueOf(int32_t hitIndex) const {
    // Model, hit list and hit are each checked in turn, so a missing link raises an error here
    // instead of being dereferenced.
    const auto& hits = RulesSupport::present(RulesSupport::present(_gameModel).hits());
    return RulesSupport::present(hits.hitForIndex(hitIndex)).value();
}

bool HitByValueComparator::equals(const Value&) const {
    return false;
}

int32_t HitByValueComparator::hashCode() const {
    return 0;
}

}  // namespace tavimore::logic::comparator
