#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Value.h"
#include "tavimore/display/components/GlowFrameTextButton.h"
#include "tavimore/display/components/PanelButton.h"

namespace engine::assets {
class AssetStore;
}
namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::display::game::ui::popups {

// The pieces the menu popups share beyond the common ones of PopupParts:
// their texts of the "menu" bundle, accent-free captions and the buttons
// built from a three-slice background and a caption.
class MenuPopupParts {
public:
    MenuPopupParts() = delete;

    static constexpr const char* NORMAL_BUTTON_TEXTURE = "ui/menu/button_normal_background";
    static constexpr const char* BIG_BUTTON_TEXTURE = "ui/menu/button_big_background";
    static constexpr double BUTTON_FIRST_BAND = 61;
    static constexpr double BUTTON_SECOND_BAND = 4;

    // The store, or the argument error "assetManager must not be null".
    static const engine::assets::AssetStore& store(const std::shared_ptr<engine::assets::AssetStore>& assets);
    // The text with accented and variant letters replaced by base letters.
    static std::string plain(std::string_view text);
    // A text of the "menu" bundle.
    static std::string menuText(const locale::LocaleService& texts, std::string_view key,
                                const std::vector<runtime::Value>& parameters = {});
    // A glow-frame text button scaled from its 145 × 55 frame to w × h.
    static std::shared_ptr<components::GlowFrameTextButton> textButton(const engine::assets::AssetStore& assets,
                                                                       const std::string& caption, double w, double h);
    // A panel button whose skin is the three-slice `texture` stretched to
    // `width`, with the caption centred over it in white, additive, in a
    // field of the image's width and its height − `captionInset`.
    static std::shared_ptr<components::PanelButton> sliceButton(const engine::assets::AssetStore& assets,
                                                                std::string_view texture, double width,
                                                                std::string_view font, double captionInset,
                                                                const std::string& caption);
};

}  // namespace tavimore::display::game::ui::popups
