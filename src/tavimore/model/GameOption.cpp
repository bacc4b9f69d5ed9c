#include "tavimore/model/GameOption.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model {

namespace {
const orvik::enum_::EnumTable<GameOption>& table() {
    static const orvik::enum_::EnumTable<GameOption> t{
        {"AutoCombat", std::make_shared<GameOption>()},
        {"NoPlasmaMissiles", std::make_shared<GameOption>()},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(GameOption, "com.veltrane.model::GameOption", orvik::enum_::Enum,
                   .tag("Order", {"AutoCombat", "NoPlasmaMissiles"}).staticInit([] { table(); }))

const std::shared_ptr<GameOption>& GameOption::AutoCombat() {
    static const auto& c = table().byName("AutoCombat");
    return c;
}
const std::shared_ptr<GameOption>& GameOption::NoPlasmaMissiles() {
    static const auto& c = table().byName("NoPlasmaMissiles");
    return c;
}

const std::vector<std::shared_ptr<GameOption>>& GameOption::all() { return table().all(); }

}  // namespace tavimore::model
