#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "tavimore/model/influence/InfluencePattern.h"
#include "orvik/object/Cloneable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/Object.h"

namespace tavimore::model::influence {

// A player's position on the influence disc track and the track's lowest
// position (below 0 once technologies gave extra discs). The cost table is
// the shared pattern's.
//
// The stored form keeps the cost table under "populationPattern", the key
// the population track uses for its tables; stored documents rely on it.
//
// Cost lookups at or past the end of the table fail with the list's range
// error; lookups on a track without a pattern fail with a type error.
class InfluenceTrack : public orvik::record::Record<InfluenceTrack,
                                                    runtime::Object,
                                                    orvik::object::Cloneable,
                                                    orvik::object::Serializable,
                                                    orvik::object::Equalable> {
    ORVIK_CLASS(InfluenceTrack)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: patterns equal in value, then the positions.
    static const orvik::record::FieldTable<InfluenceTrack>& fields();

    explicit InfluenceTrack(InfluencePatternPtr influencePattern = nullptr)
        : _influencePattern(std::move(influencePattern)) {}

    // Drops the pattern.
    void dispose() { _influencePattern.reset(); }
    const InfluencePatternPtr& influencePattern() const noexcept { return _influencePattern; }

    int32_t influenceIndex() const noexcept { return _influenceIndex; }
    void setInfluenceIndex(int32_t value) noexcept { _influenceIndex = value; }
    int32_t influenceStartIndex() const noexcept { return _influenceStartIndex; }
    void setInfluenceStartIndex(int32_t value) noexcept { _influenceStartIndex = value; }

    // The cost at the current position.
    int32_t influenceCost() const { return influenceCostForIndex(_influenceIndex); }
    // The cost at any position; every negative position costs what position 0 costs.
    int32_t influenceCostForIndex(int32_t index) const;
    // Table size - 1.
    int32_t influenceMaxIndex() const;
    // Table size + |influenceStartIndex|: the positions shown, extra discs included.
    int32_t influenceSize() const;

    // Shares the pattern and copies the positions; never reads the context
    // but records the copy there when one is given.
    runtime::ObjectPtr clone(orvik::object::CloningContext* context) const override;

private:
    const InfluencePattern& requirePattern() const;

    InfluencePatternPtr _influencePattern;
    int32_t _influenceIndex = 0;
    int32_t _influenceStartIndex = 0;
};

using InfluenceTrackPtr = std::shared_ptr<InfluenceTrack>;

}  // namespace tavimore::model::influence
