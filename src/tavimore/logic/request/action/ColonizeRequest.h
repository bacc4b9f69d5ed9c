#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/TypedList.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/action/colonize/ColonizationInfo.h"

namespace orvik::record {
template <class R>
class FieldTable;
}
namespace tavimore::model {
class ResourceType;
}

namespace tavimore::logic::request::action {

// The Colonize action, asked with the colony ships the player has: one
// entry per population cube placed, applied in order, unless canceled.
class ColonizeRequest : public quandrel::arbiter::request::Request {
    ORVIK_CLASS(ColonizeRequest)
public:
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

    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
    std::string toString() const override;

protected:
    static const orvik::record::FieldTable<ColonizeRequest>& fields();

private:
    int32_t _colonyShipsCount = 0;
    bool _isCanceled = false;
    orvik::collection::TypedListPtr<colonize::ColonizationInfo> _colonizations =
        orvik::collection::TypedList<colonize::ColonizationInfo>::create();
};

using ColonizeRequestPtr = std::shared_ptr<ColonizeRequest>;

}  // namespace tavimore::logic::request::action
