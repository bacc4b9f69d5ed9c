/*
 * Assembles a frame and an avatar card into one sprite and uses that sprite as the button's skin
 * in every state. makeParts runs first, so the private constructor can give the Button base a
 * callback that already holds the finished skin and frame. On each call the callback switches the
 * frame's dot to suit the state and returns the same skin.
 */
#include "tavimore/display/components/GlowFrameAmbassadorButton.h"

#include <cmath>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Sprite.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/model/Species.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(GlowFrameAmbassadorButton, "com.veltrane.display.components::GlowFrameAmbassadorButton",
                   engine::ui::Button)

GlowFrameAmbassadorButton::Parts GlowFrameAmbassadorButton::makeParts(std::string_view name,
                                                                      const model::Species& species,
                                                                      const engine::assets::AssetStore& assets) {
    Parts parts;
    parts.frame = GlowFrameDisplay::createForAmbassadorButton(assets, true);
    // The avatar picture is looked up by the species' fullName, the symbol by its name. There are
    // no victory points, so both victory-point textures are null.
    parts.avatar = std::make_shared<NewRoundAvatarDisplay>(
        name, species.color, std::nullopt, assets.texture("ui/species/avatars/" + species.fullName),
        assets.texture("ui/popup/button_normal_background"), assets.texture("ui/species/symbols/" + species.name),
        assets.texture("ui/species/symbol_background_glow"), nullptr, nullptr, assets);
    // Centred in the frame, then 6 up.
    parts.avatar->setPosition(std::trunc((parts.frame->w() - NewRoundAvatarDisplay::WIDTH) / 2),
                              std::trunc((parts.frame->h() - NewRoundAvatarDisplay::HEIGHT) / 2) - 6);
    // The frame is added first so that the avatar is drawn over it.
    auto skin = std::make_shared<engine::displaylist::Sprite>();
    skin->addChild(parts.frame);
    skin->addChild(parts.avatar);
    parts.skin = skin;
    return parts;
}

GlowFrameAmbassadorButton::GlowFrameAmbassadorButton(std::string_view name, const model::Species& species,
                                                     const engine::assets::AssetStore& assets)
    : GlowFrameAmbassadorButton(makeParts(name, species, assets)) {}

// The base is initialised before the members, so the callback copies its pointers from parts
// before the moves below empty them. It shares ownership of skin and frame with the button.
GlowFrameAmbassadorButton::GlowFrameAmbassadorButton(Parts parts)
    : Button([skin = parts.skin, frame = parts.frame](State state) {
          frame->setDotImageVisible(state != State::Disabled);
          return skin;
      }),
      _frame(std::move(parts.frame)),
      _avatar(std::move(parts.avatar)) {
    setDownAlpha(0.5);
    // Full alpha leaves the missing dot as the sign of the disabled state.
    setDisabledAlpha(1);
}

}  // namespace tavimore::display::components
