/*
 * Turns positions on the track into income by looking them up in the shared pattern. The calls by
 * resource type pick a position field or a table and then hand over to the calls for one resource,
 * which reach the tables through one check that a pattern is present. Positions are plain integers
 * and are not clamped here, so a bad one shows up only when income is looked up. Changing a
 * position never touches the pattern, which is why clones can share it.
 */
#include "tavimore/model/population/PopulationTrack.h"

#include "tavimore/model/ModelUtil.h"
#include "orvik/memory/MakeShared.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model::population {

using orvik::collection::ArrayList;
using runtime::Value;

ORVIK_DEFINE_CLASS(PopulationTrack, "com.veltrane.model.population::PopulationTrack", runtime::Object,
                   .implements<orvik::object::Cloneable>()
                       .implements<orvik::object::Serializable>()
                       .implements<orvik::object::Equalable>())

namespace {

// Only the lower end is handled here: with the table 2, 3, 4, 6, index -1 gives 0 and index 3
// gives 6, while index 4 is passed on and fails in the lookup.
int32_t incomeAt(const ArrayList& table, int32_t trackIndex) {
    return trackIndex < 0 ? 0 : ModelUtil::intAt(table, trackIndex);
}

}  // namespace

// Every size and income lookup goes through here, so a track without a pattern fails with a clear
// error instead of dereferencing null. The reference is valid only while the pattern is held, so
// don't keep it across dispose().
const PopulationPattern& PopulationTrack::requirePattern() const {
    if (!_populationPattern) throw runtime::error::TypeError("the population track has no pattern");
    return *_populationPattern;
}

int32_t PopulationTrack::moneyIncomeSize() const {
    return requirePattern().moneyPattern()->size();
}
int32_t PopulationTrack::scienceIncomeSize() const {
    return requirePattern().sciencePattern()->size();
}
int32_t PopulationTrack::materialsIncomeSize() const {
    return requirePattern().materialsPattern()->size();
}

int32_t PopulationTrack::moneyIncomeForIndex(int32_t trackIndex) const {
    return incomeAt(*requirePattern().moneyPattern(), trackIndex);
}
int32_t PopulationTrack::scienceIncomeForIndex(int32_t trackIndex) const {
    return incomeAt(*requirePattern().sciencePattern(), trackIndex);
}
int32_t PopulationTrack::materialsIncomeForIndex(int32_t trackIndex) const {
    return incomeAt(*requirePattern().materialsPattern(), trackIndex);
}

// Types are matched by pointer identity against the shared constants, not by value. The result
// points into this track, so writing through it moves the position.
int32_t* PopulationTrack::indexFor(const std::shared_ptr<ResourceType>& resourceType) {
    if (!resourceType) return nullptr;
    if (resourceType == ResourceType::Materials()) return &_materialsIncomeIndex;
    if (resourceType == ResourceType::Money()) return &_moneyIncomeIndex;
    if (resourceType == ResourceType::Science()) return &_scienceIncomeIndex;
    return nullptr;
}

// Read-only twin of the overload above; a resource added to one must be added to the other.
const int32_t* PopulationTrack::indexFor(const std::shared_ptr<ResourceType>& resourceType) const {
    if (!resourceType) return nullptr;
    if (resourceType == ResourceType::Materials()) return &_materialsIncomeIndex;
    if (resourceType == ResourceType::Money()) return &_moneyIncomeIndex;
    if (resourceType == ResourceType::Science()) return &_scienceIncomeIndex;
    return nullptr;
}

// Takes the position from the caller and ignores the stored ones, so income can be asked for a
// place the track has not reached.
int32_t PopulationTrack::incomeForIndexAndResourceType(int32_t index,
                                                       const std::shared_ptr<ResourceType>& resourceType) const {
    if (resourceType == ResourceType::Materials()) return materialsIncomeForIndex(index);
    if (resourceType == ResourceType::Money()) return moneyIncomeForIndex(index);
    if (resourceType == ResourceType::Science()) return scienceIncomeForIndex(index);
    throw runtime::error::Error("unhandled resourceType: " +
                                (resourceType ? resourceType->toString() : std::string("null")));
}

// The sum is stored without a check against the table: position 2 changed by -3 becomes -1, which
// then yields income 0.
void PopulationTrack::changeIncomeIndexForResourceType(const std::shared_ptr<ResourceType>& resourceType,
                                                       int32_t value) {
    if (int32_t* index = indexFor(resourceType)) *index = ModelUtil::addInt(*index, value);
}

void PopulationTrack::setIncomeIndex(const std::shared_ptr<ResourceType>& resourceType, int32_t value) {
    if (int32_t* index = indexFor(resourceType)) *index = value;
}

int32_t PopulationTrack::incomeIndexForResourceType(const std::shared_ptr<ResourceType>& resourceType) const {
    const int32_t* index = indexFor(resourceType);
    return index ? *index : 0;
}

int32_t PopulationTrack::incomeSizeForResourceType(const std::shared_ptr<ResourceType>& resourceType) const {
    if (resourceType == ResourceType::Materials()) return materialsIncomeSize();
    if (resourceType == ResourceType::Money()) return moneyIncomeSize();
    if (resourceType == ResourceType::Science()) return scienceIncomeSize();
    return 0;
}

// The null test comes first, so an unknown type answers 0 and never reaches the throw in the
// lookup. A known type still fails when the pattern is absent or the position is past the end.
int32_t PopulationTrack::incomeForResourceType(const std::shared_ptr<ResourceType>& resourceType) const {
    const int32_t* index = indexFor(resourceType);
    return index ? incomeForIndexAndResourceType(*index, resourceType) : 0;
}

// Works on a disposed track too, since the pattern pointer is passed on without being checked; the
// copy then has none either.
runtime::ObjectPtr PopulationTrack::clone(orvik::object::CloningContext* context) const {
    auto copy = orvik::memory::makeShared<PopulationTrack>(_populationPattern);
    // Pairs this track with its copy in the context; without a context the cloning goes on
    // unrecorded.
    if (context) context->registerClone(Value(self()), Value(copy));
    copy->_moneyIncomeIndex = _moneyIncomeIndex;
    copy->_scienceIncomeIndex = _scienceIncomeIndex;
    copy->_materialsIncomeIndex = _materialsIncomeIndex;
    return copy;
}

// Holds the pattern as an object and the three positions as integers; a position left out here
// would be missing from whatever the record base does with the table.
const orvik::record::FieldTable<PopulationTrack>& PopulationTrack::fields() {
    static const orvik::record::FieldTable<PopulationTrack> table =
        orvik::record::FieldTable<PopulationTrack>()
        .object("populationPattern", &PopulationTrack::_populationPattern)
        .intField("moneyIncomeIndex", &PopulationTrack::_moneyIncomeIndex)
        .intField("scienceIncomeIndex", &PopulationTrack::_scienceIncomeIndex)
        .intField("materialsIncomeIndex", &PopulationTrack::_materialsIncomeIndex);
    return table;
}

}  // namespace tavimore::model::population
