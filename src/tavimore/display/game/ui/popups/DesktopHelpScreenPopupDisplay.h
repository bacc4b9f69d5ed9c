#pragma once

#include <memory>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "tavimore/display/game/ui/PopupDisplay.h"

namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::display::game::ui::popups {

// A full-screen picture of the desktop controls with a caption on each of
// its parts; frameless, closed by the host.
class DesktopHelpScreenPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(DesktopHelpScreenPopupDisplay)
public:
    static constexpr double WIDTH = 1024;
    static constexpr double HEIGHT = 768;
    static constexpr const char* PICTURE = "menu/help_screen_desktop";

    // Argument errors for a null store or locale service and missing art.
    DesktopHelpScreenPopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                                  std::shared_ptr<const locale::LocaleService> texts);

    const engine::displaylist::ImagePtr& picture() const noexcept { return _picture; }
    const std::vector<engine::text::TextFieldPtr>& captions() const noexcept { return _captions; }

private:
    engine::displaylist::ImagePtr _picture;
    std::vector<engine::text::TextFieldPtr> _captions;
};

}  // namespace tavimore::display::game::ui::popups
