#pragma once

#include <array>
#include <memory>

#include "tavimore/display/game/ui/popups/ProductionTrackRow.h"

namespace engine::displaylist {
class DisplayObjectContainer;
}

namespace tavimore::display::game::ui::popups {

// The three track rows of a production decrease popup, Money, Science and
// Materials one under the other at the bottom of the content, each centred,
// their presses reported on the popup as `plusEvent` and `minusEvent` with
// the row's ResourceType.
class ProductionRows {
public:
    ProductionRows() = delete;

    using Rows = std::array<std::shared_ptr<ProductionTrackRow>, 3>;

    static Rows addTo(engine::displaylist::DisplayObjectContainer& popup, const engine::assets::AssetStore& assets,
                      double width, double height, double pitch, double bottomInset, bool wideLabels,
                      const char* plusEvent, const char* minusEvent);
};

}  // namespace tavimore::display::game::ui::popups
