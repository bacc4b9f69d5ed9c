#include "tavimore/model/player/aiplayer/aidecision/AIShipSetType.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::player::aiplayer::aidecision {

namespace {
const orvik::enum_::EnumTable<AIShipSetType>& table() {
    static const orvik::enum_::EnumTable<AIShipSetType> t{
        {"AgainstAncients", std::make_shared<AIShipSetType>()}, {"AgainstGDCS", std::make_shared<AIShipSetType>()},
        {"DefendSector", std::make_shared<AIShipSetType>()},    {"AttackPlayer", std::make_shared<AIShipSetType>()},
        {"Progress", std::make_shared<AIShipSetType>()},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(AIShipSetType, "com.veltrane.model.player.aiplayer.aidecision::AIShipSetType", orvik::enum_::Enum,
                   .tag("Order", {"AgainstAncients", "AgainstGDCS", "DefendSector", "AttackPlayer", "Progress"})
                       .staticInit([] { table(); }))

const std::shared_ptr<AIShipSetType>& AIShipSetType::AgainstAncients() {
    static const auto& c = table().byName("AgainstAncients");
    return c;
}
const std::shared_ptr<AIShipSetType>& AIShipSetType::AgainstGDCS() {
    static const auto& c = table().byName("AgainstGDCS");
    return c;
}
const std::shared_ptr<AIShipSetType>& AIShipSetType::DefendSector() {
    static const auto& c = table().byName("DefendSector");
    return c;
}
const std::shared_ptr<AIShipSetType>& AIShipSetType::AttackPlayer() {
    static const auto& c = table().byName("AttackPlayer");
    return c;
}
const std::shared_ptr<AIShipSetType>& AIShipSetType::Progress() {
    static const auto& c = table().byName("Progress");
    return c;
}

const std::vector<std::shared_ptr<AIShipSetType>>& AIShipSetType::all() { return table().all(); }

}  // namespace tavimore::model::player::aiplayer::aidecision
