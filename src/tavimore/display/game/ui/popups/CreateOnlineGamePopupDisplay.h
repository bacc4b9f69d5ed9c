#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/display/components/GlowFrameTextButton.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/popups/PlayerCountButton.h"

namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::display::game::ui::popups {

// The settings of a new online game: the player count (2 to 6) and public
// or private access. The host listens to the buttons itself; the popup's
// own listeners on the count and access buttons are added first, so the
// host reads the new count or access in the same trigger.
class CreateOnlineGamePopupDisplay : public PopupDisplay {
    ORVIK_CLASS(CreateOnlineGamePopupDisplay)
public:
    static constexpr double WIDTH = 480;
    static constexpr double HEIGHT = 320;
    static constexpr double EDGE_MARGIN = 40;
    static constexpr double TEXT_FIELD_WIDTH = 170;
    static constexpr double BUTTON_EDGE_MARGIN = 65;
    static constexpr double FIRST_ROW_TOP = 95;
    static constexpr double ROW_SPACING = 75;
    static constexpr double ROW_GAP = 15;

    // Argument errors for a null store or locale service and missing art.
    CreateOnlineGamePopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                                 std::shared_ptr<const locale::LocaleService> texts, int32_t playerCount,
                                 bool publicAccess);

    bool publicAccess() const noexcept { return _publicAccess; }
    const std::shared_ptr<PlayerCountButton>& playerCountButton() const noexcept { return _count; }
    const std::shared_ptr<components::GlowFrameTextButton>& accessButton() const noexcept { return _access; }
    const std::shared_ptr<components::GlowFrameTextButton>& confirmButton() const noexcept { return _confirm; }
    const std::shared_ptr<components::GlowFrameTextButton>& cancelButton() const noexcept { return _cancel; }

private:
    void showAccess();

    std::shared_ptr<const locale::LocaleService> _texts;
    bool _publicAccess;
    std::shared_ptr<PlayerCountButton> _count;
    std::shared_ptr<components::GlowFrameTextButton> _access;
    std::shared_ptr<components::GlowFrameTextButton> _confirm;
    std::shared_ptr<components::GlowFrameTextButton> _cancel;
};

}  // namespace tavimore::display::game::ui::popups
