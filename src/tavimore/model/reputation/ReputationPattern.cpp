/*
 * Implements the slot layout as a single list of masks that the pattern owns. The constructor
 * copies the given list, so the caller may go on changing its own without altering a layout
 * already shared by tracks.
 */
#include "tavimore/model/reputation/ReputationPattern.h"

#include "tavimore/model/ModelUtil.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::reputation {

using runtime::Value;

ORVIK_DEFINE_CLASS(ReputationPattern, "com.veltrane.model.reputation::ReputationPattern", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

ReputationPattern::ReputationPattern(const orvik::collection::ArrayListPtr& pattern)
    : _pattern(ModelUtil::copyOf(pattern.get())) {}

// Built once on the first call. The list is the pattern's only stored field, so two patterns
// differ only by their masks.
const orvik::record::FieldTable<ReputationPattern>& ReputationPattern::fields() {
    static const orvik::record::FieldTable<ReputationPattern> table =
        orvik::record::FieldTable<ReputationPattern>()
        .ownedList("pattern", &ReputationPattern::_pattern);
    return table;
}

}  // namespace tavimore::model::reputation
