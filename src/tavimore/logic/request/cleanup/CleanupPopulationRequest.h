#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/TypedList.h"
#include "orvik/collection/TypedMap.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/RequestRecord.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::request::cleanup {

// Where returned population cubes go: for each population track the
// number of cubes placed back on it. Asked with the number of population
// cubes and of orbital cubes to place; after a broken alliance with the
// ambassador cubes that return and the colours concerned (for the traitor
// every colour whose alliance broke, for each of those the traitor's
// colour). Keeps the colour list it is given (no copy).
class CleanupPopulationRequest : public tavimore::logic::request::RequestRecord<CleanupPopulationRequest> {
    ORVIK_CLASS(CleanupPopulationRequest)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<CleanupPopulationRequest>& fields();

    explicit CleanupPopulationRequest(
        int32_t populationCount = -1, int32_t orbitalCount = 0,
        orvik::collection::TypedListPtr<model::PlayerColor> ambassadorColors = nullptr);
    ~CleanupPopulationRequest() override;

    int32_t populationCount() const noexcept { return _populationCount; }
    int32_t orbitalCount() const noexcept { return _orbitalCount; }
    const orvik::collection::TypedMapPtr<std::shared_ptr<model::ResourceType>, int32_t>& populationTargets()
        const noexcept {
        return _populationTargets;
    }
    void setPopulationTargets(
        orvik::collection::TypedMapPtr<std::shared_ptr<model::ResourceType>, int32_t> populationTargets) noexcept {
        _populationTargets = std::move(populationTargets);
    }
    const orvik::collection::TypedListPtr<model::PlayerColor>& ambassadorColors() const noexcept {
        return _ambassadorColors;
    }

    // One more cube back to that track (both count the same).
    void addPopulationTarget(const std::shared_ptr<model::ResourceType>& resourceType);
    void addPopulationTargetFromOrbital(const std::shared_ptr<model::ResourceType>& resourceType);

private:
    int32_t _populationCount = 0;
    int32_t _orbitalCount = 0;
    orvik::collection::TypedMapPtr<std::shared_ptr<model::ResourceType>, int32_t> _populationTargets =
        orvik::collection::TypedMap<std::shared_ptr<model::ResourceType>, int32_t>::create();
    orvik::collection::TypedListPtr<model::PlayerColor> _ambassadorColors;
};

using CleanupPopulationRequestPtr = std::shared_ptr<CleanupPopulationRequest>;

}  // namespace tavimore::logic::request::cleanup
