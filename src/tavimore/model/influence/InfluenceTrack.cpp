/*
 * Reads the costs and sizes of an influence track from a pattern it shares with its clones. The
 * queries go through requirePattern, so a track without a pattern gives a type error instead of a
 * null access. A clone has its own two indexes, so moving one track leaves the other in place.
 */
#include "tavimore/model/influence/InfluenceTrack.h"

#include <algorithm>
#include <cstdlib>

#include "tavimore/model/ModelUtil.h"
#include "orvik/memory/MakeShared.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model::influence {

using runtime::Value;

ORVIK_DEFINE_CLASS(InfluenceTrack, "com.veltrane.model.influence::InfluenceTrack", runtime::Object,
                   .implements<orvik::object::Cloneable>()
                       .implements<orvik::object::Serializable>()
                       .implements<orvik::object::Equalable>())

const InfluencePattern& InfluenceTrack::requirePattern() const {
    if (!_influencePattern) throw runtime::error::TypeError("the influence track has no pattern");
    return *_influencePattern;
}

int32_t InfluenceTrack::influenceCostForIndex(int32_t index) const {
    // A negative index costs what index 0 does: with the standard pattern -2 gives 0, 4 gives -3,
    // and 13 is past the end.
    return ModelUtil::intAt(*requirePattern().pattern(), std::max(index, 0));
}

int32_t InfluenceTrack::influenceMaxIndex() const {
    // 13 entries give 12; an empty pattern gives -1.
    return ModelUtil::addInt(requirePattern().pattern()->size(), -1);
}

int32_t InfluenceTrack::influenceSize() const {
    // The start index adds its distance from 0 whatever its sign: 13 entries and a start of -3
    // give 16. Widening first keeps the absolute value of the lowest 32-bit integer representable.
    return ModelUtil::addInt(requirePattern().pattern()->size(), std::llabs(int64_t{_influenceStartIndex}));
}

runtime::ObjectPtr InfluenceTrack::clone(orvik::object::CloningContext* context) const {
    auto copy = orvik::memory::makeShared<InfluenceTrack>(_influencePattern);
    if (context) context->registerClone(Value(self()), Value(copy));
    copy->_influenceIndex = _influenceIndex;
    copy->_influenceStartIndex = _influenceStartIndex;
    return copy;
}

const orvik::record::FieldTable<InfluenceTrack>& InfluenceTrack::fields() {
    // The first key is populationPattern although it holds the influence pattern; it is part of
    // the stored form, so renaming it would break the reading of tracks already stored.
    static const orvik::record::FieldTable<InfluenceTrack> table =
        orvik::record::FieldTable<InfluenceTrack>()
        .object("populationPattern", &InfluenceTrack::_influencePattern)
        .intField("influenceIndex", &InfluenceTrack::_influenceIndex)
        .intField("influenceStartIndex", &InfluenceTrack::_influenceStartIndex);
    return table;
}

}  // namespace tavimore::model::influence
