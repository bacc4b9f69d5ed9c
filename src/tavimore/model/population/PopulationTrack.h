#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/population/PopulationPattern.h"
#include "orvik/object/Cloneable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/Object.h"

namespace tavimore::model::population {

// A player's position on the three income tables: per resource the number
// of cubes taken off the track, relative to the species' start. The tables
// are the shared pattern's; the track holds only the positions.
//
// Income lookups at a position at or past the end of a table fail with the
// list's range error; lookups on a track without a pattern (disposed, or
// never read) fail with a type error.
class PopulationTrack : public orvik::record::Record<PopulationTrack,
                                                     runtime::Object,
                                                     orvik::object::Cloneable,
                                                     orvik::object::Serializable,
                                                     orvik::object::Equalable> {
    ORVIK_CLASS(PopulationTrack)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: patterns equal in value, then the positions.
    static const orvik::record::FieldTable<PopulationTrack>& fields();

    explicit PopulationTrack(PopulationPatternPtr populationPattern = nullptr)
        : _populationPattern(std::move(populationPattern)) {}

    // Drops the pattern.
    void dispose() { _populationPattern.reset(); }
    const PopulationPatternPtr& populationPattern() const noexcept { return _populationPattern; }

    int32_t moneyIncomeIndex() const noexcept { return _moneyIncomeIndex; }
    void setMoneyIncomeIndex(int32_t value) noexcept { _moneyIncomeIndex = value; }
    int32_t scienceIncomeIndex() const noexcept { return _scienceIncomeIndex; }
    void setScienceIncomeIndex(int32_t value) noexcept { _scienceIncomeIndex = value; }
    int32_t materialsIncomeIndex() const noexcept { return _materialsIncomeIndex; }
    void setMaterialsIncomeIndex(int32_t value) noexcept { _materialsIncomeIndex = value; }

    // The income at the current position.
    int32_t moneyIncome() const { return moneyIncomeForIndex(_moneyIncomeIndex); }
    int32_t scienceIncome() const { return scienceIncomeForIndex(_scienceIncomeIndex); }
    int32_t materialsIncome() const { return materialsIncomeForIndex(_materialsIncomeIndex); }
    // The table's size.
    int32_t moneyIncomeSize() const;
    int32_t scienceIncomeSize() const;
    int32_t materialsIncomeSize() const;
    // The income at any position: 0 below position 0.
    int32_t moneyIncomeForIndex(int32_t trackIndex) const;
    int32_t scienceIncomeForIndex(int32_t trackIndex) const;
    int32_t materialsIncomeForIndex(int32_t trackIndex) const;

    // By resource type. For a type that is none of the three,
    // incomeForIndexAndResourceType fails with "unhandled resourceType: "
    // and the type's text ("null" when absent); the others answer 0 or
    // change nothing.
    int32_t incomeForIndexAndResourceType(int32_t index, const std::shared_ptr<ResourceType>& resourceType) const;
    // Adds value (negative to lower) to the resource's position.
    void changeIncomeIndexForResourceType(const std::shared_ptr<ResourceType>& resourceType, int32_t value);
    void setIncomeIndex(const std::shared_ptr<ResourceType>& resourceType, int32_t value);
    int32_t incomeIndexForResourceType(const std::shared_ptr<ResourceType>& resourceType) const;
    int32_t incomeSizeForResourceType(const std::shared_ptr<ResourceType>& resourceType) const;
    int32_t incomeForResourceType(const std::shared_ptr<ResourceType>& resourceType) const;

    // Shares the pattern and copies the positions; never reads the context
    // but records the copy there when one is given.
    runtime::ObjectPtr clone(orvik::object::CloningContext* context) const override;

private:
    const PopulationPattern& requirePattern() const;
    // The position field of the resource, or null for none of the three.
    int32_t* indexFor(const std::shared_ptr<ResourceType>& resourceType);
    const int32_t* indexFor(const std::shared_ptr<ResourceType>& resourceType) const;

    PopulationPatternPtr _populationPattern;
    int32_t _moneyIncomeIndex = 0;
    int32_t _scienceIncomeIndex = 0;
    int32_t _materialsIncomeIndex = 0;
};

using PopulationTrackPtr = std::shared_ptr<PopulationTrack>;

}  // namespace tavimore::model::population
