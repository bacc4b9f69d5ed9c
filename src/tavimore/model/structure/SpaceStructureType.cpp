#include "tavimore/model/structure/SpaceStructureType.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::structure {

namespace {
const orvik::enum_::EnumTable<SpaceStructureType>& table() {
    static const orvik::enum_::EnumTable<SpaceStructureType> t{
        {"Monolith", std::make_shared<SpaceStructureType>()},
        {"Orbital", std::make_shared<SpaceStructureType>()},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(SpaceStructureType, "com.veltrane.model.structure::SpaceStructureType", orvik::enum_::Enum,
                   .tag("Order", {"Monolith", "Orbital"}).staticInit([] { table(); }))

const std::shared_ptr<SpaceStructureType>& SpaceStructureType::Monolith() {
    static const auto& c = table().byName("Monolith");
    return c;
}
const std::shared_ptr<SpaceStructureType>& SpaceStructureType::Orbital() {
    static const auto& c = table().byName("Orbital");
    return c;
}

const std::vector<std::shared_ptr<SpaceStructureType>>& SpaceStructureType::all() { return table().all(); }

}  // namespace tavimore::model::structure
