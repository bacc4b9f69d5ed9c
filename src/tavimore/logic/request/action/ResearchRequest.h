#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/ArrayList.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/RequestRecord.h"

namespace tavimore::logic::request::action {

// The Research action's answer: the indexes, into the game model's
// `technologies`, of the technologies researched, in order.
class ResearchRequest : public tavimore::logic::request::RequestRecord<ResearchRequest> {
    ORVIK_CLASS(ResearchRequest)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<ResearchRequest>& fields();

    ResearchRequest();
    ~ResearchRequest() override;

    const orvik::collection::ArrayListPtr& technologiesIdx() const noexcept { return _technologiesIdx; }
    void setTechnologiesIdx(orvik::collection::ArrayListPtr technologiesIdx) noexcept {
        _technologiesIdx = std::move(technologiesIdx);
    }

    void addResearchTechnology(int32_t technologyIdx);

private:
    orvik::collection::ArrayListPtr _technologiesIdx = orvik::collection::ArrayList::create();
};

using ResearchRequestPtr = std::shared_ptr<ResearchRequest>;

}  // namespace tavimore::logic::request::action
