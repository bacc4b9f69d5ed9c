/*
 * Offers two icon buttons side by side, victory points on the left and the discovery's bonus on
 * the right, with an "or" between them and a caption below each. A press on either button is sent
 * on as the popup's own event, so a host can listen to the popup alone. flash() serves both
 * buttons: it puts a tween of the button's alpha on the given clock and reports its end through
 * another popup event.
 */
#include "tavimore/display/game/ui/popups/DiscoveryPopupDisplay.h"

#include <cmath>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/Tween.h"
#include "engine/displaylist/Sprite.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(DiscoveryPopupDisplay, "com.veltrane.display.game.ui.popups::DiscoveryPopupDisplay", PopupDisplay)

namespace {

using engine::text::HAlign;

// The victory point token with its "2" in black, laid into a box 2 narrower
// and 4 lower than the token, centred on it.
engine::displaylist::DisplayObjectPtr vpIcon(const engine::assets::AssetStore& assets) {
    auto icon = std::make_shared<engine::displaylist::Sprite>();
    auto token = PopupParts::image(assets, DiscoveryPopupDisplay::VP_TEXTURE);
    icon->addChild(token);
    const double w = token->texture()->width();
    const double h = token->texture()->height();
    auto two = PopupParts::text(assets, PopupParts::VP_FONT, w - 2, h - 4, "2", 0x000000, HAlign::Center, false);
    // Centred on the token.
    two->setPosition(1, 2);
    icon->addChild(two);
    return icon;
}

}  // namespace

DiscoveryPopupDisplay::DiscoveryPopupDisplay(const std::string& discoveryText,
                                             engine::displaylist::DisplayObjectPtr discoveryIcon,
                                             std::shared_ptr<engine::assets::AssetStore> assets,
                                             std::shared_ptr<const locale::LocaleService> texts)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT) {
    const locale::LocaleService& locale = PopupParts::required(texts);
    const engine::assets::AssetStore& store = *_assetManager;
    const double half = WIDTH / 2;
    const double size = PopupParts::ICON_BUTTON_SIZE;
    // Centres a button within its 170 wide half; the bonus button uses the same offset, shifted by
    // half. If the button size were 70, left would be 50 and the buttons would span 50 to 120 and
    // 220 to 290.
    const double left = std::trunc((half - size) / 2);

    auto title = PopupParts::text(store, PopupParts::TITLE_FONT, WIDTH, PopupParts::TITLE_HEIGHT,
                                  PopupParts::gameText(locale, UIConst::DISCOVERY_POPUP_DISCOVERY_LABEL),
                                  PopupParts::GLOW_BLUE, HAlign::Center);
    title->setY(PopupParts::TITLE_INSET);
    addChild(title);

    _vpButton = std::make_shared<components::GlowFrameIconButton>(vpIcon(store), store);
    _vpButton->setPosition(left, BUTTON_TOP);
    _bonusButton = std::make_shared<components::GlowFrameIconButton>(std::move(discoveryIcon), store);
    _bonusButton->setPosition(half + left, BUTTON_TOP);
    addChild(_vpButton);
    addChild(_bonusButton);
    // The popup owns both buttons, so it outlives every trigger.
    _vpButton->addNoticeListener(engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) {
        PopupNotice notice(VP_TRIGGERED_EVENT);
        dispatchNotice(notice);
    });
    _bonusButton->addNoticeListener(engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) {
        PopupNotice notice(BONUS_TRIGGERED_EVENT);
        dispatchNotice(notice);
    });

    // The label fills the gap between the buttons: with a size of 70 it spans 120 to 220. With an
    // odd size such as 75, left truncates to 47 and the label starts one unit after the left
    // button's edge.
    auto orLabel = PopupParts::text(store, PopupParts::LABEL_FONT, 2 * left, size,
                                    PopupParts::gameText(locale, UIConst::DISCOVERY_POPUP_OR_LABEL),
                                    PopupParts::GLOW_BLUE, HAlign::Center);
    orLabel->setPosition(half - left, BUTTON_TOP);
    orLabel->setTouchable(false);
    addChild(orLabel);

    // Each caption is 160 wide and starts 5 inside its half, so the two span 5 to 165 and 175 to
    // 335 and keep 10 between them.
    auto caption = [&](const std::string& content, double x) {
        auto field = PopupParts::text(store, PopupParts::DESCRIPTION_FONT, half - 10, 40, content,
                                      PopupParts::GLOW_BLUE, HAlign::Center);
        field->setWordWrap(true);
        field->setVAlign(engine::text::VAlign::Top);
        field->setPosition(x + 5, CAPTION_TOP);
        addChild(field);
    };
    caption(PopupParts::gameText(locale, UIConst::DISCOVERY_POPUP_VP_LABEL), 0);
    caption(discoveryText, half);
}

void DiscoveryPopupDisplay::flash(const std::shared_ptr<components::GlowFrameIconButton>& button,
                                  engine::animation::AnimationClock& clock) {
    // One leg of the flash lasts 2 / (2 * 5) = 0.2 seconds. A dim and its return take two legs, so
    // the five dims fill the 2 seconds.
    auto tween = std::make_shared<engine::animation::Tween>(button.get(), FLASH_ANIM_DURATION / (2 * FLASH_COUNT));
    // The closures hold the button weakly, so a tween still on the clock does not keep it alive.
    // Once the button is gone, the getter answers full alpha and the setter does nothing.
    std::weak_ptr<components::GlowFrameIconButton> weakButton = button;
    tween->animate(
        [weakButton] {
            auto b = weakButton.lock();
            return b ? b->alpha() : 1.0;
        },
        [weakButton](double value) {
            if (auto b = weakButton.lock()) b->setAlpha(value);
        },
        FLASH_ALPHA);
    // The count has to stay even: legs alternate between dimming and returning, and an odd number
    // would end on a dimmed button.
    tween->setRepeatCount(2 * FLASH_COUNT);
    tween->setReverse(true);
    // The popup is held weakly too; if it is gone when the tween completes, no event is sent.
    std::weak_ptr<DiscoveryPopupDisplay> weakSelf = selfAs<DiscoveryPopupDisplay>();
    tween->onComplete([weakSelf] {
        if (auto self = weakSelf.lock()) {
            PopupNotice notice(FLASHING_FINISHED_EVENT);
            self->dispatchNotice(notice);
        }
    });
    // Added last, so that the repeats, the reversal and the completion handler are in place before
    // the clock can advance the tween.
    clock.add(tween);
}

}  // namespace tavimore::display::game::ui::popups
