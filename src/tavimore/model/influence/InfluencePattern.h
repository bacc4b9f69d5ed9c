#pragma once

#include <memory>

#include "orvik/collection/ArrayList.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/Object.h"

namespace tavimore::model::influence {

// The upkeep table of an influence track: a list of 32-bit integers, the
// money paid per round (0 or negative) at each position. Never changed once
// built; species profiles, tracks and track clones share one pattern.
class InfluencePattern : public orvik::record::Record<InfluencePattern,
                                                      runtime::Object,
                                                      orvik::object::Serializable,
                                                      orvik::object::Equalable> {
    ORVIK_CLASS(InfluencePattern)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<InfluencePattern>& fields();

    // Copies the elements of the given list (none when it is absent).
    explicit InfluencePattern(const orvik::collection::ArrayListPtr& pattern = nullptr);

    // The live list.
    const orvik::collection::ArrayListPtr& pattern() const noexcept { return _pattern; }

private:
    orvik::collection::ArrayListPtr _pattern;
};

using InfluencePatternPtr = std::shared_ptr<InfluencePattern>;

}  // namespace tavimore::model::influence
