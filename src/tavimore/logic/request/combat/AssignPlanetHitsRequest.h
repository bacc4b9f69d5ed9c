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

// Which planet of the battle hex's sector takes each hit of an attack on
// population, asked of the attacker. Keeps a copy of the hit indexes, as
// AssignHitsRequest does.
class AssignPlanetHitsRequest : public tavimore::logic::request::RequestRecord<AssignPlanetHitsRequest> {
    ORVIK_CLASS(AssignPlanetHitsRequest)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<AssignPlanetHitsRequest>& fields();

    explicit AssignPlanetHitsRequest(const orvik::collection::ArrayListPtr& hitIndexes = nullptr,
                                     int32_t hexIndex = -1);
    ~AssignPlanetHitsRequest() override;

    const orvik::collection::ArrayListPtr& hitIndexes() const noexcept { return _hitIndexes; }
    int32_t hexIndex() const noexcept { return _hexIndex; }
    const orvik::collection::TypedMapPtr<int32_t, int32_t>& assignedHits() const noexcept { return _assignedHits; }
    void setAssignedHits(orvik::collection::TypedMapPtr<int32_t, int32_t> assignedHits) noexcept {
        _assignedHits = std::move(assignedHits);
    }

    // Hit hitIndex goes to the planet at planetIndex, replacing an earlier choice.
    void assignHitIndex(int32_t hitIndex, int32_t planetIndex);

private:
    orvik::collection::ArrayListPtr _hitIndexes = orvik::collection::ArrayList::create();
    int32_t _hexIndex = 0;
    orvik::collection::TypedMapPtr<int32_t, int32_t> _assignedHits =
        orvik::collection::TypedMap<int32_t, int32_t>::create();
};

using AssignPlanetHitsRequestPtr = std::shared_ptr<AssignPlanetHitsRequest>;

}  // namespace tavimore::logic::request::combat
