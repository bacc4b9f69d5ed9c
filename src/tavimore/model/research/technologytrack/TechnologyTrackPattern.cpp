#include "tavimore/model/research/technologytrack/TechnologyTrackPattern.h"

#include "tavimore/model/ModelUtil.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::research::technologytrack {

using orvik::collection::ArrayListPtr;
using orvik::object::ObjectUtil;
using runtime::Value;

ORVIK_DEFINE_CLASS(TechnologyTrackPattern, "com.veltrane.model.research.technologytrack::TechnologyTrackPattern",
                   runtime::Object, .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

TechnologyTrackPattern::TechnologyTrackPattern(const ArrayListPtr& militaryPattern, const ArrayListPtr& gridPattern,
                                               const ArrayListPtr& nanoPattern)
    : _militaryPattern(ModelUtil::copyOf(militaryPattern.get())),
      _gridPattern(ModelUtil::copyOf(gridPattern.get())),
      _nanoPattern(ModelUtil::copyOf(nanoPattern.get())) {}

bool TechnologyTrackPattern::equals(const Value& other) const {
    auto pattern = other.as<TechnologyTrackPattern>();
    return pattern && ObjectUtil::equals(Value(_militaryPattern), Value(pattern->_militaryPattern)) &&
           ObjectUtil::equals(Value(_gridPattern), Value(pattern->_gridPattern)) &&
           ObjectUtil::equals(Value(_nanoPattern), Value(pattern->_nanoPattern));
}

void TechnologyTrackPattern::readObject(orvik::object::ObjectInputStream& input) {
    auto military = ModelUtil::readList(input, "militaryPattern");
    auto grid = ModelUtil::readList(input, "gridPattern");
    auto nano = ModelUtil::readList(input, "nanoPattern");
    _militaryPattern = std::move(military);
    _gridPattern = std::move(grid);
    _nanoPattern = std::move(nano);
}

void TechnologyTrackPattern::writeObject(orvik::object::ObjectOutputStream& output) const {
    output.writeObject(Value(_militaryPattern), "militaryPattern");
    output.writeObject(Value(_gridPattern), "gridPattern");
    output.writeObject(Value(_nanoPattern), "nanoPattern");
}

}  // namespace tavimore::model::research::technologytrack
