#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedMap.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/RequestRecord.h"

namespace tavimore::logic::request::combat {

// Which unit of the fleet that was hit takes each hit of a salvo, asked
// of the firing fleet's owner (never of the ancients). The hits are named
// by their indexes in the game model's hit list; the fleet by its index in
// the game model (0 the battle's defender, 1 its attacker). The request
// keeps a copy of the hit indexes it is given (none gives an empty list).
class AssignHitsRequest : public tavimore::logic::request::RequestRecord<AssignHitsRequest> {
    ORVIK_CLASS(AssignHitsRequest)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<AssignHitsRequest>& fields();

    explicit AssignHitsRequest(const orvik::collection::ArrayListPtr& hitIndexes = nullptr, int32_t fleetIndex = -1);
    ~AssignHitsRequest() override;

    const orvik::collection::ArrayListPtr& hitIndexes() const noexcept { return _hitIndexes; }
    int32_t fleetIndex() const noexcept { return _fleetIndex; }
    const orvik::collection::TypedMapPtr<int32_t, int32_t>& assignedHits() const noexcept { return _assignedHits; }
    void setAssignedHits(orvik::collection::TypedMapPtr<int32_t, int32_t> assignedHits) noexcept {
        _assignedHits = std::move(assignedHits);
    }

    // Hit hitIndex goes to the unit with that ID, replacing an earlier choice.
    void assignHitIndex(int32_t hitIndex, int32_t fleetUnitIndex);

private:
    orvik::collection::ArrayListPtr _hitIndexes = orvik::collection::ArrayList::create();
    int32_t _fleetIndex = 0;
    orvik::collection::TypedMapPtr<int32_t, int32_t> _assignedHits =
        orvik::collection::TypedMap<int32_t, int32_t>::create();
};

using AssignHitsRequestPtr = std::shared_ptr<AssignHitsRequest>;

}  // namespace tavimore::logic::request::combat
