#include "tavimore/model/combat/HitList.h"

#include <string>
#include <vector>

#include "tavimore/model/ModelUtil.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model::combat {

using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;
using runtime::Value;

ORVIK_DEFINE_CLASS(HitList, "com.veltrane.model.combat::HitList", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

HitList::HitList() : _hitList(ArrayList::create()) {}

int32_t HitList::recordHit(const HitPtr& hit) {
    if (!hit) throw runtime::error::TypeError("a hit list records hits, not null");
    int32_t position = _hitList->size();
    _hitList->add(Value(hit));
    return position;
}

ArrayListPtr HitList::recordHits(const orvik::collection::Collection& hitList) {
    // Checked whole first, so a bad element leaves the game's list as it was.
    std::vector<Value> hits;
    int32_t i = 0;
    for (const Value& v : hitList) {
        if (!v.is<Hit>()) throw runtime::error::TypeError("list element " + std::to_string(i) + " is not a Hit");
        hits.push_back(v);
        ++i;
    }
    if (hits.empty()) return nullptr;
    auto positions = ArrayList::create(static_cast<int32_t>(hits.size()));
    for (const Value& hit : hits) {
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
    return ModelUtil::elementAt<Hit>(*_hitList, index);
}

void HitList::clearHits() { _hitList->clear(); }

bool HitList::equals(const Value& other) const {
    auto list = other.as<HitList>();
    return list && orvik::object::ObjectUtil::equals(Value(_hitList), Value(list->_hitList));
}

void HitList::readObject(orvik::object::ObjectInputStream& input) { _hitList = ModelUtil::readList(input, "hitList"); }

void HitList::writeObject(orvik::object::ObjectOutputStream& output) const {
    output.writeObject(Value(_hitList), "hitList");
}

}  // namespace tavimore::model::combat
