/*
 * Keeps the game's die rolls in an append-only list, apart from clearing it whole, so that a
 * position can stand for a hit. Recording hands out positions and hitForIndex turns them back into
 * hits.
 */
#include "tavimore/model/combat/HitList.h"

#include <string>
#include <typeinfo>
#include <vector>

#include "tavimore/model/ModelUtil.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model::combat {

using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;
using runtime::Value;

ORVIK_DEFINE_CLASS(HitList, "com.veltrane.model.combat::HitList", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

HitList::HitList() : _hitList(orvik::collection::TypedList<Hit>::create()) {}

int32_t HitList::recordHit(const HitPtr& hit) {
    if (!hit) throw runtime::error::TypeError("a hit list records hits, not null");
    // Read before the add, since the old size is the index the new hit lands on.
    int32_t position = _hitList->size();
    _hitList->add(hit);
    return position;
}

ArrayListPtr HitList::recordHits(const orvik::collection::Collection& hitList) {
    // Checked whole first, so a bad element leaves the game's list as it was.
    std::vector<HitPtr> hits;
    // Counts from 0 for the error message only: a bad third element is reported as list element 2.
    int32_t i = 0;
    auto take = [&](const Value& v) {
        auto hit = v.as<Hit>();
        if (!hit) throw runtime::error::TypeError("list element " + std::to_string(i) + " is not a Hit");
        hits.push_back(std::move(hit));
        ++i;
    };
    // The exact type is compared, so a subclass of ArrayList takes the iterator path below.
    if (typeid(hitList) == typeid(ArrayList)) {
        // A plain list (a salvo's dice) is read by position, without an iterator object.
        const auto& list = dynamic_cast<const ArrayList&>(hitList);
        const int32_t n = list.size();
        hits.reserve(static_cast<size_t>(n));
        for (int32_t k = 0; k < n; ++k) take(list.get(k));
    } else {
        for (const Value& v : hitList) take(v);
    }
    // Null here means that there was nothing to record, not that recording failed; failures throw.
    if (hits.empty()) return nullptr;
    auto positions = ArrayList::create(static_cast<int32_t>(hits.size()));
    for (const HitPtr& hit : hits) {
        // The size is taken before each add. With 5 hits already stored, three new ones get
        // positions 5, 6 and 7.
        positions->add(Value(_hitList->size()));
        _hitList->add(hit);
    }
    return positions;
}

HitPtr HitList::hitForIndex(int32_t index) const {
    // The list answers null below 0; a position there is as much outside as one past the end.
    if (index < 0) {
        throw runtime::error::RangeError("Index: " + std::to_string(index) + ", Size: " +
                                         std::to_string(_hitList->size()));
    }
    const HitPtr& hit = _hitList->at(index);
    ModelUtil::required(hit, index);
    // Returned as a shared pointer, so the caller's hit survives a later clearHits.
    return hit;
}

// Positions start again at 0 afterwards, so those handed out earlier no longer identify their
// hits.
void HitList::clearHits() { _hitList->clear(); }

const orvik::record::FieldTable<HitList>& HitList::fields() {
    static const orvik::record::FieldTable<HitList> table = orvik::record::FieldTable<HitList>()
        .ownedList("hitList", &HitList::_hitList);
    return table;
}

}  // namespace tavimore::model::combat
