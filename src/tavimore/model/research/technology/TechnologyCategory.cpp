#include "tavimore/model/research/technology/TechnologyCategory.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::research::technology {

namespace {
const orvik::enum_::EnumTable<TechnologyCategory>& table() {
    static const orvik::enum_::EnumTable<TechnologyCategory> t{
        {"Military", std::make_shared<TechnologyCategory>("military")},
        {"Grid", std::make_shared<TechnologyCategory>("grid")},
        {"Nano", std::make_shared<TechnologyCategory>("nano")},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(TechnologyCategory, "com.veltrane.model.research.technology::TechnologyCategory", orvik::enum_::Enum,
                   .tag("Order", {"Military", "Grid", "Nano"}).staticInit([] { table(); }))

const std::shared_ptr<TechnologyCategory>& TechnologyCategory::Military() {
    static const auto& c = table().byName("Military");
    return c;
}
const std::shared_ptr<TechnologyCategory>& TechnologyCategory::Grid() {
    static const auto& c = table().byName("Grid");
    return c;
}
const std::shared_ptr<TechnologyCategory>& TechnologyCategory::Nano() {
    static const auto& c = table().byName("Nano");
    return c;
}
const std::vector<std::shared_ptr<TechnologyCategory>>& TechnologyCategory::all() {
    return table().all();
}

}  // namespace tavimore::model::research::technology
