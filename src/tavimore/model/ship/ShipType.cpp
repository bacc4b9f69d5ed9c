/*
 * Defines the four ship type constants, finds one by scanning for its code and offers a second
 * ordering with two of them exchanged.
 */
#include "tavimore/model/ship/ShipType.h"

#include <utility>

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

namespace tavimore::model::ship {

ORVIK_DEFINE_ENUM(ShipType, "com.veltrane.model.ship::ShipType",
                  (Interceptor, "01"), (Cruiser, "02"), (Dreadnought, "03"), (Starbase, "04"))

const std::shared_ptr<ShipType>& ShipType::getShipTypeForName(const std::string& name) {
    for (const auto& t : table().all()) {
        if (t->name == name) return t;
    }
    throw runtime::error::ArgumentError("invalid name: " + name);
}

const std::vector<std::shared_ptr<ShipType>>& ShipType::dreadnoughtBeforeCruiserOrder() {
    static const std::vector<std::shared_ptr<ShipType>> order = [] {
        std::vector<std::shared_ptr<ShipType>> o = table().all();
        // Only the copied list is changed. With Cruiser at index 1 and Dreadnought at 2, codes 01,
        // 02, 03, 04 become 01, 03, 02, 04.
        std::swap(o[static_cast<size_t>(Cruiser()->index())], o[static_cast<size_t>(Dreadnought()->index())]);
        return o;
    }();
    return order;
}

}  // namespace tavimore::model::ship
