#pragma once

#include <memory>

#include "tavimore/display/game/ui/actions/ActionDisplay.h"

namespace tavimore::display::game::ui::actions::buttons {

// The 52 wide accept, cancel and back buttons of the bar: one additive icon
// centred in the box (in whole units), drawn at the pressed alpha.
class ButtonActionDisplay : public ActionDisplay {
    ORVIK_CLASS(ButtonActionDisplay)
public:
    static constexpr double WIDTH = 52;

    // Argument errors for a null texture.
    ButtonActionDisplay(engine::texture::TexturePtr backgroundTexture, engine::texture::TexturePtr iconTexture);

    const std::shared_ptr<engine::displaylist::Image>& iconImage() const noexcept { return _icon; }

protected:
    void batchContents(components::MultiQuadBatch& batch) override;

private:
    std::shared_ptr<engine::displaylist::Image> _icon;
};

}  // namespace tavimore::display::game::ui::actions::buttons
