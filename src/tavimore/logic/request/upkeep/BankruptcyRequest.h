#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedMap.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/RequestRecord.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::request::upkeep {

// The sectors that a player who cannot pay upkeep gives up (disc
// withdrawn, population places emptied), and for each population track the
// number of cubes from those sectors that go back to it.
class BankruptcyRequest : public tavimore::logic::request::RequestRecord<BankruptcyRequest> {
    ORVIK_CLASS(BankruptcyRequest)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<BankruptcyRequest>& fields();

    BankruptcyRequest();
    ~BankruptcyRequest() override;

    const orvik::collection::ArrayListPtr& hexIndexesToRemove() const noexcept { return _hexIndexesToRemove; }
    void setHexIndexesToRemove(orvik::collection::ArrayListPtr hexIndexesToRemove) noexcept {
        _hexIndexesToRemove = std::move(hexIndexesToRemove);
    }
    const orvik::collection::TypedMapPtr<std::shared_ptr<model::ResourceType>, int32_t>& populationTargets()
        const noexcept {
        return _populationTargets;
    }
    void setPopulationTargets(
        orvik::collection::TypedMapPtr<std::shared_ptr<model::ResourceType>, int32_t> populationTargets) noexcept {
        _populationTargets = std::move(populationTargets);
    }

    void removeInfluenceFromHexIndex(int32_t hexIndex);
    // One more cube back to that track.
    void addPopulationTargetForResourceType(const std::shared_ptr<model::ResourceType>& resourceType);

private:
    orvik::collection::ArrayListPtr _hexIndexesToRemove = orvik::collection::ArrayList::create();
    orvik::collection::TypedMapPtr<std::shared_ptr<model::ResourceType>, int32_t> _populationTargets =
        orvik::collection::TypedMap<std::shared_ptr<model::ResourceType>, int32_t>::create();
};

using BankruptcyRequestPtr = std::shared_ptr<BankruptcyRequest>;

}  // namespace tavimore::logic::request::upkeep
