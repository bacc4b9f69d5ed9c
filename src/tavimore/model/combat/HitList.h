#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "tavimore/model/combat/Hit.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/Collection.h"
#include "orvik/collection/TypedList.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::combat {

// Every die rolled in the game, in order of recording. A hit's position is
// its identity in requests and answers: positions never change while the
// list is not cleared, and a replay rebuilds the same list.
// Stored form: "hitList".
class HitList : public orvik::record::Record<HitList,
                                             runtime::Object,
                                             orvik::object::Serializable,
                                             orvik::object::Equalable> {
    ORVIK_CLASS(HitList)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: the lists element by element.
    static const orvik::record::FieldTable<HitList>& fields();

    // An empty list.
    HitList();

    // Appends the hit and gives its position (the former size). A null hit
    // is a type error: the list holds hits only.
    int32_t recordHit(const HitPtr& hit);
    // Appends the given hits in order and gives a new list of their
    // positions; null (nothing recorded) when there are none. An element
    // that is not a hit is a type error "list element <i> is not a Hit"
    // and records nothing.
    orvik::collection::ArrayListPtr recordHits(const orvik::collection::Collection& hitList);
    // The hit at that position; the list's range error outside it.
    HitPtr hitForIndex(int32_t index) const;
    void clearHits();
    // The live list.
    const orvik::collection::TypedListPtr<Hit>& hitList() const noexcept { return _hitList; }

private:
    orvik::collection::TypedListPtr<Hit> _hitList;
};

using HitListPtr = std::shared_ptr<HitList>;

}  // namespace tavimore::model::combat
