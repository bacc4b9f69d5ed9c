#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipPartDescriptionFactory.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::research::technology {

// What the descriptions need of the game model: its ship part of a name
// (`shipPartForName`, the game's supply of parts, then the parts from
// discoveries), or none.
template <class M>
concept ShipPartSource = requires(const M& model, const std::string& name) {
    { model.shipPartForName(name) } -> std::convertible_to<ship::ShipPartPtr>;
};

// The words a player reads for a technology tile: its display name and its
// description, from the locale bundle "tech_ui". A technology that unlocks a
// ship part of the same identifier embeds that part's description. Holds no
// game state; it makes and keeps its own ShipPartDescriptionFactory on the
// same locale service.
class TechnologyDescriptionFactory : public runtime::Object {
    ORVIK_CLASS(TechnologyDescriptionFactory)
public:
    // The game model's part lookup by name.
    using ShipPartLookup = std::function<ship::ShipPartPtr(const std::string& name)>;

    // An argument error "localeService must not be null" for none.
    explicit TechnologyDescriptionFactory(locale::LocaleServicePtr localeService);

    const locale::LocaleServicePtr& localeService() const noexcept { return _localeService; }
    const ship::ShipPartDescriptionFactoryPtr& shipPartDescriptionFactory() const noexcept {
        return _shipPartDescriptionFactory;
    }

    // The display name by the technology's identifier; the empty text for an
    // identifier that is not one of the deck's 24.
    std::string name(const Technology& technology) const;

    // The description by the technology's identifier, its placeholders filled
    // with identifiers (not display names) and, for a technology that unlocks
    // a part, the part's description; the empty text for an unknown identifier.
    std::string description(const Technology& technology, const ShipPartLookup& shipPartForName) const;
    template <ShipPartSource GameModel>
    std::string description(const Technology& technology, const GameModel& gameModel) const {
        return description(technology, lookupOf(gameModel));
    }

    // The description of the game model's part of that name. A type error
    // "ship part '<name>' not found in the game model" when the model has none.
    std::string shipPartDescription(const std::string& partName, const ShipPartLookup& shipPartForName) const;
    template <ShipPartSource GameModel>
    std::string shipPartDescription(const std::string& partName, const GameModel& gameModel) const {
        return shipPartDescription(partName, lookupOf(gameModel));
    }

private:
    template <class GameModel>
    static ShipPartLookup lookupOf(const GameModel& gameModel) {
        return [&gameModel](const std::string& name) { return ship::ShipPartPtr(gameModel.shipPartForName(name)); };
    }

    locale::LocaleServicePtr _localeService;
    ship::ShipPartDescriptionFactoryPtr _shipPartDescriptionFactory;
};

using TechnologyDescriptionFactoryPtr = std::shared_ptr<TechnologyDescriptionFactory>;

}  // namespace tavimore::model::research::technology
