#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::displaylist {
class DisplayObjectContainer;
}
namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::display::game::ui::popups {

// The pieces every popup is built from, so that titles, subtitles, texts
// and pictures look and stand alike in every window. Texts use bitmap fonts
// at their own size; glowing texts and images are drawn additively.
class PopupParts {
public:
    PopupParts() = delete;

    static constexpr uint32_t GLOW_BLUE = 0x87D9F8;
    static constexpr uint32_t WHITE = 0xFFFFFF;
    static constexpr const char* TITLE_FONT = "hero_glow_30pt";
    static constexpr const char* LABEL_FONT = "hero_glow_18pt";
    static constexpr const char* DESCRIPTION_FONT = "hero_glow_14pt";
    static constexpr const char* SMALL_FONT = "hero_glow_11pt";
    static constexpr const char* VP_FONT = "tavimore_23pt";
    // The glow-frame buttons' sizes.
    static constexpr double TEXT_BUTTON_WIDTH = 145;
    static constexpr double TEXT_BUTTON_HEIGHT = 55;
    static constexpr double ICON_BUTTON_SIZE = 85;
    static constexpr double TITLE_INSET = 15;
    static constexpr double TITLE_HEIGHT = 48;
    static constexpr double SUBTITLE_RIGHT_INSET = 17;
    static constexpr double SUBTITLE_TOP = 43;
    static constexpr double SUBTITLE_HEIGHT = 30;
    static constexpr const char* MENU_SEPARATOR_TEXTURE = "ui/menu/separator";
    static constexpr double MENU_SEPARATOR_INSET = 40;
    static constexpr double TAP_LINE_HEIGHT = 30;
    static constexpr double TAP_LINE_BOTTOM_INSET = 10;

    // The texture, or the argument error "no texture named <name>".
    static engine::texture::TexturePtr texture(const engine::assets::AssetStore& assets, std::string_view name);
    // An image of that texture at (x, y).
    static engine::displaylist::ImagePtr image(const engine::assets::AssetStore& assets, std::string_view name,
                                               double x = 0, double y = 0);
    // A text in a w × h box, vertically centred; glowing (additive) unless
    // told otherwise. The store's argument error for a font it lacks.
    static engine::text::TextFieldPtr text(const engine::assets::AssetStore& assets, std::string_view font, double w,
                                           double h, const std::string& content, uint32_t color,
                                           engine::text::HAlign align, bool additive = true);

    // An in-game popup's title for content `width` wide: right-aligned in
    // glow blue, its top-right corner at (width − 15, 15).
    static engine::text::TextFieldPtr inGameTitle(const engine::assets::AssetStore& assets, double width,
                                                  const std::string& content);
    // The subtitle under it: right-aligned, top-right corner at (width − 17, 43).
    static engine::text::TextFieldPtr inGameSubtitle(const engine::assets::AssetStore& assets, double width,
                                                     const std::string& content, uint32_t color = GLOW_BLUE);

    // A menu popup's title: centred in white, its top-right corner at
    // (width − 15, 15), and the separator "ui/menu/separator" (additive)
    // width − 80 wide at (40, 63) under it; both added to the popup.
    static engine::text::TextFieldPtr addMenuTitle(engine::displaylist::DisplayObjectContainer& popup,
                                                   const engine::assets::AssetStore& assets, double width,
                                                   const std::string& content);
    // The "TAP_TO_CONTINUE_LABEL" line of the popups closed by a tap
    // anywhere: white, centred across the content, its bottom 10 above the
    // content's bottom edge.
    static engine::text::TextFieldPtr tapLine(const engine::assets::AssetStore& assets,
                                              const locale::LocaleService& texts, double width, double height);

    // The locale service, or the argument error "localeService must not be null".
    static const locale::LocaleService& required(const std::shared_ptr<const locale::LocaleService>& texts);
    // A text of the "game_ui" bundle.
    static std::string gameText(const locale::LocaleService& texts, std::string_view key);
    // The first letter upper-cased, locale-neutral (ship and structure names).
    static std::string capitalized(std::string text);
};

}  // namespace tavimore::display::game::ui::popups
