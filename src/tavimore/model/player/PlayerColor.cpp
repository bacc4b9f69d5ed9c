#include "tavimore/model/player/PlayerColor.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::player {

namespace {
const orvik::enum_::EnumTable<PlayerColor>& table() {
    static const orvik::enum_::EnumTable<PlayerColor> t{
        {"Ancient", std::make_shared<PlayerColor>("ancient")}, {"First", std::make_shared<PlayerColor>("orange")},
        {"Second", std::make_shared<PlayerColor>("red")},      {"Third", std::make_shared<PlayerColor>("blue")},
        {"Fourth", std::make_shared<PlayerColor>("white")},    {"Fifth", std::make_shared<PlayerColor>("purple")},
        {"Sixth", std::make_shared<PlayerColor>("green")},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(PlayerColor, "com.veltrane.model.player::PlayerColor", orvik::enum_::Enum,
                   .tag("Order", {"Ancient", "First", "Second", "Third", "Fourth", "Fifth", "Sixth"})
                       .staticInit([] { table(); }))

#define COLOR(id)                                                      \
    const std::shared_ptr<PlayerColor>& PlayerColor::id() {            \
        static const auto& c = table().byName(#id);                    \
        return c;                                                      \
    }
COLOR(Ancient)
COLOR(First)
COLOR(Second)
COLOR(Third)
COLOR(Fourth)
COLOR(Fifth)
COLOR(Sixth)
#undef COLOR

const std::vector<std::shared_ptr<PlayerColor>>& PlayerColor::all() { return table().all(); }

}  // namespace tavimore::model::player
