#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tavimore/display/components/NewRoundAvatarDisplay.h"
#include "tavimore/display/components/PlayerAvatarDisplay.h"

namespace engine::assets {
class AssetStore;
}
namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model {
class Species;
}

namespace tavimore::display::game::ui::popups {

// The seat cards of the announcement, battle and diplomacy popups, built
// alike wherever a player is shown.
class SeatCards {
public:
    SeatCards() = delete;

    // A player's 280 × 313 card: the name, the species' name upper-cased as
    // the species line (`upperCaseSpecies` false: as looked up), its colour,
    // portrait and symbol on the big name plate.
    static std::shared_ptr<components::PlayerAvatarDisplay> player(const engine::assets::AssetStore& assets,
                                                                   const locale::LocaleService& texts,
                                                                   std::string_view name,
                                                                   const model::Species& species,
                                                                   bool upperCaseSpecies = true);
    // The card of a side that is no player (the ancients, the galactic
    // centre's defence): only the "species_ui" text of `key` upper-cased,
    // over that picture; no species line, no symbol.
    static std::shared_ptr<components::PlayerAvatarDisplay> special(const engine::assets::AssetStore& assets,
                                                                    const locale::LocaleService& texts,
                                                                    std::string_view key, std::string_view picture);
    // A 130 × 160 card on the normal name plate, with the victory points
    // as given or, null, no badge.
    static std::shared_ptr<components::NewRoundAvatarDisplay> small(const engine::assets::AssetStore& assets,
                                                                    std::string_view name,
                                                                    const model::Species& species,
                                                                    const std::optional<std::string>& vp);
    // Pivot at the card's bottom-left corner, centred on `centreX`, its
    // bottom edge on `bottomY`.
    static void standOn(components::AvatarDisplay& card, double centreX, double bottomY);
};

}  // namespace tavimore::display::game::ui::popups
