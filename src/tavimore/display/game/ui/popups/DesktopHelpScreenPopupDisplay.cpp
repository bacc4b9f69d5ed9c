/*
 * Sets up the desktop help screen from a fixed table of nine captions. The constructor hands the
 * popup itself, the picture's name and the table to HelpScreenParts::build, and keeps the picture
 * it returns.
 */
#include "tavimore/display/game/ui/popups/DesktopHelpScreenPopupDisplay.h"

#include <array>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/popups/MenuPopupParts.h"
#include "tavimore/display/game/ui/HelpConsts.h"
#include "tavimore/display/game/ui/popups/HelpScreenParts.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(DesktopHelpScreenPopupDisplay, "com.veltrane.display.game.ui.popups::DesktopHelpScreenPopupDisplay",
                   PopupDisplay)

namespace {
// The array size must follow the number of rows: an extra row does not compile, but a missing one
// leaves a value-initialised entry at the end.
constexpr std::array<HelpScreenCaption, 9> kCaptions{{
    {HelpConsts::DESKTOP_RESEARCH_TRACK_TEXT, true, 200, 220},
    {HelpConsts::DESKTOP_TECHNOLOGY_TRACK_TEXT, true, 233, 180},
    {HelpConsts::DESKTOP_DIPLOMACY_PANEL_TEXT, false, 380, 180},
    {HelpConsts::DESKTOP_SHIP_PANEL_TEXT, false, 414, 220},
    {HelpConsts::DESKTOP_INFLUENCE_OVERLAY_TEXT, false, 70, 584},
    {HelpConsts::DESKTOP_ZOOM_TEXT, false, 380, 584},
    {HelpConsts::DESKTOP_MOUSE_SINGLE_CLICK_TEXT, false, 675, 180},
    {HelpConsts::DESKTOP_MOUSE_DOUBLE_CLICK_TEXT, false, 700, 220},
    {HelpConsts::DESKTOP_MOUSE_WHEEL_TEXT, true, 912, 584},
}};
}  // namespace

DesktopHelpScreenPopupDisplay::DesktopHelpScreenPopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                                                             std::shared_ptr<const locale::LocaleService> texts)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT, false) {
    // The store is read from _assetManager because assets was moved into the base. C++ leaves the
    // order of these arguments open, so with both services null either error may come first.
    _picture = HelpScreenParts::build(*this, MenuPopupParts::store(_assetManager), PopupParts::required(texts),
                                      PICTURE, kCaptions, _captions);
}

}  // namespace tavimore::display::game::ui::popups
