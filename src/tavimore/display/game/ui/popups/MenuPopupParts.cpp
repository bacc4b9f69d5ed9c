/*
 * Supplies the menu popups with a checked asset store, menu texts, accent-free captions and two
 * kinds of caption button. Textures, text fields and frame sizes come from PopupParts, so both
 * button builders only combine and size those pieces; nothing is kept between calls.
 */
#include "tavimore/display/game/ui/popups/MenuPopupParts.h"

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Sprite.h"
#include "engine/ui/SliceImage.h"
#include "orvik/util/DiacriticsRemove.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/navigation/screens/menu/MenuConst.h"
#include "tavimore/locale/LocaleService.h"

namespace tavimore::display::game::ui::popups {

const engine::assets::AssetStore& MenuPopupParts::store(const std::shared_ptr<engine::assets::AssetStore>& assets) {
    // The check must come before the dereference, which would be undefined for a null pointer. The
    // returned reference shares no ownership, so the caller's pointer has to outlive its use.
    if (!assets) {
        throw runtime::error::ArgumentError("assetManager must not be null");
    }
    return *assets;
}

std::string MenuPopupParts::plain(std::string_view text) {
    // An absent result becomes an empty string, so callers have no optional to handle.
    return orvik::util::DiacriticsRemove::remove(text).value_or("");
}

std::string MenuPopupParts::menuText(const locale::LocaleService& texts, std::string_view key,
                                     const std::vector<runtime::Value>& parameters) {
    return texts.getString(navigation::screens::menu::MenuConst::MENU_UI_BUNDLE, key, parameters);
}

std::shared_ptr<components::GlowFrameTextButton> MenuPopupParts::textButton(const engine::assets::AssetStore& assets,
                                                                            const std::string& caption, double w,
                                                                            double h) {
    auto button = std::make_shared<components::GlowFrameTextButton>(caption, assets);
    // The whole button is scaled, caption included, instead of being laid out anew: 290 × 55 gives
    // factors 2 and 1, which widens the letters as well.
    button->setScaleX(w / PopupParts::TEXT_BUTTON_WIDTH);
    button->setScaleY(h / PopupParts::TEXT_BUTTON_HEIGHT);
    return button;
}

std::shared_ptr<components::PanelButton> MenuPopupParts::sliceButton(const engine::assets::AssetStore& assets,
                                                                     std::string_view texture, double width,
                                                                     std::string_view font, double captionInset,
                                                                     const std::string& caption) {
    auto skin = std::make_shared<engine::displaylist::Sprite>();
    auto background = std::make_shared<engine::ui::ThreeSliceImage>(PopupParts::texture(assets, texture),
                                                                    BUTTON_FIRST_BAND, BUTTON_SECOND_BAND);
    background->setWidth(width);
    skin->addChild(background);
    // Read from the background itself, because callers pass a width but no height.
    const double height = background->layoutHeight();
    auto label = PopupParts::text(assets, font, width, height - captionInset, caption, PopupParts::WHITE,
                                  engine::text::HAlign::Center);
    // The label lies above the background, so it is made untouchable to leave touches to the skin
    // beneath it.
    label->setTouchable(false);
    skin->addChild(label);
    return std::make_shared<components::PanelButton>(skin);
}

}  // namespace tavimore::display::game::ui::popups
