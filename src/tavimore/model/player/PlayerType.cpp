#include "tavimore/model/player/PlayerType.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::player {

namespace {
const orvik::enum_::EnumTable<PlayerType>& table() {
    static const orvik::enum_::EnumTable<PlayerType> t{
        {"AI", std::make_shared<PlayerType>()},
        {"Human", std::make_shared<PlayerType>()},
        {"Network", std::make_shared<PlayerType>()},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(PlayerType, "com.veltrane.model.player::PlayerType", orvik::enum_::Enum,
                   .tag("Order", {"AI", "Human", "Network"}).staticInit([] { table(); }))

const std::shared_ptr<PlayerType>& PlayerType::AI() {
    static const auto& c = table().byName("AI");
    return c;
}
const std::shared_ptr<PlayerType>& PlayerType::Human() {
    static const auto& c = table().byName("Human");
    return c;
}
const std::shared_ptr<PlayerType>& PlayerType::Network() {
    static const auto& c = table().byName("Network");
    return c;
}

const std::vector<std::shared_ptr<PlayerType>>& PlayerType::all() { return table().all(); }

}  // namespace tavimore::model::player
