#include "tavimore/model/population/PopulationType.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::population {

namespace {
const orvik::enum_::EnumTable<PopulationType>& table() {
    static const orvik::enum_::EnumTable<PopulationType> t{
        {"Normal", std::make_shared<PopulationType>("normal")},
        {"Advanced", std::make_shared<PopulationType>("advanced")},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(PopulationType, "com.veltrane.model.population::PopulationType", orvik::enum_::Enum,
                   .tag("Order", {"Normal", "Advanced"}).staticInit([] { table(); }))

const std::shared_ptr<PopulationType>& PopulationType::Normal() {
    static const auto& c = table().byName("Normal");
    return c;
}
const std::shared_ptr<PopulationType>& PopulationType::Advanced() {
    static const auto& c = table().byName("Advanced");
    return c;
}
const std::vector<std::shared_ptr<PopulationType>>& PopulationType::all() { return table().all(); }

}  // namespace tavimore::model::population
