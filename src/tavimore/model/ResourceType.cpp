#include "tavimore/model/ResourceType.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model {

namespace {
const orvik::enum_::EnumTable<ResourceType>& table() {
    static const orvik::enum_::EnumTable<ResourceType> t{
        {"Money", std::make_shared<ResourceType>("money", 0xFF4200)},
        {"Science", std::make_shared<ResourceType>("science", 0xD46192)},
        {"Materials", std::make_shared<ResourceType>("materials", 0x00C603)},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(ResourceType, "com.veltrane.model::ResourceType", orvik::enum_::Enum,
                   .tag("Order", {"Money", "Science", "Materials"}).staticInit([] { table(); }))

const std::shared_ptr<ResourceType>& ResourceType::Money() {
    static const auto& c = table().byName("Money");
    return c;
}
const std::shared_ptr<ResourceType>& ResourceType::Science() {
    static const auto& c = table().byName("Science");
    return c;
}
const std::shared_ptr<ResourceType>& ResourceType::Materials() {
    static const auto& c = table().byName("Materials");
    return c;
}
const std::vector<std::shared_ptr<ResourceType>>& ResourceType::all() { return table().all(); }

const std::shared_ptr<const orvik::collection::ArrayList>& ResourceType::allResourceTypes() {
    static const std::shared_ptr<const orvik::collection::ArrayList> list = [] {
        auto l = orvik::collection::ArrayList::create();
        for (const auto& c : table().all()) l->add(c);
        return l;
    }();
    return list;
}

}  // namespace tavimore::model
