#include "tavimore/model/player/AICharacter.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::player {

namespace {
const orvik::enum_::EnumTable<AICharacter>& table() {
    static const orvik::enum_::EnumTable<AICharacter> t{
        {"Beginner", std::make_shared<AICharacter>()},
        {"Medium", std::make_shared<AICharacter>()},
        {"Hard", std::make_shared<AICharacter>()},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(AICharacter, "com.veltrane.model.player::AICharacter", orvik::enum_::Enum,
                   .tag("Order", {"Beginner", "Medium", "Hard"}).staticInit([] { table(); }))

const std::shared_ptr<AICharacter>& AICharacter::Beginner() {
    static const auto& c = table().byName("Beginner");
    return c;
}
const std::shared_ptr<AICharacter>& AICharacter::Medium() {
    static const auto& c = table().byName("Medium");
    return c;
}
const std::shared_ptr<AICharacter>& AICharacter::Hard() {
    static const auto& c = table().byName("Hard");
    return c;
}

const std::vector<std::shared_ptr<AICharacter>>& AICharacter::all() { return table().all(); }

}  // namespace tavimore::model::player
