#include "tavimore/logic/request/action/ResearchRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"

namespace tavimore::logic::request::action {

ORVIK_DEFINE_CLASS(ResearchRequest, "com.veltrane.logic.request.action::ResearchRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<ResearchRequest>& ResearchRequest::fields() {
    static const orvik::record::FieldTable<ResearchRequest> table =
        orvik::record::FieldTable<ResearchRequest>().optionalList("technologiesIdx",
                                                                  &ResearchRequest::_technologiesIdx);
    return table;
}

ResearchRequest::ResearchRequest() = default;

ResearchRequest::~ResearchRequest() = default;

void ResearchRequest::addResearchTechnology(int32_t technologyIdx) {
    RecordSupport::present(_technologiesIdx).add(runtime::Value(technologyIdx));
}

bool ResearchRequest::equals(const runtime::Value& other) const {
    auto request = other.as<ResearchRequest>();
    return request && Request::equals(other) && fields().equals(*this, *request);
}

void ResearchRequest::readObject(orvik::object::ObjectInputStream& input) {
    Request::readObject(input);
    fields().read(*this, input);
}

void ResearchRequest::writeObject(orvik::object::ObjectOutputStream& output) const {
    Request::writeObject(output);
    fields().write(*this, output);
}

std::string ResearchRequest::toString() const { return RecordSupport::text(*this, *this, fields().keys()); }

}  // namespace tavimore::logic::request::action
