#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tavimore/display/components/GlowFrameTextButton.h"
#include "tavimore/display/game/ui/PopupDisplay.h"

namespace engine::assets {
class AssetStore;
}
namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::display::game::ui::popups {

// The result buttons of the explore popups: a glow-frame text button with a
// "game_ui" caption that sends the popup's event with its index.
class ExploreButtons {
public:
    ExploreButtons() = delete;

    // The button at (x, y) of the popup, added to it; each trigger
    // dispatches `eventType` with `index` on the popup.
    static std::shared_ptr<components::GlowFrameTextButton> add(ui::PopupDisplay& popup,
                                                                const engine::assets::AssetStore& assets,
                                                                const locale::LocaleService& texts,
                                                                std::string_view captionKey, const char* eventType,
                                                                int32_t index, double x, double y);
};

}  // namespace tavimore::display::game::ui::popups
