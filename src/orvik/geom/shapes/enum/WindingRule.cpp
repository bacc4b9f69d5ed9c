#include "orvik/geom/shapes/enum/WindingRule.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace orvik::geom::shapes::enum_ {

namespace {
const orvik::enum_::EnumTable<WindingRule>& table() {
    static const orvik::enum_::EnumTable<WindingRule> t{
        {"EvenOdd", std::make_shared<WindingRule>()},
        {"NonZero", std::make_shared<WindingRule>()},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(WindingRule, "orvik.geom.shapes.enum::WindingRule", orvik::enum_::Enum,
                   .staticInit([] { table(); }))

const std::shared_ptr<WindingRule>& WindingRule::EvenOdd() {
    static const std::shared_ptr<WindingRule>& c = table().byName("EvenOdd");
    return c;
}
const std::shared_ptr<WindingRule>& WindingRule::NonZero() {
    static const std::shared_ptr<WindingRule>& c = table().byName("NonZero");
    return c;
}

}  // namespace orvik::geom::shapes::enum_
