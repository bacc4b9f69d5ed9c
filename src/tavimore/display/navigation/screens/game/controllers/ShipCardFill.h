#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "orvik/collection/TypedList.h"

namespace tavimore::display::game::ui::popups {
class ShipCardsPopupDisplay;
}
namespace tavimore::model {
class Species;
}
namespace tavimore::model::player {
class PlayerModel;
}
namespace tavimore::model::ship {
class Ship;
class ShipPart;
class ShipType;
}  // namespace tavimore::model::ship

namespace tavimore::display::navigation::screens::game::controllers {

// How a ship type's card in the fleet, move and build popups is filled from
// a blueprint: the stats (each enabled above 0, the power always), the fixed
// parts by name (without a part that only adds initiative: the card's
// initiative markers stand for it) and the slots in order (the placed part,
// else the slot's basic part, else "[dummy]" with the custom look).
class ShipCardFill {
public:
    using Slots = orvik::collection::TypedListPtr<model::ship::ShipPart>;
    using StatSink = std::function<void(std::string_view stat, std::string value, bool enabled)>;
    using FixedPartSink = std::function<void(const std::string& name)>;
    using SlotPartSink = std::function<void(const std::string& name, bool basicLook)>;

    static constexpr const char* EMPTY_SLOT = "[dummy]";

    // `slots` is a scratch list, cleared and reused. With `allBasicLook`
    // every placed part gets the basic-part look (the ancients' cards).
    static void fill(const model::ship::Ship& ship, Slots& slots, bool allBasicLook, const StatSink& stat,
                     const FixedPartSink& fixedPart, const SlotPartSink& slotPart);

    // One ship type's card of a popup of ship cards (move, build, fleet):
    // the blueprint's base initiative as the card's markers, then `fill`
    // with each part's own look.
    static void fillCard(::tavimore::display::game::ui::popups::ShipCardsPopupDisplay& popup,
                         const model::ship::ShipType& type, const model::ship::Ship& ship, Slots& slots);
};

// The species of a seat, found by its profile's full name.
std::shared_ptr<model::Species> speciesOfPlayer(const model::player::PlayerModel& player);

}  // namespace tavimore::display::navigation::screens::game::controllers
