#include "orvik/object/CloningType.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace orvik::object {

namespace {
const enum_::EnumTable<CloningType>& table() {
    static const enum_::EnumTable<CloningType> t{
        {"NullClone", std::make_shared<CloningType>()},
        {"ShallowClone", std::make_shared<CloningType>()},
        {"DeepClone", std::make_shared<CloningType>()},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(CloningType, "orvik.object::CloningType", enum_::Enum, .staticInit([] { table(); }))

const std::shared_ptr<CloningType>& CloningType::NullClone() { return table().byName("NullClone"); }
const std::shared_ptr<CloningType>& CloningType::ShallowClone() { return table().byName("ShallowClone"); }
const std::shared_ptr<CloningType>& CloningType::DeepClone() { return table().byName("DeepClone"); }

}  // namespace orvik::object
