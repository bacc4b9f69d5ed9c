#pragma once

#include <array>

#include "engine/text/TextField.h"

namespace engine::assets {
class AssetStore;
}
namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::display::game::ui::popups {

// An orbital's type line in the subtitle's font and place: "Money" in the
// Money colour, "/" in glow blue and "Science" in the Science colour, each
// sized to its text and laid right to left so that the line ends where a
// subtitle ends.
class OrbitalTypeLine {
public:
    OrbitalTypeLine() = delete;

    // Money, "/", Science, placed for content `width` wide, not yet added.
    static std::array<engine::text::TextFieldPtr, 3> create(const engine::assets::AssetStore& assets,
                                                            const locale::LocaleService& locale, double width);
};

}  // namespace tavimore::display::game::ui::popups
