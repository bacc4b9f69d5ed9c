#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "orvik/record/Record.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackField.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackPattern.h"
#include "orvik/collection/TypedList.h"
#include "orvik/object/Cloneable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/Object.h"

namespace tavimore::model::research::technologytrack {

// A player's researched technologies, one row per category in the order
// they were added. A row's length is its index into the category's pattern
// list, whose field gives the discount on the next technology and the row's
// end-game points.
//
// Lookups by category answer -1 (indexes, sizes) or null (rows, fields) for
// anything that is not one of the three categories. Lookups that need the
// pattern fail with a type error on a track that has none.
class TechnologyTrack : public orvik::record::Record<TechnologyTrack,
                                                     runtime::Object,
                                                     orvik::object::Cloneable,
                                                     orvik::object::Serializable,
                                                     orvik::object::Equalable> {
    ORVIK_CLASS(TechnologyTrack)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: patterns equal in value and the rows equal element by element in order.
    static const orvik::record::FieldTable<TechnologyTrack>& fields();

    // With a pattern the rows reserve room for its lists' sizes; without one
    // (the stream reader's case) the rows are empty and there is no pattern.
    explicit TechnologyTrack(TechnologyTrackPatternPtr technologyTrackPattern = nullptr);

    // Appends to the row of the technology's category through
    // addTechnologyCore; a technology of no known category is ignored.
    void addTechnology(const technology::TechnologyPtr& technology);
    // Removes the first equal technology from its category's row, if any.
    void removeTechnology(const technology::TechnologyPtr& technology);
    // Searched Military, Grid, Nano.
    bool hasTechnologyWithName(std::string_view name) const;
    // A new list: the Nano row, then Grid, then Military, each in its order.
    orvik::collection::TypedListPtr<technology::Technology> allTechnologies() const;

    int32_t trackIndexForCategory(const technology::TechnologyCategoryPtr& category) const;
    // The live row.
    orvik::collection::TypedListPtr<technology::Technology> technologiesForCategory(
        const technology::TechnologyCategoryPtr& category) const;
    // The number of fields of the category's pattern list.
    int32_t trackSizeForCategory(const technology::TechnologyCategoryPtr& category) const;
    // The field at index of the category's pattern list; the list's range
    // error at or past its end.
    TechnologyTrackFieldPtr technologyFieldForCategory(const technology::TechnologyCategoryPtr& category,
                                                       int32_t index) const;
    TechnologyTrackFieldPtr militaryFieldForIndex(int32_t index) const;
    TechnologyTrackFieldPtr gridFieldForIndex(int32_t index) const;
    TechnologyTrackFieldPtr nanoFieldForIndex(int32_t index) const;

    int32_t militaryIndex() const { return _militaryTrack->size(); }
    int32_t gridIndex() const { return _gridTrack->size(); }
    int32_t nanoIndex() const { return _nanoTrack->size(); }
    int32_t militaryTrackSize() const;
    int32_t gridTrackSize() const;
    int32_t nanoTrackSize() const;
    const orvik::collection::TypedListPtr<technology::Technology>& militaryTrack() const noexcept {
        return _militaryTrack;
    }
    const orvik::collection::TypedListPtr<technology::Technology>& gridTrack() const noexcept { return _gridTrack; }
    const orvik::collection::TypedListPtr<technology::Technology>& nanoTrack() const noexcept { return _nanoTrack; }
    // The shared pattern, or null.
    const TechnologyTrackPatternPtr& technologyTrackPattern() const noexcept { return _technologyTrackPattern; }

    // The same pattern object, new rows holding the same technologies. Never
    // reads the context but records the copy there when one is given.
    runtime::ObjectPtr clone(orvik::object::CloningContext* context) const override;

protected:
    // Puts a technology into its row; patternList is the category's fields.
    virtual void addTechnologyCore(const technology::TechnologyPtr& technology,
                                   orvik::collection::TypedList<technology::Technology>& row,
                                   const orvik::collection::TypedListPtr<TechnologyTrackField>& patternList);

private:
    // The category's row, or null for anything that is not a category.
    const orvik::collection::TypedListPtr<technology::Technology>* rowFor(
        const technology::TechnologyCategoryPtr& category) const;
    // The category's pattern list (a type error without a pattern), or null
    // for anything that is not a category.
    const orvik::collection::TypedListPtr<TechnologyTrackField>* patternListFor(
        const technology::TechnologyCategoryPtr& category) const;
    const TechnologyTrackPattern& requirePattern() const;

    TechnologyTrackPatternPtr _technologyTrackPattern;
    orvik::collection::TypedListPtr<technology::Technology> _militaryTrack;
    orvik::collection::TypedListPtr<technology::Technology> _gridTrack;
    orvik::collection::TypedListPtr<technology::Technology> _nanoTrack;
};

using TechnologyTrackPtr = std::shared_ptr<TechnologyTrack>;

}  // namespace tavimore::model::research::technologytrack
