/*
 * Centres a caller's icon in a square glow frame and uses the pair as one skin for every button
 * state. makeParts checks and places the parts before the Button base is built; the base's
 * callback then changes the dot's visibility and returns the same skin.
 */
#include "tavimore/display/components/GlowFrameIconButton.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Sprite.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(GlowFrameIconButton, "com.veltrane.display.components::GlowFrameIconButton", engine::ui::Button)

GlowFrameIconButton::Parts GlowFrameIconButton::makeParts(engine::displaylist::DisplayObjectPtr icon,
                                                          const engine::assets::AssetStore& assets) {
    // Checked first, because the centring below reads the icon's size.
    if (!icon) {
        throw runtime::error::ArgumentError("icon must not be null");
    }
    Parts parts;
    parts.frame = GlowFrameDisplay::createSquare(assets, true);
    auto skin = std::make_shared<engine::displaylist::Sprite>();
    skin->addChild(parts.frame);
    skin->addChild(icon);
    // A 40 × 32 icon goes to (22, 26), from 22.5 and 26.5. One larger than the frame gets negative
    // offsets and overhangs on both sides.
    icon->setPosition(std::trunc((parts.frame->w() - icon->width()) / 2),
                      std::trunc((parts.frame->h() - icon->height()) / 2));
    parts.icon = std::move(icon);
    parts.skin = skin;
    return parts;
}

GlowFrameIconButton::GlowFrameIconButton(engine::displaylist::DisplayObjectPtr icon,
                                         const engine::assets::AssetStore& assets)
    : GlowFrameIconButton(makeParts(std::move(icon), assets)) {}

GlowFrameIconButton::GlowFrameIconButton(Parts parts)
    : Button([skin = parts.skin, frame = parts.frame](State state) {
          // The callback holds its own copies of the pointers, taken before the member
          // initialisers move them out of parts.
          frame->setDotImageVisible(state != State::Disabled);
          return skin;
      }),
      _frame(std::move(parts.frame)),
      _icon(std::move(parts.icon)) {
    setDownAlpha(0.5);
    setDisabledAlpha(0.5);
}

}  // namespace tavimore::display::components
