#pragma once

#include <memory>

#include "orvik/collection/ArrayList.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/Object.h"

namespace tavimore::model::population {

// The income tables of a population track: per resource a list of 32-bit
// integers, the income at each position from the left. Never changed once
// built; species profiles, tracks and track clones share one pattern.
class PopulationPattern : public orvik::record::Record<PopulationPattern,
                                                       runtime::Object,
                                                       orvik::object::Serializable,
                                                       orvik::object::Equalable> {
    ORVIK_CLASS(PopulationPattern)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<PopulationPattern>& fields();

    // Copies the elements of each given list into a list of its own (an
    // absent list leaves that table empty).
    explicit PopulationPattern(const orvik::collection::ArrayListPtr& moneyPattern = nullptr,
                               const orvik::collection::ArrayListPtr& sciencePattern = nullptr,
                               const orvik::collection::ArrayListPtr& materialsPattern = nullptr);

    // The live lists.
    const orvik::collection::ArrayListPtr& moneyPattern() const noexcept { return _moneyPattern; }
    const orvik::collection::ArrayListPtr& sciencePattern() const noexcept { return _sciencePattern; }
    const orvik::collection::ArrayListPtr& materialsPattern() const noexcept { return _materialsPattern; }

private:
    orvik::collection::ArrayListPtr _moneyPattern;
    orvik::collection::ArrayListPtr _sciencePattern;
    orvik::collection::ArrayListPtr _materialsPattern;
};

using PopulationPatternPtr = std::shared_ptr<PopulationPattern>;

}  // namespace tavimore::model::population
