#pragma once

#include <memory>
#include <string>

#include "tavimore/display/components/PlayerAvatarDisplay.h"
#include "tavimore/display/game/ui/PopupDisplay.h"

namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model {
class Species;
}

namespace tavimore::display::game::ui::popups {

// "It's your turn" under the card of the human player who acts at this
// device. Closed by its host on a tap anywhere.
class BeginTurnPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(BeginTurnPopupDisplay)
public:
    static constexpr double WIDTH = 400;
    static constexpr double HEIGHT = 420;
    // Where the card's bottom edge stands.
    static constexpr double CARD_BOTTOM = 326;

    // Argument errors for a null store or locale service.
    BeginTurnPopupDisplay(const std::string& playerName, const model::Species& species,
                          std::shared_ptr<engine::assets::AssetStore> assets,
                          std::shared_ptr<const locale::LocaleService> texts);

    const std::shared_ptr<components::PlayerAvatarDisplay>& playerCard() const noexcept { return _card; }
    const engine::text::TextFieldPtr& yourTurnText() const noexcept { return _yourTurn; }
    const engine::text::TextFieldPtr& tapLine() const noexcept { return _tapLine; }

private:
    std::shared_ptr<components::PlayerAvatarDisplay> _card;
    engine::text::TextFieldPtr _yourTurn;
    engine::text::TextFieldPtr _tapLine;
};

}  // namespace tavimore::display::game::ui::popups
