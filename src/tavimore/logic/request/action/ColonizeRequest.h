#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/TypedList.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/RequestRecord.h"
#include "tavimore/logic/request/action/colonize/ColonizationInfo.h"

namespace tavimore::model {
class ResourceType;
}

namespace tavimore::logic::request::action {

// The Colonize action, asked with the colony ships the player has: one
// entry per population cube placed, applied in order, unless canceled.
class ColonizeRequest : public tavimore::logic::request::RequestRecord<ColonizeRequest> {
    ORVIK_CLASS(ColonizeRequest)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<ColonizeRequest>& fields();

    explicit ColonizeRequest(int32_t colonyShipsCount = -1);
    ~ColonizeRequest() override;

    int32_t colonyShipsCount() const noexcept { return _colonyShipsCount; }
    bool isCanceled() const noexcept { return _isCanceled; }
    void setIsCanceled(bool isCanceled) noexcept { _isCanceled = isCanceled; }
    const orvik::collection::TypedListPtr<colonize::ColonizationInfo>& colonizations() const noexcept {
        return _colonizations;
    }
    void setColonizations(orvik::collection::TypedListPtr<colonize::ColonizationInfo> colonizations) noexcept {
        _colonizations = std::move(colonizations);
    }

    // Appends the placement of a cube of resourceType on that population place.
    void colonize(int32_t hexIndex, int32_t planetIndex, int32_t populationPlaceIndex,
                  std::shared_ptr<model::ResourceType> resourceType);

private:
    int32_t _colonyShipsCount = 0;
    bool _isCanceled = false;
    orvik::collection::TypedListPtr<colonize::ColonizationInfo> _colonizations =
        orvik::collection::TypedList<colonize::ColonizationInfo>::create();
};

using ColonizeRequestPtr = std::shared_ptr<ColonizeRequest>;

}  // namespace tavimore::logic::request::action
