/*
 * Holds three lists of fields, one per category, and describes them for storing and comparing. The
 * constructor copies each list it is given, so a later change to the caller's list does not reach
 * the pattern, and one list may be passed for several categories without those rows sharing it.
 */
#include "tavimore/model/research/technologytrack/TechnologyTrackPattern.h"

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackField.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::research::technologytrack {

using FieldList = orvik::collection::TypedListPtr<TechnologyTrackField>;
using orvik::object::ObjectUtil;
using runtime::Value;

ORVIK_DEFINE_CLASS(TechnologyTrackPattern, "com.veltrane.model.research.technologytrack::TechnologyTrackPattern",
                   runtime::Object, .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

TechnologyTrackPattern::TechnologyTrackPattern(const FieldList& militaryPattern, const FieldList& gridPattern,
                                               const FieldList& nanoPattern)
    : _militaryPattern(ModelUtil::typedCopyOf<TechnologyTrackField>(militaryPattern.get())),
      _gridPattern(ModelUtil::typedCopyOf<TechnologyTrackField>(gridPattern.get())),
      _nanoPattern(ModelUtil::typedCopyOf<TechnologyTrackField>(nanoPattern.get())) {}

// The three keys and their order belong to the stored form. Each entry is marked as an owned list,
// matching the constructor, which gives the pattern lists of its own.
const orvik::record::FieldTable<TechnologyTrackPattern>& TechnologyTrackPattern::fields() {
    static const orvik::record::FieldTable<TechnologyTrackPattern> table =
        orvik::record::FieldTable<TechnologyTrackPattern>()
        .ownedList("militaryPattern", &TechnologyTrackPattern::_militaryPattern)
        .ownedList("gridPattern", &TechnologyTrackPattern::_gridPattern)
        .ownedList("nanoPattern", &TechnologyTrackPattern::_nanoPattern);
    return table;
}

}  // namespace tavimore::model::research::technologytrack
