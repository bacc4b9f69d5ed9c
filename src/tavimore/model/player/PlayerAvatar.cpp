#include "tavimore/model/player/PlayerAvatar.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::player {

namespace {
const orvik::enum_::EnumTable<PlayerAvatar>& table() {
    static const orvik::enum_::EnumTable<PlayerAvatar> t{
        {"Beginner", std::make_shared<PlayerAvatar>()},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(PlayerAvatar, "com.veltrane.model.player::PlayerAvatar", orvik::enum_::Enum,
                   .tag("Order", {"Beginner"}).staticInit([] { table(); }))

const std::shared_ptr<PlayerAvatar>& PlayerAvatar::Beginner() {
    static const auto& c = table().byName("Beginner");
    return c;
}

const std::vector<std::shared_ptr<PlayerAvatar>>& PlayerAvatar::all() { return table().all(); }

}  // namespace tavimore::model::player
