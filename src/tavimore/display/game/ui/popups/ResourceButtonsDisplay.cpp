/*
 * Arranges three resource buttons, two above one, in a box of fixed size and reports that box as
 * its bounds. Buttons come from the static resourceButton, which the popup for receiving diplomacy
 * uses as well, so a change there shows in both. The sprite adds no listeners; its user attaches
 * them through buttons().
 */
#include "tavimore/display/game/ui/popups/ResourceButtonsDisplay.h"

#include <algorithm>
#include <cmath>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/HighlightedImage.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(ResourceButtonsDisplay, "com.veltrane.display.game.ui.popups::ResourceButtonsDisplay",
                   engine::displaylist::Sprite)

std::shared_ptr<components::GlowFrameIconButton> ResourceButtonsDisplay::resourceButton(
    const engine::assets::AssetStore& assets, uint32_t color) {
    // A new icon is made for each button, as the tint is set on the icon itself.
    auto icon = std::make_shared<components::HighlightedImage>(
        PopupParts::texture(assets, "ui/popup/colonize_white/resource_button_bg"),
        PopupParts::texture(assets, "ui/popup/colonize_white/resource_button_highlight"));
    icon->setColor(color);
    icon->setBlendMode(engine::render::BlendMode::Add);
    return std::make_shared<components::GlowFrameIconButton>(icon, assets);
}

ResourceButtonsDisplay::ResourceButtonsDisplay(const engine::assets::AssetStore& assets) {
    const double size = PopupParts::ICON_BUTTON_SIZE;
    // Were size 80, the upper pair would start at y 18 + 4 = 22 and at x 8 and 92, the third
    // button at x 50 and y 106.
    const double top = std::trunc((HEIGHT - 2 * size - GAP) / 2) + 4;
    const double pairX = std::trunc((WIDTH - 2 * size - GAP) / 2);
    for (const auto& type : model::ResourceType::all()) {
        const auto i = static_cast<size_t>(type->index());
        auto button = resourceButton(assets, type->color);
        if (i < 2) {
            button->setPosition(pairX + static_cast<double>(i) * (size + GAP), top);
        } else {
            button->setPosition(std::trunc((WIDTH - size) / 2), top + size + GAP);
        }
        addChild(button);
        _buttons[i] = std::move(button);
    }
}

runtime::geom::Rectangle ResourceButtonsDisplay::getBounds(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return runtime::geom::Rectangle(0, 0, WIDTH, HEIGHT);
    // A shortcut without a matrix for an unrotated sprite measured in its parent. The null test
    // comes first because without a parent, a null target would equal parent().
    if (targetSpace && targetSpace == parent() && rotation() == 0) {
        double x = this->x() - pivotX() * scaleX();
        double y = this->y() - pivotY() * scaleY();
        double w = WIDTH * scaleX();
        double h = HEIGHT * scaleY();
        // A mirrored axis gives a negative extent, so the origin moves to the other side: x 200
        // with scale -1 gives w -180 and becomes x 20, w 180.
        if (w < 0) {
            x += w;
            w = -w;
        }
        if (h < 0) {
            y += h;
            h = -h;
        }
        return runtime::geom::Rectangle(x, y, w, h);
    }
    const runtime::geom::Matrix m = getTransformationMatrix(targetSpace);
    const double x0 = m.transformX(0, 0);
    const double y0 = m.transformY(0, 0);
    const double x1 = m.transformX(WIDTH, HEIGHT);
    const double y1 = m.transformY(WIDTH, HEIGHT);
    return runtime::geom::Rectangle(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0));
}

}  // namespace tavimore::display::game::ui::popups
