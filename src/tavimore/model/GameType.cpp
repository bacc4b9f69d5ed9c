#include "tavimore/model/GameType.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model {

namespace {
const orvik::enum_::EnumTable<GameType>& table() {
    static const orvik::enum_::EnumTable<GameType> t{
        {"Standard", std::make_shared<GameType>()},
        {"Supernova", std::make_shared<GameType>()},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(GameType, "com.veltrane.model::GameType", orvik::enum_::Enum,
                   .tag("Order", {"Standard", "Supernova"}).staticInit([] { table(); }))

const std::shared_ptr<GameType>& GameType::Standard() {
    static const auto& c = table().byName("Standard");
    return c;
}
const std::shared_ptr<GameType>& GameType::Supernova() {
    static const auto& c = table().byName("Supernova");
    return c;
}

const std::vector<std::shared_ptr<GameType>>& GameType::all() { return table().all(); }

}  // namespace tavimore::model
