#pragma once

#include <array>
#include <memory>

#include "engine/displaylist/Sprite.h"
#include "tavimore/display/components/GlowFrameIconButton.h"

namespace engine::assets {
class AssetStore;
}

namespace tavimore::display::game::ui::popups {

// The three resource buttons that take an ambassador's place in the start
// diplomacy popup: Money and Science side by side, Materials centred below,
// the block centred in a fixed 180 × 200 box (an ambassador button's size),
// which is its bounds whatever its children.
class ResourceButtonsDisplay : public engine::displaylist::Sprite {
    ORVIK_CLASS(ResourceButtonsDisplay)
public:
    static constexpr double WIDTH = 180;
    static constexpr double HEIGHT = 200;
    static constexpr double GAP = 4;

    // Argument errors name a missing texture.
    explicit ResourceButtonsDisplay(const engine::assets::AssetStore& assets);

    // By ResourceType index.
    const std::array<std::shared_ptr<components::GlowFrameIconButton>, 3>& buttons() const noexcept {
        return _buttons;
    }

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;

    // A resource button as the diplomacy popups make it: the colonization
    // plate tinted with the type's colour, additive.
    static std::shared_ptr<components::GlowFrameIconButton> resourceButton(const engine::assets::AssetStore& assets,
                                                                           uint32_t color);

private:
    std::array<std::shared_ptr<components::GlowFrameIconButton>, 3> _buttons;
};

}  // namespace tavimore::display::game::ui::popups
