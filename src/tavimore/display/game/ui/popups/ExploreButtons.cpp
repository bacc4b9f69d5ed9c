/*
 * Each button made here turns its own trigger into a PopupNotice dispatched on the popup, so a
 * host listens on the popup alone and tells the buttons apart by index.
 */
#include "tavimore/display/game/ui/popups/ExploreButtons.h"

#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"

namespace tavimore::display::game::ui::popups {

std::shared_ptr<components::GlowFrameTextButton> ExploreButtons::add(ui::PopupDisplay& popup,
                                                                     const engine::assets::AssetStore& assets,
                                                                     const locale::LocaleService& texts,
                                                                     std::string_view captionKey, const char* eventType,
                                                                     int32_t index, double x, double y) {
    auto button = std::make_shared<components::GlowFrameTextButton>(PopupParts::gameText(texts, captionKey), assets);
    button->setPosition(x, y);
    // The popup owns the button, so it outlives every trigger.
    ui::PopupDisplay* target = &popup;
    // The listener holds `eventType` as a bare pointer, not a copy of its characters, so pass a
    // string that lives as long as the button, such as a constexpr literal.
    button->addNoticeListener(engine::ui::Button::TRIGGERED, [target, eventType, index](engine::notice::Notice&) {
        PopupNotice notice(eventType, index);
        target->dispatchNotice(notice);
    });
    // Adding to the popup comes last, once the button has its place and listener.
    popup.addChild(button);
    return button;
}

}  // namespace tavimore::display::game::ui::popups
