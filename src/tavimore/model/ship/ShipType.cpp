#include "tavimore/model/ship/ShipType.h"

#include <utility>

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

namespace tavimore::model::ship {

namespace {
const orvik::enum_::EnumTable<ShipType>& table() {
    static const orvik::enum_::EnumTable<ShipType> t{
        {"Interceptor", std::make_shared<ShipType>("01")},
        {"Cruiser", std::make_shared<ShipType>("02")},
        {"Dreadnought", std::make_shared<ShipType>("03")},
        {"Starbase", std::make_shared<ShipType>("04")},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(ShipType, "com.veltrane.model.ship::ShipType", orvik::enum_::Enum,
                   .tag("Order", {"Interceptor", "Cruiser", "Dreadnought", "Starbase"}).staticInit([] { table(); }))

const std::shared_ptr<ShipType>& ShipType::Interceptor() {
    static const auto& c = table().byName("Interceptor");
    return c;
}
const std::shared_ptr<ShipType>& ShipType::Cruiser() {
    static const auto& c = table().byName("Cruiser");
    return c;
}
const std::shared_ptr<ShipType>& ShipType::Dreadnought() {
    static const auto& c = table().byName("Dreadnought");
    return c;
}
const std::shared_ptr<ShipType>& ShipType::Starbase() {
    static const auto& c = table().byName("Starbase");
    return c;
}

const std::vector<std::shared_ptr<ShipType>>& ShipType::all() { return table().all(); }

const std::shared_ptr<ShipType>& ShipType::getShipTypeForName(const std::string& name) {
    for (const auto& t : table().all()) {
        if (t->name == name) return t;
    }
    throw runtime::error::ArgumentError("invalid name: " + name);
}

const std::vector<std::shared_ptr<ShipType>>& ShipType::dreadnoughtBeforeCruiserOrder() {
    static const std::vector<std::shared_ptr<ShipType>> order = [] {
        std::vector<std::shared_ptr<ShipType>> o = table().all();
        std::swap(o[static_cast<size_t>(Cruiser()->index())], o[static_cast<size_t>(Dreadnought()->index())]);
        return o;
    }();
    return order;
}

}  // namespace tavimore::model::ship
