/*
 * Creates one row per resource type, stacks the rows upwards from the popup's bottom and turns
 * their button triggers into notices on the popup. The returned array shares the rows with the
 * popup, so the caller can set their levels later.
 */
#include "tavimore/display/game/ui/popups/ProductionRows.h"

#include <cmath>

#include "engine/displaylist/DisplayObjectContainer.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::game::ui::popups {

ProductionRows::Rows ProductionRows::addTo(engine::displaylist::DisplayObjectContainer& popup,
                                           const engine::assets::AssetStore& assets, double width, double height,
                                           double pitch, double bottomInset, bool wideLabels, const char* plusEvent,
                                           const char* minusEvent) {
    Rows rows;
    const auto& types = model::ResourceType::all();
    for (size_t i = 0; i < types.size() && i < rows.size(); ++i) {
        const std::shared_ptr<model::ResourceType> type = types[i];
        auto row = std::make_shared<ProductionTrackRow>(assets, *type, wideLabels);
        const runtime::geom::Rectangle b = row->getBounds(row.get());
        // Counted from the last row: with height 400, inset 20, rows 50 high and pitch 60 the tops
        // are 210, 270 and 330.
        const double top = height - bottomInset - b.height - static_cast<double>(rows.size() - 1 - i) * pitch;
        row->setPosition(std::trunc((width - b.width) / 2), top);
        // The popup owns its rows, so it outlives every trigger.
        auto* target = &popup;
        for (const auto& [button, event] : {std::pair{row->plusButton(), plusEvent}, {row->minusButton(), minusEvent}}) {
            button->addNoticeListener(engine::ui::Button::TRIGGERED, [target, type, event](engine::notice::Notice&) {
                // The notice lives on the stack, so a listener must copy what it wants to keep.
                // `event` is held as a bare pointer and must outlive the buttons.
                PopupNotice notice(event, type);
                target->dispatchNotice(notice);
            });
        }
        popup.addChild(row);
        rows[i] = std::move(row);
    }
    return rows;
}

}  // namespace tavimore::display::game::ui::popups
