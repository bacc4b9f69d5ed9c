/*
 * Sorts player models by ascending colour index. Both operands go through colorIndex, which turns
 * a wrong type or a missing colour into a type error before the indexes are compared.
 */
#include "tavimore/model/comparator/PlayerModelByColorComparator.h"

#include "tavimore/model/player/PlayerModel.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model::comparator {

ORVIK_DEFINE_CLASS(PlayerModelByColorComparator, "com.veltrane.model.comparator::PlayerModelByColorComparator",
                   runtime::Object, .implements<orvik::object::Comparator>())

namespace {
int32_t colorIndex(const runtime::Value& value) {
    auto model = value.as<player::PlayerModel>();
    if (!model) throw runtime::error::TypeError(value.toString() + " is not a PlayerModel");
    if (!model->color()) throw runtime::error::TypeError("the player model has no color");
    return model->color()->index();
}
}  // namespace

int32_t PlayerModelByColorComparator::compare(const runtime::Value& a, const runtime::Value& b) const {
    int32_t first = colorIndex(a);
    int32_t second = colorIndex(b);
    // Comparing instead of subtracting keeps the sign right where a difference could overflow;
    // indexes 4 and 1 give 1, so the 4 sorts later.
    if (first > second) return 1;
    if (first < second) return -1;
    return 0;
}

bool PlayerModelByColorComparator::equals(const runtime::Value&) const { return false; }

int32_t PlayerModelByColorComparator::hashCode() const { return 0; }

}  // namespace tavimore::model::comparator
