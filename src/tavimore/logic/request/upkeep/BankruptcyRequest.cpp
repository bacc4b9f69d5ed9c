#include "tavimore/logic/request/upkeep/BankruptcyRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::request::upkeep {

ORVIK_DEFINE_CLASS(BankruptcyRequest, "com.veltrane.logic.request.upkeep::BankruptcyRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<BankruptcyRequest>& BankruptcyRequest::fields() {
    static const orvik::record::FieldTable<BankruptcyRequest> table =
        orvik::record::FieldTable<BankruptcyRequest>()
            .optionalList("hexIndexesToRemove", &BankruptcyRequest::_hexIndexesToRemove)
            .optionalMap("populationTargets", &BankruptcyRequest::_populationTargets);
    return table;
}

BankruptcyRequest::BankruptcyRequest() = default;

BankruptcyRequest::~BankruptcyRequest() = default;

void BankruptcyRequest::removeInfluenceFromHexIndex(int32_t hexIndex) {
    RecordSupport::present(_hexIndexesToRemove).add(runtime::Value(hexIndex));
}

void BankruptcyRequest::addPopulationTargetForResourceType(const std::shared_ptr<model::ResourceType>& resourceType) {
    RecordSupport::countOneMore(RecordSupport::present(_populationTargets), resourceType);
}

bool BankruptcyRequest::equals(const runtime::Value& other) const {
    auto request = other.as<BankruptcyRequest>();
    return request && Request::equals(other) && fields().equals(*this, *request);
}

void BankruptcyRequest::readObject(orvik::object::ObjectInputStream& input) {
    Request::readObject(input);
    fields().read(*this, input);
}

void BankruptcyRequest::writeObject(orvik::object::ObjectOutputStream& output) const {
    Request::writeObject(output);
    fields().write(*this, output);
}

std::string BankruptcyRequest::toString() const { return RecordSupport::text(*this, *this, fields().keys()); }

}  // namespace tavimore::logic::request::upkeep
