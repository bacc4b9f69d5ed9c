/*
 * Shows a help picture with four captions for touch gestures, leaving the assembly to
 * HelpScreenParts and supplying just the picture, the caption table and the popup's size.
 */
#include "tavimore/display/game/ui/popups/MobileHelpScreenPopupDisplay.h"

#include <array>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/popups/MenuPopupParts.h"
#include "tavimore/display/game/ui/HelpConsts.h"
#include "tavimore/display/game/ui/popups/HelpScreenParts.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(MobileHelpScreenPopupDisplay, "com.veltrane.display.game.ui.popups::MobileHelpScreenPopupDisplay",
                   PopupDisplay)

namespace {
// One entry per gesture: tap, double tap, drag and pinch. The coordinates belong to the picture's
// artwork, so a changed picture needs this table changed with it.
constexpr std::array<HelpScreenCaption, 4> kCaptions{{
    {HelpConsts::MOBILE_SINGLE_TAP_TEXT, false, 285, 170},
    {HelpConsts::MOBILE_DOUBLE_TAP_TEXT, true, 362, 563},
    {HelpConsts::MOBILE_DRAG_TEXT, false, 657, 563},
    {HelpConsts::MOBILE_PINCH_TEXT, true, 763, 246},
}};
}  // namespace

MobileHelpScreenPopupDisplay::MobileHelpScreenPopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                                                           std::shared_ptr<const locale::LocaleService> texts)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT, false) {
    // Uses the member _assetManager because the parameter was already moved into the base. The
    // build call gets this popup and _captions to work on, and returns the picture kept here.
    _picture = HelpScreenParts::build(*this, MenuPopupParts::store(_assetManager), PopupParts::required(texts),
                                      PICTURE, kCaptions, _captions);
}

}  // namespace tavimore::display::game::ui::popups
