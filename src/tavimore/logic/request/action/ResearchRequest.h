#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/ArrayList.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::logic::request::action {

// The Research action's answer: the indexes, into the game model's
// `technologies`, of the technologies researched, in order.
class ResearchRequest : public quandrel::arbiter::request::Request {
    ORVIK_CLASS(ResearchRequest)
public:
    ResearchRequest();
    ~ResearchRequest() override;

    const orvik::collection::ArrayListPtr& technologiesIdx() const noexcept { return _technologiesIdx; }
    void setTechnologiesIdx(orvik::collection::ArrayListPtr technologiesIdx) noexcept {
        _technologiesIdx = std::move(technologiesIdx);
    }

    void addResearchTechnology(int32_t technologyIdx);

    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
    std::string toString() const override;

protected:
    static const orvik::record::FieldTable<ResearchRequest>& fields();

private:
    orvik::collection::ArrayListPtr _technologiesIdx = orvik::collection::ArrayList::create();
};

using ResearchRequestPtr = std::shared_ptr<ResearchRequest>;

}  // namespace tavimore::logic::request::action
