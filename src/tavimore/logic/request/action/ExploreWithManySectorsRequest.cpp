#include "tavimore/logic/request/action/ExploreWithManySectorsRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"

namespace tavimore::logic::request::action {

ORVIK_DEFINE_CLASS(ExploreWithManySectorsRequest, "com.veltrane.logic.request.action::ExploreWithManySectorsRequest",
                   ExploreRequest)

const orvik::record::FieldTable<ExploreWithManySectorsRequest>& ExploreWithManySectorsRequest::fields() {
    static const orvik::record::FieldTable<ExploreWithManySectorsRequest> table =
        orvik::record::FieldTable<ExploreWithManySectorsRequest>()
            .inherit(ExploreRequest::fields())
            .ownedList("selectedSectorNumbers", &ExploreWithManySectorsRequest::_selectedSectorNumbers);
    return table;
}

ExploreWithManySectorsRequest::ExploreWithManySectorsRequest() = default;

ExploreWithManySectorsRequest::~ExploreWithManySectorsRequest() = default;

void ExploreWithManySectorsRequest::addSelectedSectorNumber(int32_t sectorNumber) {
    _selectedSectorNumbers->add(runtime::Value(sectorNumber));
}

bool ExploreWithManySectorsRequest::equals(const runtime::Value& other) const {
    auto request = other.as<ExploreWithManySectorsRequest>();
    return request && Request::equals(other) && fields().equals(*this, *request);
}

void ExploreWithManySectorsRequest::readObject(orvik::object::ObjectInputStream& input) {
    // The table holds the base class's keys first.
    Request::readObject(input);
    fields().read(*this, input);
}

void ExploreWithManySectorsRequest::writeObject(orvik::object::ObjectOutputStream& output) const {
    // The table holds the base class's keys first.
    Request::writeObject(output);
    fields().write(*this, output);
}

std::string ExploreWithManySectorsRequest::toString() const {
    return RecordSupport::text(*this, *this, fields().keys());
}

}  // namespace tavimore::logic::request::action
