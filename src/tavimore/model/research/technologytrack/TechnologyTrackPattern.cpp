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

bool TechnologyTrackPattern::equals(const runtime::Value& other) const {
    auto o = other.as<TechnologyTrackPattern>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<TechnologyTrackPattern>& TechnologyTrackPattern::fields() {
    static const orvik::record::FieldTable<TechnologyTrackPattern> table =
        orvik::record::FieldTable<TechnologyTrackPattern>()
        .ownedList("militaryPattern", &TechnologyTrackPattern::_militaryPattern)
        .ownedList("gridPattern", &TechnologyTrackPattern::_gridPattern)
        .ownedList("nanoPattern", &TechnologyTrackPattern::_nanoPattern);
    return table;
}

void TechnologyTrackPattern::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void TechnologyTrackPattern::writeObject(orvik::object::ObjectOutputStream& output) const {
    fields().write(*this, output);
}

}  // namespace tavimore::model::research::technologytrack
