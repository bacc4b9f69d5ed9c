#include "tavimore/model/player/aiplayer/aidecision/AIVerdictType.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::player::aiplayer::aidecision {

namespace {
const orvik::enum_::EnumTable<AIVerdictType>& table() {
    static const orvik::enum_::EnumTable<AIVerdictType> t{
        {"Expand", std::make_shared<AIVerdictType>()},    {"Mobilize", std::make_shared<AIVerdictType>()},
        {"Fortify", std::make_shared<AIVerdictType>()},   {"Manage", std::make_shared<AIVerdictType>()},
        {"MakeWar", std::make_shared<AIVerdictType>()},   {"RD", std::make_shared<AIVerdictType>()},
        {"Alliance", std::make_shared<AIVerdictType>()},  {"Pass", std::make_shared<AIVerdictType>()},
        {"Trade", std::make_shared<AIVerdictType>()},     {"Upgrade", std::make_shared<AIVerdictType>()},
        {"Influence", std::make_shared<AIVerdictType>()},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(AIVerdictType, "com.veltrane.model.player.aiplayer.aidecision::AIVerdictType", orvik::enum_::Enum,
                   .tag("Order", {"Expand", "Mobilize", "Fortify", "Manage", "MakeWar", "RD", "Alliance", "Pass",
                                  "Trade", "Upgrade", "Influence"})
                       .staticInit([] { table(); }))

const std::shared_ptr<AIVerdictType>& AIVerdictType::Expand() {
    static const auto& c = table().byName("Expand");
    return c;
}
const std::shared_ptr<AIVerdictType>& AIVerdictType::Mobilize() {
    static const auto& c = table().byName("Mobilize");
    return c;
}
const std::shared_ptr<AIVerdictType>& AIVerdictType::Fortify() {
    static const auto& c = table().byName("Fortify");
    return c;
}
const std::shared_ptr<AIVerdictType>& AIVerdictType::Manage() {
    static const auto& c = table().byName("Manage");
    return c;
}
const std::shared_ptr<AIVerdictType>& AIVerdictType::MakeWar() {
    static const auto& c = table().byName("MakeWar");
    return c;
}
const std::shared_ptr<AIVerdictType>& AIVerdictType::RD() {
    static const auto& c = table().byName("RD");
    return c;
}
const std::shared_ptr<AIVerdictType>& AIVerdictType::Alliance() {
    static const auto& c = table().byName("Alliance");
    return c;
}
const std::shared_ptr<AIVerdictType>& AIVerdictType::Pass() {
    static const auto& c = table().byName("Pass");
    return c;
}
const std::shared_ptr<AIVerdictType>& AIVerdictType::Trade() {
    static const auto& c = table().byName("Trade");
    return c;
}
const std::shared_ptr<AIVerdictType>& AIVerdictType::Upgrade() {
    static const auto& c = table().byName("Upgrade");
    return c;
}
const std::shared_ptr<AIVerdictType>& AIVerdictType::Influence() {
    static const auto& c = table().byName("Influence");
    return c;
}

const std::vector<std::shared_ptr<AIVerdictType>>& AIVerdictType::all() { return table().all(); }

}  // namespace tavimore::model::player::aiplayer::aidecision
