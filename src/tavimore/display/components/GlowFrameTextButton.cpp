#include "tavimore/display/components/GlowFrameTextButton.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Sprite.h"
#include "orvik/util/DiacriticsRemove.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(GlowFrameTextButton, "com.veltrane.display.components::GlowFrameTextButton", engine::ui::Button)

GlowFrameTextButton::Parts GlowFrameTextButton::makeParts(const std::string& text,
                                                          const engine::assets::AssetStore& assets) {
    Parts parts;
    parts.frame = GlowFrameDisplay::createRectangular(assets, true);
    parts.text = std::make_shared<engine::text::TextField>(
        parts.frame->w(), TEXT_HEIGHT, orvik::util::DiacriticsRemove::remove(text).value_or(""), assets.font(FONT), 0,
        0xFFFFFF);
    parts.text->setBlendMode(engine::render::BlendMode::Add);
    // The frame's rim is even all round and its dot sits on the lower rim, so
    // the text box stands in the frame's middle, not at its top: at the top
    // the letters read well above the middle.
    parts.text->setY(std::trunc((parts.frame->h() - TEXT_HEIGHT) / 2));
    auto skin = std::make_shared<engine::displaylist::Sprite>();
    skin->addChild(parts.frame);
    skin->addChild(parts.text);
    parts.skin = skin;
    return parts;
}

GlowFrameTextButton::GlowFrameTextButton(const std::string& text, const engine::assets::AssetStore& assets)
    : GlowFrameTextButton(makeParts(text, assets)) {}

GlowFrameTextButton::GlowFrameTextButton(Parts parts)
    : Button([skin = parts.skin, frame = parts.frame](State state) {
          frame->setDotImageVisible(state != State::Disabled);
          return skin;
      }),
      _frame(std::move(parts.frame)),
      _textField(std::move(parts.text)) {
    setDownAlpha(0.5);
    setDisabledAlpha(0.35);
}

}  // namespace tavimore::display::components
