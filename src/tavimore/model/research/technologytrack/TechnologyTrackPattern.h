#pragma once

#include <memory>

#include "orvik/collection/TypedList.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/Object.h"

namespace tavimore::model::research::technologytrack {

class TechnologyTrackField;

// The fields of the three technology rows: per category a list of
// TechnologyTrackField indexed by the number of technologies owned. Never
// changed once built; species profiles and tracks share it.
class TechnologyTrackPattern : public orvik::record::Record<TechnologyTrackPattern,
                                                            runtime::Object,
                                                            orvik::object::Serializable,
                                                            orvik::object::Equalable> {
    ORVIK_CLASS(TechnologyTrackPattern)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<TechnologyTrackPattern>& fields();

    // Copies the elements of each given list (an absent one leaves its row
    // empty); the field objects are shared, the lists are the pattern's own.
    explicit TechnologyTrackPattern(const orvik::collection::TypedListPtr<TechnologyTrackField>& militaryPattern = nullptr,
                                    const orvik::collection::TypedListPtr<TechnologyTrackField>& gridPattern = nullptr,
                                    const orvik::collection::TypedListPtr<TechnologyTrackField>& nanoPattern = nullptr);

    // The live lists.
    const orvik::collection::TypedListPtr<TechnologyTrackField>& militaryPattern() const noexcept { return _militaryPattern; }
    const orvik::collection::TypedListPtr<TechnologyTrackField>& gridPattern() const noexcept { return _gridPattern; }
    const orvik::collection::TypedListPtr<TechnologyTrackField>& nanoPattern() const noexcept { return _nanoPattern; }

private:
    orvik::collection::TypedListPtr<TechnologyTrackField> _militaryPattern;
    orvik::collection::TypedListPtr<TechnologyTrackField> _gridPattern;
    orvik::collection::TypedListPtr<TechnologyTrackField> _nanoPattern;
};

using TechnologyTrackPatternPtr = std::shared_ptr<TechnologyTrackPattern>;

}  // namespace tavimore::model::research::technologytrack
