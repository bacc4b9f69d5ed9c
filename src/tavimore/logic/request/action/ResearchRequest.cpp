/*
 * Holds the chosen technologies as a list of indexes, which is the one field this request adds to
 * the base request's.
 */
#include "tavimore/logic/request/action/ResearchRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"

namespace tavimore::logic::request::action {

ORVIK_DEFINE_CLASS(ResearchRequest, "com.veltrane.logic.request.action::ResearchRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<ResearchRequest>& ResearchRequest::fields() {
    // With a single key in the table, two answers differ by this list or by what Request itself
    // compares.
    static const orvik::record::FieldTable<ResearchRequest> table =
        orvik::record::FieldTable<ResearchRequest>().optionalList("technologiesIdx",
                                                                  &ResearchRequest::_technologiesIdx);
    return table;
}

ResearchRequest::ResearchRequest() = default;

ResearchRequest::~ResearchRequest() = default;

void ResearchRequest::addResearchTechnology(int32_t technologyIdx) {
    // Goes through present() because the list is declared optional. The index is neither
    // range-checked nor compared with earlier ones, so adding 3 twice asks for it twice.
    RecordSupport::present(_technologiesIdx).add(runtime::Value(technologyIdx));
}

}  // namespace tavimore::logic::request::action
