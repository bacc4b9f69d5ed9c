#include "tavimore/model/reputation/ReputationType.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::reputation {

namespace {
const orvik::enum_::EnumTable<ReputationType>& table() {
    static const orvik::enum_::EnumTable<ReputationType> t{
        {"Ambassador", std::make_shared<ReputationType>(1u)},
        {"Reputation", std::make_shared<ReputationType>(2u)},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(ReputationType, "com.veltrane.model.reputation::ReputationType", orvik::enum_::Enum,
                   .tag("Order", {"Ambassador", "Reputation"}).staticInit([] { table(); }))

const std::shared_ptr<ReputationType>& ReputationType::Ambassador() {
    static const auto& c = table().byName("Ambassador");
    return c;
}
const std::shared_ptr<ReputationType>& ReputationType::Reputation() {
    static const auto& c = table().byName("Reputation");
    return c;
}
const std::vector<std::shared_ptr<ReputationType>>& ReputationType::all() {
    return table().all();
}

}  // namespace tavimore::model::reputation
