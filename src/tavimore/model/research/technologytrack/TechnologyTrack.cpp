/*
 * Keeps three rows of technologies beside a shared pattern and answers questions about both by
 * category. rowFor and patternListFor turn a category into a row or a pattern list, and the
 * lookups by category go through them, so unknown categories are dealt with in one place. A row's
 * size doubles as the position reached in its pattern list: with three technologies in the Grid
 * row, the field that counts is the one at index 3. Adding needs a pattern, while removing and
 * searching work without one.
 */
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"

#include "tavimore/model/ModelUtil.h"
#include "orvik/memory/MakeShared.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model::research::technologytrack {

using orvik::collection::TypedList;
using orvik::collection::TypedListPtr;
using Row = TypedListPtr<technology::Technology>;
using FieldList = TypedListPtr<TechnologyTrackField>;
using orvik::object::ObjectUtil;
using runtime::Value;
using technology::Technology;
using technology::TechnologyCategory;
using technology::TechnologyCategoryPtr;
using technology::TechnologyPtr;

ORVIK_DEFINE_CLASS(TechnologyTrack, "com.veltrane.model.research.technologytrack::TechnologyTrack", runtime::Object,
                   .implements<orvik::object::Cloneable>()
                       .implements<orvik::object::Serializable>()
                       .implements<orvik::object::Equalable>())

namespace {

// Only the room is taken from the pattern; the new row starts empty. Without a list it makes room
// for 10.
Row rowWithRoomFor(const FieldList& patternList) {
    return TypedList<Technology>::create(patternList ? patternList->size() : 10);
}

}  // namespace

TechnologyTrack::TechnologyTrack(TechnologyTrackPatternPtr technologyTrackPattern)
    : _technologyTrackPattern(std::move(technologyTrackPattern)) {
    // Reads the member, because the parameter has been moved from by now and is null.
    const TechnologyTrackPattern* p = _technologyTrackPattern.get();
    _militaryTrack = rowWithRoomFor(p ? p->militaryPattern() : nullptr);
    _gridTrack = rowWithRoomFor(p ? p->gridPattern() : nullptr);
    _nanoTrack = rowWithRoomFor(p ? p->nanoPattern() : nullptr);
}

// The one place that turns a missing pattern into an error, so callers can use the returned
// reference without a check.
const TechnologyTrackPattern& TechnologyTrack::requirePattern() const {
    if (!_technologyTrackPattern) throw runtime::error::TypeError("the technology track has no pattern");
    return *_technologyTrackPattern;
}

// Returns the address of the member pointer, which lets callers tell "no such category" (null)
// from a row that is merely empty. Categories are matched by object identity, so an equal copy of
// a category would find no row.
const Row* TechnologyTrack::rowFor(const TechnologyCategoryPtr& category) const {
    if (!category) return nullptr;
    if (category == TechnologyCategory::Military()) return &_militaryTrack;
    if (category == TechnologyCategory::Grid()) return &_gridTrack;
    if (category == TechnologyCategory::Nano()) return &_nanoTrack;
    return nullptr;
}

const FieldList* TechnologyTrack::patternListFor(const TechnologyCategoryPtr& category) const {
    // Asked before the pattern is touched, so an unknown category gives null even on a track
    // without a pattern.
    if (!rowFor(category)) return nullptr;
    const TechnologyTrackPattern& pattern = requirePattern();
    if (category == TechnologyCategory::Military()) return &pattern.militaryPattern();
    if (category == TechnologyCategory::Grid()) return &pattern.gridPattern();
    // Needs no test of its own: rowFor has already ruled out everything but the three categories,
    // and two of them are handled above.
    return &pattern.nanoPattern();
}

void TechnologyTrack::addTechnology(const TechnologyPtr& technology) {
    if (!technology) throw runtime::error::TypeError("a technology track holds technologies, not null");
    const Row* row = rowFor(technology->category());
    // Leaves before the pattern lookup, so an ignored technology raises no error on a track
    // without a pattern.
    if (!row) return;
    // The pattern list is fetched even though the base addTechnologyCore does not use it, since an
    // override may. As a result, adding a technology of a known category to a track without a
    // pattern throws before the row changes.
    addTechnologyCore(technology, **row, *patternListFor(technology->category()));
}

// The step a subclass can replace. The row arrives already chosen, and the base version appends
// without comparing the row's length with the pattern or looking for duplicates.
void TechnologyTrack::addTechnologyCore(const TechnologyPtr& technology, TypedList<Technology>& row,
                                        const FieldList&) {
    row.add(technology);
}

