#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "tavimore/display/game/ui/popups/HelpScreenCaption.h"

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

// Builds a help screen: the picture at the origin, glow blue and additive,
// then one 300 × 48 caption per row, its bottom corner on the caption's side
// 2 above the caption's point.
class HelpScreenParts {
public:
    HelpScreenParts() = delete;

    static constexpr double CAPTION_WIDTH = 300;
    static constexpr double CAPTION_HEIGHT = 48;
    static constexpr double CAPTION_RAISE = 2;

    static engine::displaylist::ImagePtr build(engine::displaylist::DisplayObjectContainer& screen,
                                               const engine::assets::AssetStore& assets,
                                               const locale::LocaleService& texts, std::string_view picture,
                                               std::span<const HelpScreenCaption> captions,
                                               std::vector<engine::text::TextFieldPtr>& fields);
};

}  // namespace tavimore::display::game::ui::popups
