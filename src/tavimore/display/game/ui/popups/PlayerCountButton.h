#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/ui/Button.h"
#include "tavimore/display/components/GlowFrameDisplay.h"

namespace engine::assets {
class AssetStore;
}

namespace tavimore::display::game::ui::popups {

// The create-game popup's player count: a 200 × 55 glow frame with six
// player icons, the first `selectedCount` full. Each trigger counts one up,
// from 6 back to 2. Pressed it shows at alpha 0.5 with its dot, disabled at
// 1 without it.
class PlayerCountButton : public engine::ui::Button {
    ORVIK_CLASS(PlayerCountButton)
public:
    static constexpr double WIDTH = 200;
    static constexpr double HEIGHT = 55;
    static constexpr int32_t MIN_COUNT = 2;
    static constexpr int32_t MAX_COUNT = 6;
    static constexpr const char* FULL_TEXTURE = "ui/menu/online/player_number_full";
    static constexpr const char* EMPTY_TEXTURE = "ui/menu/online/player_number_empty";

    // A count in 2…6 shows as given; anything above starts at 2. Argument
    // errors for missing art.
    PlayerCountButton(const engine::assets::AssetStore& assets, int32_t playerCount);

    int32_t selectedCount() const noexcept { return _count; }
    const components::GlowFrameDisplayPtr& glowFrame() const noexcept { return _frame; }
    const std::vector<engine::displaylist::ImagePtr>& icons() const noexcept { return _icons; }

private:
    struct Parts {
        engine::displaylist::DisplayObjectPtr skin;
        components::GlowFrameDisplayPtr frame;
        std::vector<engine::displaylist::ImagePtr> icons;
        engine::texture::TexturePtr full;
        engine::texture::TexturePtr empty;
    };
    static Parts makeParts(const engine::assets::AssetStore& assets);
    PlayerCountButton(Parts parts, int32_t playerCount);
    void step();
    void paint();

    components::GlowFrameDisplayPtr _frame;
    std::vector<engine::displaylist::ImagePtr> _icons;
    engine::texture::TexturePtr _full;
    engine::texture::TexturePtr _empty;
    int32_t _count = 0;
};

}  // namespace tavimore::display::game::ui::popups
