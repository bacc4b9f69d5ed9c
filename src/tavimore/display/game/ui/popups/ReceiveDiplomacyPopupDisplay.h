#pragma once

#include <array>
#include <memory>
#include <string>

#include "tavimore/display/components/GlowFrameIconButton.h"
#include "tavimore/display/components/GlowFrameTextButton.h"
#include "tavimore/display/components/NewRoundAvatarDisplay.h"
#include "tavimore/display/game/ui/PopupDisplay.h"

namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model {
class Species;
}

namespace tavimore::display::game::ui::popups {

// The answer to a proposed ambassador exchange: the proposing player's card,
// a resource button per type whose production would rise, "or" and a reject
// button. A tap is RESOURCE_TYPE_TRIGGERED_EVENT (not bubbling) with the
// ResourceType, or null for reject.
class ReceiveDiplomacyPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(ReceiveDiplomacyPopupDisplay)
public:
    static constexpr double WIDTH = 440;
    static constexpr double HEIGHT = 500;
    static constexpr double CARD_TOP = 80;
    static constexpr double BUTTONS_TOP = 264;
    static constexpr double BUTTON_SPACING = 20;
    static constexpr double REJECT_BOTTOM_INSET = 22;
    static constexpr const char* RESOURCE_TYPE_TRIGGERED_EVENT = "resourceTypeReceiveDiplomacyPopupDisplayEvent";

    // Argument errors for a null store or locale service.
    ReceiveDiplomacyPopupDisplay(const std::string& playerName, const model::Species& species,
                                 std::shared_ptr<engine::assets::AssetStore> assets,
                                 std::shared_ptr<const locale::LocaleService> texts);

    // The three resource buttons; reject stays enabled.
    void setButtonsEnabled(bool moneyEnabled, bool scienceEnabled, bool materialsEnabled);

    const engine::text::TextFieldPtr& titleText() const noexcept { return _title; }
    const engine::text::TextFieldPtr& subtitleText() const noexcept { return _subtitle; }
    const engine::text::TextFieldPtr& orText() const noexcept { return _or; }
    const std::shared_ptr<components::NewRoundAvatarDisplay>& playerCard() const noexcept { return _card; }
    // By ResourceType index.
    const std::array<std::shared_ptr<components::GlowFrameIconButton>, 3>& resourceButtons() const noexcept {
        return _buttons;
    }
    const std::shared_ptr<components::GlowFrameTextButton>& rejectButton() const noexcept { return _reject; }

private:
    engine::text::TextFieldPtr _title;
    engine::text::TextFieldPtr _subtitle;
    engine::text::TextFieldPtr _or;
    std::shared_ptr<components::NewRoundAvatarDisplay> _card;
    std::array<std::shared_ptr<components::GlowFrameIconButton>, 3> _buttons;
    std::shared_ptr<components::GlowFrameTextButton> _reject;
};

}  // namespace tavimore::display::game::ui::popups
