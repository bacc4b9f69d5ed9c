#include "tavimore/model/reputation/ReputationTileReasonType.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::reputation {

namespace {
const orvik::enum_::EnumTable<ReputationTileReasonType>& table() {
    static const orvik::enum_::EnumTable<ReputationTileReasonType> t{
        {"Battle", std::make_shared<ReputationTileReasonType>()},
        {"Interceptor", std::make_shared<ReputationTileReasonType>()},
        {"Starbase", std::make_shared<ReputationTileReasonType>()},
        {"Cruiser", std::make_shared<ReputationTileReasonType>()},
        {"Dreadnought", std::make_shared<ReputationTileReasonType>()},
        {"Ancient", std::make_shared<ReputationTileReasonType>()},
        {"GCDS", std::make_shared<ReputationTileReasonType>()},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(ReputationTileReasonType, "com.veltrane.model.reputation::ReputationTileReasonType",
                   orvik::enum_::Enum,
                   .tag("Order", {"Battle", "Interceptor", "Starbase", "Cruiser", "Dreadnought", "Ancient", "GCDS"})
                       .staticInit([] { table(); }))

const std::shared_ptr<ReputationTileReasonType>& ReputationTileReasonType::Battle() {
    static const auto& c = table().byName("Battle");
    return c;
}
const std::shared_ptr<ReputationTileReasonType>& ReputationTileReasonType::Interceptor() {
    static const auto& c = table().byName("Interceptor");
    return c;
}
const std::shared_ptr<ReputationTileReasonType>& ReputationTileReasonType::Starbase() {
    static const auto& c = table().byName("Starbase");
    return c;
}
const std::shared_ptr<ReputationTileReasonType>& ReputationTileReasonType::Cruiser() {
    static const auto& c = table().byName("Cruiser");
    return c;
}
const std::shared_ptr<ReputationTileReasonType>& ReputationTileReasonType::Dreadnought() {
    static const auto& c = table().byName("Dreadnought");
    return c;
}
const std::shared_ptr<ReputationTileReasonType>& ReputationTileReasonType::Ancient() {
    static const auto& c = table().byName("Ancient");
    return c;
}
const std::shared_ptr<ReputationTileReasonType>& ReputationTileReasonType::GCDS() {
    static const auto& c = table().byName("GCDS");
    return c;
}
const std::vector<std::shared_ptr<ReputationTileReasonType>>& ReputationTileReasonType::all() {
    return table().all();
}

}  // namespace tavimore::model::reputation
