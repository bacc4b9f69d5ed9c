#include "tavimore/model/GamePhaseType.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model {

namespace {
const orvik::enum_::EnumTable<GamePhaseType>& table() {
    static const orvik::enum_::EnumTable<GamePhaseType> t{
        {"BeginTurn", std::make_shared<GamePhaseType>()},
        {"Action", std::make_shared<GamePhaseType>()},
        {"Combat", std::make_shared<GamePhaseType>()},
        {"Upkeep", std::make_shared<GamePhaseType>()},
        {"CleanUp", std::make_shared<GamePhaseType>()},
        {"EndTurn", std::make_shared<GamePhaseType>()},
        {"EndGame", std::make_shared<GamePhaseType>()},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(GamePhaseType, "com.veltrane.model::GamePhaseType", orvik::enum_::Enum,
                   .tag("Order", {"BeginTurn", "Action", "Combat", "Upkeep", "CleanUp", "EndTurn", "EndGame"}).staticInit([] { table(); }))

const std::shared_ptr<GamePhaseType>& GamePhaseType::BeginTurn() {
    static const auto& c = table().byName("BeginTurn");
    return c;
}
const std::shared_ptr<GamePhaseType>& GamePhaseType::Action() {
    static const auto& c = table().byName("Action");
    return c;
}
const std::shared_ptr<GamePhaseType>& GamePhaseType::Combat() {
    static const auto& c = table().byName("Combat");
    return c;
}
const std::shared_ptr<GamePhaseType>& GamePhaseType::Upkeep() {
    static const auto& c = table().byName("Upkeep");
    return c;
}
const std::shared_ptr<GamePhaseType>& GamePhaseType::CleanUp() {
    static const auto& c = table().byName("CleanUp");
    return c;
}
const std::shared_ptr<GamePhaseType>& GamePhaseType::EndTurn() {
    static const auto& c = table().byName("EndTurn");
    return c;
}
const std::shared_ptr<GamePhaseType>& GamePhaseType::EndGame() {
    static const auto& c = table().byName("EndGame");
    return c;
}

const std::vector<std::shared_ptr<GamePhaseType>>& GamePhaseType::all() { return table().all(); }

const std::shared_ptr<const orvik::collection::ArrayList>& GamePhaseType::allGamePhasesTypes() {
    static const std::shared_ptr<const orvik::collection::ArrayList> list = [] {
        auto l = orvik::collection::ArrayList::create();
        for (const auto& c : table().all()) l->add(c);
        return l;
    }();
    return list;
}

}  // namespace tavimore::model
