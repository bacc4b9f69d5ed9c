#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "tavimore/logic/request/RequestRecord.h"

namespace tavimore::model {
class ResourceType;
}

namespace tavimore::logic::request::action::colonize {

// One population cube placed by a colonization: the track it comes from
// and the population place it goes to (hex, planet within the sector,
// place within the planet).
class ColonizationInfo : public tavimore::logic::request::EntryRecord<ColonizationInfo,
                                                                      orvik::object::Equalable,
                                                                      orvik::object::Serializable> {
    ORVIK_CLASS(ColonizationInfo)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<ColonizationInfo>& fields();

    explicit ColonizationInfo(std::shared_ptr<model::ResourceType> resourceType = nullptr, int32_t hexIndex = -1,
                              int32_t planetIndex = -1, int32_t populationPlaceIndex = -1);
    ~ColonizationInfo() override;

    const std::shared_ptr<model::ResourceType>& resourceType() const noexcept { return _resourceType; }
    void setResourceType(std::shared_ptr<model::ResourceType> resourceType) noexcept {
        _resourceType = std::move(resourceType);
    }
    int32_t hexIndex() const noexcept { return _hexIndex; }
    void setHexIndex(int32_t hexIndex) noexcept { _hexIndex = hexIndex; }
    int32_t planetIndex() const noexcept { return _planetIndex; }
    void setPlanetIndex(int32_t planetIndex) noexcept { _planetIndex = planetIndex; }
    int32_t populationPlaceIndex() const noexcept { return _populationPlaceIndex; }
    void setPopulationPlaceIndex(int32_t populationPlaceIndex) noexcept {
        _populationPlaceIndex = populationPlaceIndex;
    }

private:
    std::shared_ptr<model::ResourceType> _resourceType;
    int32_t _hexIndex = 0;
    int32_t _planetIndex = 0;
    int32_t _populationPlaceIndex = 0;
};

using ColonizationInfoPtr = std::shared_ptr<ColonizationInfo>;

}  // namespace tavimore::logic::request::action::colonize