void TechnologyTrack::removeTechnology(const TechnologyPtr& technology) {
    if (!technology) throw runtime::error::TypeError("a technology track holds technologies, not null");
    const Row* row = rowFor(technology->category());
    // Later technologies in the row move down one place, and the row's index drops by one with
    // them.
    if (row) (*row)->remove(Value(technology));
}

bool TechnologyTrack::hasTechnologyWithName(std::string_view name) const {
    for (const TypedList<Technology>* row : {_militaryTrack.get(), _gridTrack.get(), _nanoTrack.get()}) {
        for (const auto& technology : *row) {
            // Null entries are passed over, so the name is read only from real technologies.
            if (technology && technology->name() == name) return true;
        }
    }
    return false;
}

// The result is separate from the rows, so adding to it or removing from it does not change the
// track.
Row TechnologyTrack::allTechnologies() const {
    auto all = TypedList<Technology>::create();
    all->addAll(*_nanoTrack);
    all->addAll(*_gridTrack);
    all->addAll(*_militaryTrack);
    return all;
}

// The index is the number of technologies held, which is also the position of the next one: an
// empty row gives 0, and -1 is left for an unknown category.
int32_t TechnologyTrack::trackIndexForCategory(const TechnologyCategoryPtr& category) const {
    const Row* row = rowFor(category);
    return row ? (*row)->size() : -1;
}

Row TechnologyTrack::technologiesForCategory(const TechnologyCategoryPtr& category) const {
    const Row* row = rowFor(category);
    // Hands out the row itself, so a caller that changes it changes the track and bypasses
    // addTechnologyCore.
    return row ? *row : nullptr;
}

// Measures the pattern, not the row: it stays the same however many technologies are added.
int32_t TechnologyTrack::trackSizeForCategory(const TechnologyCategoryPtr& category) const {
    const FieldList* list = patternListFor(category);
    return list ? (*list)->size() : -1;
}

TechnologyTrackFieldPtr TechnologyTrack::technologyFieldForCategory(const TechnologyCategoryPtr& category,
                                                                    int32_t index) const {
    // Runs before the index is looked at, so a track without a pattern throws for a known category
    // even when the index is negative.
    const FieldList* list = patternListFor(category);
    // Below 0 the list answers none, as a list's get does.
    return list && index >= 0 ? (*list)->at(index) : nullptr;
}

TechnologyTrackFieldPtr TechnologyTrack::militaryFieldForIndex(int32_t index) const {
    return technologyFieldForCategory(TechnologyCategory::Military(), index);
}
TechnologyTrackFieldPtr TechnologyTrack::gridFieldForIndex(int32_t index) const {
    return technologyFieldForCategory(TechnologyCategory::Grid(), index);
}
TechnologyTrackFieldPtr TechnologyTrack::nanoFieldForIndex(int32_t index) const {
    return technologyFieldForCategory(TechnologyCategory::Nano(), index);
}

int32_t TechnologyTrack::militaryTrackSize() const {
    return trackSizeForCategory(TechnologyCategory::Military());
}
int32_t TechnologyTrack::gridTrackSize() const {
    return trackSizeForCategory(TechnologyCategory::Grid());
}
int32_t TechnologyTrack::nanoTrackSize() const {
    return trackSizeForCategory(TechnologyCategory::Nano());
}

runtime::ObjectPtr TechnologyTrack::clone(orvik::object::CloningContext* context) const {
    auto copy = orvik::memory::makeShared<TechnologyTrack>(_technologyTrackPattern);
    // Recorded before the rows are filled, so the context already knows the copy while its
    // contents are still being added.
    if (context) context->registerClone(Value(self()), Value(copy));
    // Fills the rows directly, not through addTechnology, so order is kept and a track without a
    // pattern can be cloned too.
    copy->_militaryTrack->addAll(*_militaryTrack);
    copy->_gridTrack->addAll(*_gridTrack);
    copy->_nanoTrack->addAll(*_nanoTrack);
    return copy;
}

// The names are the stored keys and the order of the calls is the stored order, so renaming or
// moving an entry changes the format. The pattern is listed as an object, the rows as lists the
// track owns.
const orvik::record::FieldTable<TechnologyTrack>& TechnologyTrack::fields() {
    static const orvik::record::FieldTable<TechnologyTrack> table =
        orvik::record::FieldTable<TechnologyTrack>()
        .object("technologyTrackPattern", &TechnologyTrack::_technologyTrackPattern)
        .ownedList("militaryTrack", &TechnologyTrack::_militaryTrack)
        .ownedList("gridTrack", &TechnologyTrack::_gridTrack)
        .ownedList("nanoTrack", &TechnologyTrack::_nanoTrack);
    return table;
}

}  // namespace tavimore::model::research::technologytrack
