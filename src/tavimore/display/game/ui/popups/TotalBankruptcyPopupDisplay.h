#pragma once

#include <memory>
#include <string>

#include "tavimore/display/components/PlayerAvatarDisplay.h"
#include "tavimore/display/game/ui/PopupDisplay.h"

namespace orvik::random {
class Random;
}
namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model {
class Species;
}

namespace tavimore::display::game::ui::popups {

// A player who could not pay its upkeep has lost: "You have lost!" for
// the device's own player (`toPlayer`), else "<name> has lost!", the card
// and one flavour line. The name is shown without accents. The line only decorates: it is drawn from a
// generator of its own (by default seeded from the clock), never the
// game's, so it touches no game state and differs between showings.
// Closed by its host on a tap anywhere.
class TotalBankruptcyPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(TotalBankruptcyPopupDisplay)
public:
    static constexpr double WIDTH = 460;
    static constexpr double HEIGHT = 500;
    static constexpr double DESCRIPTION_TOP = 58;
    static constexpr double DESCRIPTION_HEIGHT = 46;
    static constexpr double CARD_BOTTOM = 412;
    static constexpr double FLAVOR_HEIGHT = 44;

    // `flavor` null: a generator seeded from the clock. Argument errors for
    // a null store or locale service.
    TotalBankruptcyPopupDisplay(const std::string& playerName, const model::Species& species, bool toPlayer,
                                std::shared_ptr<engine::assets::AssetStore> assets,
                                std::shared_ptr<const locale::LocaleService> texts,
                                std::shared_ptr<orvik::random::Random> flavor = nullptr);

    const engine::text::TextFieldPtr& titleText() const noexcept { return _title; }
    const engine::text::TextFieldPtr& descriptionText() const noexcept { return _description; }
    const std::shared_ptr<components::PlayerAvatarDisplay>& playerCard() const noexcept { return _card; }
    const engine::text::TextFieldPtr& flavorText() const noexcept { return _flavor; }
    const engine::text::TextFieldPtr& tapLine() const noexcept { return _tapLine; }

private:
    engine::text::TextFieldPtr _title;
    engine::text::TextFieldPtr _description;
    std::shared_ptr<components::PlayerAvatarDisplay> _card;
    engine::text::TextFieldPtr _flavor;
    engine::text::TextFieldPtr _tapLine;
};

}  // namespace tavimore::display::game::ui::popups
