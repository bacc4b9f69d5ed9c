#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/ArrayList.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/RequestRecord.h"

namespace tavimore::logic::request::action {

// The Influence action's answer: the hexes whose disc is withdrawn
// (applied first) and the hexes that receive a disc, in order. Either list
// may be set to none, which the influence state reads as empty.
class InfluenceRequest : public tavimore::logic::request::RequestRecord<InfluenceRequest> {
    ORVIK_CLASS(InfluenceRequest)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<InfluenceRequest>& fields();

    InfluenceRequest();
    ~InfluenceRequest() override;

    const orvik::collection::ArrayListPtr& hexIndexesToRemove() const noexcept { return _hexIndexesToRemove; }
    void setHexIndexesToRemove(orvik::collection::ArrayListPtr hexIndexesToRemove) noexcept {
        _hexIndexesToRemove = std::move(hexIndexesToRemove);
    }
    const orvik::collection::ArrayListPtr& hexIndexesToAdd() const noexcept { return _hexIndexesToAdd; }
    void setHexIndexesToAdd(orvik::collection::ArrayListPtr hexIndexesToAdd) noexcept {
        _hexIndexesToAdd = std::move(hexIndexesToAdd);
    }

    void removeInfluenceFromHexIndex(int32_t hexIndex);
    void addInfluenceToHexIndex(int32_t hexIndex);

private:
    orvik::collection::ArrayListPtr _hexIndexesToRemove = orvik::collection::ArrayList::create();
    orvik::collection::ArrayListPtr _hexIndexesToAdd = orvik::collection::ArrayList::create();
};

using InfluenceRequestPtr = std::shared_ptr<InfluenceRequest>;

}  // namespace tavimore::logic::request::action
