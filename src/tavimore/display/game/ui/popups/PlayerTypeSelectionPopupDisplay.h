#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/SliceImage.h"
#include "tavimore/display/components/NoDiacriticsTextInput.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/PopupDisplay.h"

namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::display::game::ui::popups {

// The name and kind of one seat of a local game: a name input and five big
// buttons (human, three computer levels, empty seat) that the host listens
// to. An empty name stands for the seat's numbered default name.
class PlayerTypeSelectionPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(PlayerTypeSelectionPopupDisplay)
public:
    static constexpr double WIDTH = 420;
    static constexpr double HEIGHT = 700;
    static constexpr double BUTTON_WIDTH = 340;
    static constexpr double LEFT = 40;
    static constexpr double TOP = 35;
    static constexpr double CAPTION_HEIGHT = 40;
    static constexpr double INPUT_FRAME_HEIGHT = 60;
    static constexpr double INPUT_HEIGHT = 52;
    static constexpr double INPUT_PADDING = 10;
    static constexpr double PROMPT_ALPHA = 0.6;
    static constexpr const char* INPUT_FRAME_TEXTURE = "ui/menu/chat_frame";

    // `seatIndex` counts from 0. Argument errors for a null store or locale
    // service and missing art.
    PlayerTypeSelectionPopupDisplay(int32_t seatIndex, const std::optional<std::string>& playerName,
                                    std::shared_ptr<engine::assets::AssetStore> assets,
                                    std::shared_ptr<const locale::LocaleService> texts);

    // The typed name, or the seat's default name when none is typed; both
    // without accents.
    std::string playerName() const;

    // A big button with that caption, added under the last one.
    std::shared_ptr<components::PanelButton> addButton(const std::string& text);

    const std::shared_ptr<components::NoDiacriticsTextInput>& nameInput() const noexcept { return _input; }
    const std::shared_ptr<components::PanelButton>& humanButton() const noexcept { return _human; }
    const std::shared_ptr<components::PanelButton>& aiEasyButton() const noexcept { return _easy; }
    const std::shared_ptr<components::PanelButton>& aiNormalButton() const noexcept { return _normal; }
    const std::shared_ptr<components::PanelButton>& aiHardButton() const noexcept { return _hard; }
    const std::shared_ptr<components::PanelButton>& noneButton() const noexcept { return _none; }

private:
    std::shared_ptr<components::PanelButton> addButtonAfter(const std::string& text, double gap);

    std::shared_ptr<components::NoDiacriticsTextInput> _input;
    std::shared_ptr<components::PanelButton> _human;
    std::shared_ptr<components::PanelButton> _easy;
    std::shared_ptr<components::PanelButton> _normal;
    std::shared_ptr<components::PanelButton> _hard;
    std::shared_ptr<components::PanelButton> _none;
    double _nextTop = 0;
};

}  // namespace tavimore::display::game::ui::popups
