#pragma once

#include <cstdint>
#include <memory>

namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::display::navigation::screens::game::controllers {

// A fleet's summary: its highest ship type present and its ship count.
struct FleetData {
    std::shared_ptr<model::ship::ShipType> leader;
    int32_t totalCount = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
