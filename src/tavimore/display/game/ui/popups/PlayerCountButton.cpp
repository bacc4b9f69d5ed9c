/*
 * A button that steps through player counts on each trigger and shows the count as a row of full
 * and empty icons. makeParts() builds the skin before the base button exists, the private
 * constructor hands it over, and step() then changes the count and calls paint(). The icons are
 * shared between skin and button, so swapping their textures changes the picture without
 * rebuilding anything.
 */
#include "tavimore/display/game/ui/popups/PlayerCountButton.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Sprite.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(PlayerCountButton, "com.veltrane.display.game.ui.popups::PlayerCountButton", engine::ui::Button)

PlayerCountButton::Parts PlayerCountButton::makeParts(const engine::assets::AssetStore& assets) {
    Parts parts;
    parts.full = PopupParts::texture(assets, FULL_TEXTURE);
    parts.empty = PopupParts::texture(assets, EMPTY_TEXTURE);
    auto skin = std::make_shared<engine::displaylist::Sprite>();
    parts.frame = std::make_shared<components::GlowFrameDisplay>(
        WIDTH, HEIGHT, PopupParts::texture(assets, components::GlowFrameDisplay::FRAME_TEXTURE),
        PopupParts::texture(assets, components::GlowFrameDisplay::DOT_TEXTURE));
    skin->addChild(parts.frame);
    // Six icons spread evenly across the frame, centred in its upper part
    // above the dot.
    const double iw = parts.full->width();
    const double ih = parts.full->height();
    // Six icons leave seven equal gaps, counting both outer edges, so the last icon ends one gap
    // before the right side. The size is measured on the full texture, and paint() later swaps
    // textures without moving the icons.
    const double gap = (WIDTH - MAX_COUNT * iw) / (MAX_COUNT + 1);
    for (int32_t i = 0; i < MAX_COUNT; ++i) {
        auto icon = std::make_shared<engine::displaylist::Image>(parts.empty);
        icon->setPosition(std::round(gap + i * (iw + gap)), std::round((HEIGHT - 8 - ih) / 2));
        icon->setTouchable(false);
        skin->addChild(icon);
        parts.icons.push_back(icon);
    }
    parts.skin = skin;
    return parts;
}

PlayerCountButton::PlayerCountButton(const engine::assets::AssetStore& assets, int32_t playerCount)
    : PlayerCountButton(makeParts(assets), playerCount) {}

// The base is initialised before the members, so the lambda copies the skin and frame pointers
// before `parts.frame` is moved from. The same skin is returned for every state; only the frame's
// dot differs.
PlayerCountButton::PlayerCountButton(Parts parts, int32_t playerCount)
    : Button([skin = parts.skin, frame = parts.frame](State state) {
          frame->setDotImageVisible(state != State::Disabled);
          return skin;
      }),
      _frame(std::move(parts.frame)),
      _icons(std::move(parts.icons)),
      _full(std::move(parts.full)),
      _empty(std::move(parts.empty)),
      _count(playerCount - 1) {
    setDownAlpha(0.5);
    // The hidden dot marks the disabled state, so the button is not faded as well.
    setDisabledAlpha(1);
    // The count was stored one too low so that this first step lands on the requested value and
    // paints it: 4 is stored as 3 and becomes 4. A request out of range ends at MIN_COUNT.
    step();
    addNoticeListener(TRIGGERED, [this](engine::notice::Notice&) { step(); });
}

void PlayerCountButton::step() {
    ++_count;
    // Wraps past the maximum, and also catches a starting value below the minimum.
    if (_count > MAX_COUNT || _count < MIN_COUNT) {
        _count = MIN_COUNT;
    }
    paint();
}

void PlayerCountButton::paint() {
    for (size_t i = 0; i < _icons.size(); ++i) {
        // With a count of 3, icons 0 to 2 are full and 3 to 5 empty.
        _icons[i]->setTexture(static_cast<int32_t>(i) < _count ? _full : _empty);
    }
}

}  // namespace tavimore::display::game::ui::popups
