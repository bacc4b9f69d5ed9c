#pragma once

#include <memory>
#include <string>

#include "tavimore/display/components/GlowFrameTextButton.h"
#include "tavimore/display/game/ui/PopupDisplay.h"

namespace tavimore::display::game::ui::popups {

// A yes-or-no question of the menus (leaving an online game, registering an
// account…). The caller passes finished texts; the title and the text have
// their accents removed, as the bitmap fonts hold plain Latin letters only.
class ConfirmationPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(ConfirmationPopupDisplay)
public:
    static constexpr double WIDTH = 480;
    static constexpr double HEIGHT = 320;
    static constexpr double EDGE_MARGIN = 40;
    static constexpr double BUTTON_WIDTH = 140;
    static constexpr double BUTTON_HEIGHT = 56;
    static constexpr double BUTTON_EDGE_MARGIN = 65;
    static constexpr const char* CONFIRM_TRIGGERED_EVENT = "confirmConfirmationPopupDisplayEvent";
    static constexpr const char* CANCEL_TRIGGERED_EVENT = "cancelConfirmationPopupDisplayEvent";
    // The description's top, under the title's separator.
    static constexpr double TEXT_TOP = 80;

    // Argument errors for a null store and for missing art.
    ConfirmationPopupDisplay(const std::string& title, const std::string& text, const std::string& confirmCaption,
                             const std::string& cancelCaption, std::shared_ptr<engine::assets::AssetStore> assets);

    const std::shared_ptr<engine::text::TextField>& titleField() const noexcept { return _title; }
    const std::shared_ptr<engine::text::TextField>& textField() const noexcept { return _text; }
    const std::shared_ptr<components::GlowFrameTextButton>& confirmButton() const noexcept { return _confirm; }
    const std::shared_ptr<components::GlowFrameTextButton>& cancelButton() const noexcept { return _cancel; }

private:
    std::shared_ptr<engine::text::TextField> _title;
    std::shared_ptr<engine::text::TextField> _text;
    std::shared_ptr<components::GlowFrameTextButton> _confirm;
    std::shared_ptr<components::GlowFrameTextButton> _cancel;
};

}  // namespace tavimore::display::game::ui::popups
