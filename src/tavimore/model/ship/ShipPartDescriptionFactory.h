#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/shippartability/ShipPartAbility.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::ship {

// The words a player reads for a ship part: its display name and a
// description composed from its abilities, from the locale bundles "ship_ui"
// and (for the parts a technology unlocks) "tech_ui". Holds no game state;
// the popups make one with the locale service and keep it.
class ShipPartDescriptionFactory : public runtime::Object {
    ORVIK_CLASS(ShipPartDescriptionFactory)
public:
    // An argument error "localeService must not be null" for none.
    explicit ShipPartDescriptionFactory(locale::LocaleServicePtr localeService);

    const locale::LocaleServicePtr& localeService() const noexcept { return _localeService; }

    // The display name by the part's identifier; the empty text for a part
    // this factory does not know. The fixed initiative, source and computer
    // parts read as their digit, a blank and the capital first letter of the
    // "ship_ui" text under "initiative", "source" or "computer" ("3 S").
    std::string name(const ShipPart& part) const;

    // One sentence per kind of ability, each on its own line and ending with
    // a full stop: the part's own effects in list order, then its initiative
    // bonus, then its energy use. A type error "ship part '<name>' has no
    // ability list" for a part made without one, "list element <i> is not a
    // ShipPartAbility" for a listed value that is not an ability.
    std::string descriptionShipPart(const ShipPart& part) const;

    // The sentence of one ability, without a full stop; count is the number
    // of abilities of its exact kind in the part (only cannons and missiles
    // read it). The empty text for any other kind of ability.
    std::string descriptionShipPartAbility(const shippartability::ShipPartAbility& ability, int32_t count) const;

private:
    locale::LocaleServicePtr _localeService;
};

using ShipPartDescriptionFactoryPtr = std::shared_ptr<ShipPartDescriptionFactory>;

}  // namespace tavimore::model::ship
