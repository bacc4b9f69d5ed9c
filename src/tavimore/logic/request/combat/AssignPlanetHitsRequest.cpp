#include "tavimore/logic/request/combat/AssignPlanetHitsRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"

namespace tavimore::logic::request::combat {

ORVIK_DEFINE_CLASS(AssignPlanetHitsRequest, "com.veltrane.logic.request.combat::AssignPlanetHitsRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<AssignPlanetHitsRequest>& AssignPlanetHitsRequest::fields() {
    static const orvik::record::FieldTable<AssignPlanetHitsRequest> table =
        orvik::record::FieldTable<AssignPlanetHitsRequest>()
            .ownedList("hitIndexes", &AssignPlanetHitsRequest::_hitIndexes)
            .intField("hexIndex", &AssignPlanetHitsRequest::_hexIndex)
            .optionalMap("assignedHits", &AssignPlanetHitsRequest::_assignedHits);
    return table;
}

AssignPlanetHitsRequest::AssignPlanetHitsRequest(const orvik::collection::ArrayListPtr& hitIndexes, int32_t hexIndex)
    : _hexIndex(hexIndex) {
    if (hitIndexes) _hitIndexes->addAll(*hitIndexes);
}

AssignPlanetHitsRequest::~AssignPlanetHitsRequest() = default;

void AssignPlanetHitsRequest::assignHitIndex(int32_t hitIndex, int32_t planetIndex) {
    RecordSupport::present(_assignedHits).set(hitIndex, planetIndex);
}

bool AssignPlanetHitsRequest::equals(const runtime::Value& other) const {
    auto request = other.as<AssignPlanetHitsRequest>();
    return request && Request::equals(other) && fields().equals(*this, *request);
}

void AssignPlanetHitsRequest::readObject(orvik::object::ObjectInputStream& input) {
    Request::readObject(input);
    fields().read(*this, input);
}

void AssignPlanetHitsRequest::writeObject(orvik::object::ObjectOutputStream& output) const {
    Request::writeObject(output);
    fields().write(*this, output);
}

std::string AssignPlanetHitsRequest::toString() const { return RecordSupport::text(*this, *this, fields().keys()); }

}  // namespace tavimore::logic::request::combat
