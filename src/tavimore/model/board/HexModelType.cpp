#include "tavimore/model/board/HexModelType.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::board {

namespace {
const orvik::enum_::EnumTable<HexModelType>& table() {
    static const orvik::enum_::EnumTable<HexModelType> t{
        {"Inner", std::make_shared<HexModelType>()},
        {"Middle", std::make_shared<HexModelType>()},
        {"Outer", std::make_shared<HexModelType>()},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(HexModelType, "com.veltrane.model.board::HexModelType", orvik::enum_::Enum,
                   .tag("Order", {"Inner", "Middle", "Outer"}).staticInit([] { table(); }))

const std::shared_ptr<HexModelType>& HexModelType::Inner() {
    static const auto& c = table().byName("Inner");
    return c;
}
const std::shared_ptr<HexModelType>& HexModelType::Middle() {
    static const auto& c = table().byName("Middle");
    return c;
}
const std::shared_ptr<HexModelType>& HexModelType::Outer() {
    static const auto& c = table().byName("Outer");
    return c;
}

const std::vector<std::shared_ptr<HexModelType>>& HexModelType::all() { return table().all(); }

}  // namespace tavimore::model::board
