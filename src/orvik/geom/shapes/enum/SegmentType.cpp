#include "orvik/geom/shapes/enum/SegmentType.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace orvik::geom::shapes::enum_ {

namespace {
const orvik::enum_::EnumTable<SegmentType>& table() {
    static const orvik::enum_::EnumTable<SegmentType> t{
        {"MoveTo", std::make_shared<SegmentType>()}, {"LineTo", std::make_shared<SegmentType>()},
        {"QuadTo", std::make_shared<SegmentType>()}, {"CubicTo", std::make_shared<SegmentType>()},
        {"Close", std::make_shared<SegmentType>()},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(SegmentType, "orvik.geom.shapes.enum::SegmentType", orvik::enum_::Enum,
                   .staticInit([] { table(); }))

// Path loops ask for these once per segment: look each up once.
const std::shared_ptr<SegmentType>& SegmentType::MoveTo() {
    static const std::shared_ptr<SegmentType>& c = table().byName("MoveTo");
    return c;
}
const std::shared_ptr<SegmentType>& SegmentType::LineTo() {
    static const std::shared_ptr<SegmentType>& c = table().byName("LineTo");
    return c;
}
const std::shared_ptr<SegmentType>& SegmentType::QuadTo() {
    static const std::shared_ptr<SegmentType>& c = table().byName("QuadTo");
    return c;
}
const std::shared_ptr<SegmentType>& SegmentType::CubicTo() {
    static const std::shared_ptr<SegmentType>& c = table().byName("CubicTo");
    return c;
}
const std::shared_ptr<SegmentType>& SegmentType::Close() {
    static const std::shared_ptr<SegmentType>& c = table().byName("Close");
    return c;
}

}  // namespace orvik::geom::shapes::enum_
