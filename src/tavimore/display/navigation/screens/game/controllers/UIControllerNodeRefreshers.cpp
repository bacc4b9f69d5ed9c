// The HUD refreshers of UIControllerNode: each reads the active model and
// the rules and writes one panel.
#include <algorithm>
#include <optional>
#include <string>

#include "orvik/collection/CollectionUtil.h"
#include "orvik/collection/HashMultiSet.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/Value.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/game/ui/diplomacy/DiplomacyTrackDisplay.h"
#include "tavimore/display/game/ui/resources/ResourcesDisplay.h"
#include "tavimore/display/game/ui/round/RoundOrderDisplay.h"
#include "tavimore/display/game/ui/ships/ShipsPanelDisplay.h"
#include "tavimore/display/game/ui/ships/components/ShipSchemeDisplay.h"
#include "tavimore/display/game/ui/technology/ResearchTrackDisplay.h"
#include "tavimore/display/game/ui/technology/TechnologyTrackDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIRules.h"
#include "tavimore/display/navigation/screens/game/controllers/UIControllerNode.h"
#include "tavimore/display/util/TextCase.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/PlayerProfile.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/reputation/ReputationTile.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/reputation/ReputationType.h"
#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackField.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/coreability/ColonizeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"
#include "tavimore/model/structure/SpaceStructure.h"
#include "tavimore/model/structure/SpaceStructureType.h"
#include "tavimore/model/trade/TradeAttribute.h"

namespace tavimore::display::navigation::screens::game::controllers {

using model::ResourceType;
using model::research::technology::Technology;
using model::research::technology::TechnologyCategory;
using model::ship::ShipType;

namespace {

// Finds the catalogue species by the name on the seat's own species profile. The result is null
// when the seat has no profile yet, so callers test it before dereferencing or pass the null on as
// "no species".
std::shared_ptr<model::Species> speciesOf(const model::player::PlayerModel& seat) {
    return seat.species() ? model::Species::getSpeciesByFullName(seat.species()->name()) : nullptr;
}

// Tells whether the list has an action of the given ability class. The match is by dynamic_cast,
// so a subclass of Ability counts as well, and a null entry simply fails to match. A null list
// counts as empty.
template <class Ability, class List>
bool holds(const List& list) {
    if (!list) return false;
    for (const auto& action : *list) {
        if (dynamic_cast<const Ability*>(action.get())) return true;
    }
    return false;
}

}  // namespace

// Refreshes the controls that depend on what the seat may do now: exchange, colonization and the
// propose button. Each one needs both a permission from the rules and panel interaction switched
// on, so turning interaction off disables all three whatever the rules say.
void UIControllerNode::updateAvailableActions(const ColorPtr& playerColor) {
    checkSetUp();
    auto model = activeGameModel();
    auto color = colorOrCurrent(playerColor);
    auto seat = model->playerModelForColor(color);
    const auto& trade = seat->species()->tradeAttribute();
    // A species without a trade attribute leaves the exchange ratio on the bar as it was.
    if (trade) {
        _resources->setExchangeRatio(trade->tradeRatioFromTo(*ResourceType::Money(), *ResourceType::Materials()),
                                     trade->tradeRatioToFrom(*ResourceType::Materials(), *ResourceType::Money()));
    }
    _resources->setActiveColonyShips(seat->currentColonyShips());
    _resources->setMaxColonyShips(seat->maximalColonyShips());
    // The shared list is handed to the rules for collecting the actions, so it must start empty,
    // or actions from an earlier refresh could enable a button.
    _scratchActions->clear();
    auto pool = _rules->actionsPoolForPlayerColor(color, model, _scratchActions);
    const bool interaction = userPanelInteractionEnabled();
    _resources->setResourcesExchangeEnabled(holds<model::speciesability::coreability::TradeSpeciesAbility>(pool) &&
                                            interaction);
    _resources->setColonizationEnabled(holds<model::speciesability::coreability::ColonizeSpeciesAbility>(pool) &&
                                       interaction);
    const bool diplomacy = _rules->isDiplomacyAvailableForGameMode(model);
    _diplomacy->setProposeButtonEnabled(diplomacy && _rules->canFormDiplomaticRelationsWithAnyPlayer(color, model) &&
                                        interaction);
    // The count drops to 0 when the game mode has no diplomacy, even if the seat holds
    // ambassadors, and also when the seat has no ambassador collection.
    _diplomacy->setFreeAmbassadorCount(diplomacy && seat->ambassadors() ? seat->ambassadors()->size() : 0);
    // Emptied only after the last read of pool, which may be this same list. Clearing it here also
    // drops the references it would otherwise hold until the next refresh.
    _scratchActions->clear();
}

// Redraws the round-order bar for the given seat. Positions on the bar follow displayOrder, not
// the model's seat order, so species, pass marks and generator marks are rewritten at each index
// on every refresh: a seat can move when the turn order changes.
void UIControllerNode::updateRoundOrder(const ColorPtr& playerColor, bool showActivePlayer) {
    checkSetUp();
    auto model = activeGameModel();
    auto color = colorOrCurrent(playerColor);
    auto shown = model->playerModelForColor(color);
    // The seats are created once, while the bar is still empty. Model order is good enough here
    // because the loop below assigns the species again by display position.
    if (_roundOrder->playerCount() == 0) {
        _scratchSpecies.clear();
        for (const auto& seat : *model->playerModels()) _scratchSpecies.push_back(speciesOf(*seat));
        _roundOrder->setupPlayers(_scratchSpecies);
        _scratchSpecies.clear();
    }
    displayOrder(_scratchOrder);
    // The loop sets the traitor index only when it finds a match, so the mark is cleared first.
    // Without this, a former traitor's position would stay marked once nobody holds that role.
    _roundOrder->setTraitorIndex(-1);
    // With showActivePlayer set, the loop selects the matching seat instead, so the selection is
    // cleared only when no seat is to be selected.
    if (!showActivePlayer) _roundOrder->setSelectedPlayerIndex(-1);
    const auto& traitor = model->traitorPlayerColor();
    for (size_t i = 0; i < _scratchOrder.size(); ++i) {
        const auto& at = _scratchOrder[i];
        const auto index = static_cast<int32_t>(i);
        auto seat = model->playerModelForColor(at);
        if (showActivePlayer && at == color) _roundOrder->setSelectedPlayerIndex(index);
        if (traitor && at == traitor) _roundOrder->setTraitorIndex(index);
        if (auto species = speciesOf(*seat)) _roundOrder->setSpecies(index, *species);
        // A loser is drawn as passed even when absent from the pass order. A null pass order means
        // that nobody else has passed.
        bool passed = seat->loser();
        if (model->passOrder()) {
            for (const auto& p : *model->passOrder()) passed = passed || p == at;
        }
        _roundOrder->setPassed(index, passed);
        _roundOrder->setWormholeGeneratorVisible(index,
                                                 seat->technologyTrack()->hasTechnologyWithName("wormhole-generator"));
    }
    _scratchOrder.clear();
    // The model counts rounds from 0 and the bar from 1, with 9 as the highest number shown:
    // currentRound 0 gives 1, 8 gives 9, and 9 still gives 9.
    _roundOrder->setRoundNumber(std::min(model->currentRound() + 1, 9));
    _roundOrder->setSelectedPlayerName(shown->profile() ? shown->profile()->name() : std::string());
    _roundOrder->setTraitorVisible(traitor && traitor == color);
    // The rules return the lower and upper end of the score. Equal ends, such as 12 and 12, are
    // shown as a single number, while 12 and 15 are passed on as a range.
    const auto range = _rules->victoryPointsRangeForPlayerColor(color, model);
    if (range[0] == range[1]) {
        _roundOrder->setVictoryPoints(range[0]);
    } else {
        _roundOrder->setVictoryPoints(range[0], range[1]);
    }
}

// The two flags split the work. updateValues writes the numbers printed along the production and
// influence scales, and updateLevels writes the stored amounts and the current positions on those
// scales. With the default arguments only the second part runs, so the scale numbers need an
// explicit request.
void UIControllerNode::updateResourcesAndInfluence(const ColorPtr& playerColor, bool updateLevels, bool updateValues) {
    checkSetUp();
    auto model = activeGameModel();
    auto seat = model->playerModelForColor(colorOrCurrent(playerColor));
    const auto& population = *seat->populationTrack();
    for (const auto& type : ResourceType::all()) {
        if (updateValues) {
            const int32_t size = population.incomeSizeForResourceType(type);
            for (int32_t i = 0; i < size; ++i) {
                _resources->setResourceProductionLevelValue(*type, i,
                                                            population.incomeForIndexAndResourceType(i, type));
            }
        }
        if (updateLevels) {
            _resources->setResourceStorage(*type, seat->resourcesForType(*type));
            _resources->setResourceProductionLevel(*type, population.incomeIndexForResourceType(type));
        }
    }
    const auto& influence = *seat->influenceTrack();
    const int32_t start = influence.influenceStartIndex();
    const int32_t last = influence.influenceMaxIndex();
    if (updateValues) {
        // Only the overlap of the model's influence indices and the levels the bar can show is
        // written. With model indices 0 to 15 and bar levels 2 to 13, the loop runs from 2 to 13.
        for (int32_t i = std::max(start, _resources->minInfluenceLevel());
             i <= last && i <= _resources->maxInfluenceLevel(); ++i) {
            _resources->setInfluenceLevelValue(i, influence.influenceCostForIndex(i));
        }
    }
    if (updateLevels) {
        const int32_t income = population.moneyIncome();
        const int32_t money = seat->resourcesForType(*ResourceType::Money());
        // Finds the first influence index where upkeep exceeds income (warning) and the first
        // where it exceeds income plus stored money (bankruptcy). Costs are added, so upkeep is
        // negative. With income 3, money 2 and costs 0, -1, -2, -3, -5, -7 from index 0, the
        // warning is index 4 (-5 + 3 = -2) and bankruptcy is index 5 (-7 + 5 = -2).
        int32_t warning = NO_THRESHOLD, bankruptcy = NO_THRESHOLD;
        // The scan ends as soon as both thresholds are known. One that is never reached keeps
        // NO_THRESHOLD, which doubles as the "not found yet" mark.
        for (int32_t i = start; i <= last && (warning == NO_THRESHOLD || bankruptcy == NO_THRESHOLD); ++i) {
            const int32_t cost = influence.influenceCostForIndex(i);
            if (warning == NO_THRESHOLD && cost + income < 0) warning = i;
            if (bankruptcy == NO_THRESHOLD && cost + income + money < 0) bankruptcy = i;
        }
        _resources->setInfluenceLevels(bankruptcy, warning, influence.influenceIndex());
    }
}

// Builds the sorted list of distinct technologies that updateResearchPanel walks, and gives each
// one its place on the research track. If the factory is gone or returns no deck, the list stays
// empty and the next research refresh tries again.
void UIControllerNode::buildTechnologyList() {
    auto factory = _technologyFactory.lock();
    auto deck = factory ? factory->technologiesForGameType(model::GameType::Standard()) : nullptr;
    if (!deck) return;
    for (const auto& tech : *deck) {
        // The deck may hold several copies of one technology, but the panel has one place for
        // each. Copies are recognised by identity or by equals, and the first one found is kept.
        bool repeated = false;
        for (const auto& known : _technologies)
            repeated = repeated || known == tech || known->equals(runtime::Value(tech));
        if (!repeated) _technologies.push_back(tech);
    }
    // Sorting has to come before the numbering below, because the order of the list decides each
    // technology's place within its category.
    orvik::collection::CollectionUtil::sortVector(
        _technologies, [](const std::shared_ptr<Technology>& a, const std::shared_ptr<Technology>& b) {
            return a->compareTo(runtime::Value(b));
        });
    // One running counter per category, indexed by category.index(), which must therefore be 0, 1
    // or 2. Sorted technologies in categories 0, 1, 0 get the places 0, 0 and 1.
    int32_t next[3] = {0, 0, 0};
    for (const auto& tech : _technologies) {
        const auto& category = *tech->category();
        const int32_t index = next[category.index()]++;
        _research->setupTechnologyAt(tech->name(), index, category);
        // Starting state only: not available, full cost, no discount and no copies. The refresh
        // that called this method overwrites it with the seat's own figures.
        _research->setTechnologyStats(false, tech->cost(), tech->minimalCost(), 0, 0, tech->name(), category);
    }
}

// Writes price, discount, copies on offer and glow for every listed technology. Without
// highlightForPurchase a technology is active whenever a copy is on offer, and nothing glows; with
// it, only those the seat may take now are active and glowing. discoveryResearch has a visible
// effect only together with highlightForPurchase.
void UIControllerNode::updateResearchPanel(const ColorPtr& playerColor, bool highlightForPurchase,
                                           bool discoveryResearch) {
    checkSetUp();
    auto model = activeGameModel();
    auto color = colorOrCurrent(playerColor);
    if (_technologies.empty()) buildTechnologyList();
    _scratchTechnologies->clear();
    // The return value is ignored, so the discovery check below relies on the rules filling the
    // list passed in. That list stays empty for an ordinary purchase.
    if (discoveryResearch) _rules->cheapestTechnologiesForPlayerColor(color, model, _scratchTechnologies);
    const auto& offer = *model->researchTrack();
    for (const auto& tech : _technologies) {
        const auto& category = *tech->category();
        const int32_t cost = _rules->currentTechnologyCost(tech, color, model);
        // The discount is the listed cost minus what this seat pays now: a technology listed at 8
        // that costs the seat 5 shows a discount of 3.
        const int32_t discount = tech->cost() - cost;
        // The offer is searched by name because it may hold another instance of the technology
        // than this list does. A null result means none is on offer and counts as 0 copies.
        const auto named = offer.technologyWithName(tech->name());
        const int32_t count = named ? offer.technologyCount(named) : 0;
        if (!highlightForPurchase) {
            _research->setTechnologyStats(count > 0, cost, tech->minimalCost(), discount, count, tech->name(),
                                          category);
            _research->setGlowVisible(false, tech->name(), category);
            continue;
        }
        bool eligible = false;
        if (discoveryResearch) {
            // For a discovery the cheapest list alone decides, and the number of copies on offer
            // is not consulted. Names are compared too, so a different instance of the same
            // technology still matches.
            for (const auto& cheapest : *_scratchTechnologies) {
                eligible = eligible || cheapest == tech || cheapest->name() == tech->name();
            }
        } else {
            // A count above 0 implies that named is not null, so the order of the two tests keeps
            // a null technology away from the rules.
            eligible = count > 0 && _rules->canResearchTechnology(named, false, color, model);
        }
        _research->setTechnologyStats(eligible, cost, tech->minimalCost(), discount, count, tech->name(), category);
        _research->setGlowVisible(eligible, tech->name(), category);
    }
    _scratchTechnologies->clear();
}

// Shows the seat's researched technologies, with the points and discount of each field they
// occupy, on the technology track.
void UIControllerNode::updateTechnologyPanel(const ColorPtr& playerColor) {
    checkSetUp();
    auto model = activeGameModel();
    auto seat = model->playerModelForColor(colorOrCurrent(playerColor));
    const auto& track = *seat->technologyTrack();
    for (const auto& category : TechnologyCategory::all()) {
        auto researched = track.technologiesForCategory(category);
        const int32_t size = track.trackSizeForCategory(category);
        // Display place i corresponds to track field i + 1, so field 0 is never drawn. A track of
        // size 8 fills places 0 to 6 from fields 1 to 7, and a size of 0 or 1 writes nothing.
        for (int32_t i = 0; i + 1 < size; ++i) {
            auto field = track.technologyFieldForCategory(category, i + 1);
            // Places beyond the researched list get no name but still receive their field's points
            // and discount.
            std::optional<std::string_view> name;
            if (researched && i < researched->size()) name = researched->at(i)->name();
            _technology->setTechnologyAt(i, field->victoryPoints(), field->discount(), name, *category);
        }
    }
}

// Rebuilds the reputation slots, or with updateTrack off and revealVP on just writes the points
// onto the existing ones, then refreshes the ambassador count and the two buttons. Points are
// written only when revealVP is set, so a plain rebuild leaves reputation tiles without their
// value.
void UIControllerNode::updateDiplomacyPanel(const ColorPtr& playerColor, bool updateTrack, bool revealVP) {
    checkSetUp();
    auto model = activeGameModel();
    auto color = colorOrCurrent(playerColor);
    auto seat = model->playerModelForColor(color);
    const auto& reputation = *seat->reputationTrack();
    const auto& pattern = reputation.reputationPattern();
    const auto& slots = reputation.reputationTrack();
    const int32_t n = pattern ? pattern->size() : 0;
    // The pattern sets the number of slots, and the track of tiles may be shorter or missing. Such
    // slots read as empty.
    const auto tileAt = [&slots](int32_t i) -> std::shared_ptr<model::reputation::ReputationTileAbstract> {
        return slots && i < slots->size() ? slots->at(i) : nullptr;
    };
    if (updateTrack) {
        _diplomacy->removeAllDiplomacyDisplays();
        for (int32_t i = 0; i < n; ++i) {
            // A pattern entry is a bit mask, so one slot can accept reputation, ambassadors or
            // both, and then shows both outlines.
            const auto mask = static_cast<uint32_t>(pattern->get(i).number());
            const bool vpOutline = (mask & model::reputation::ReputationType::Reputation()->mask) != 0;
            const bool ambassadorOutline = (mask & model::reputation::ReputationType::Ambassador()->mask) != 0;
            auto tile = tileAt(i);
            if (auto* ambassador = dynamic_cast<model::reputation::AmbassadorTile*>(tile.get())) {
                auto sender = model->playerModelForColor(ambassador->ownerColor());
                _diplomacy->addDiplomacyDisplay(vpOutline, ambassadorOutline, false,
                                                sender ? speciesOf(*sender) : nullptr);
            } else if (auto* rep = dynamic_cast<model::reputation::ReputationTile*>(tile.get())) {
                _diplomacy->addDiplomacyDisplay(vpOutline, ambassadorOutline, true);
                // Exactly one display is added per slot, in pattern order, after all old ones were
                // removed. Index i therefore names the display just added.
                if (revealVP) _diplomacy->setDiplomacyDisplayVPAt(i, rep->victoryPoints());
            } else {
                _diplomacy->addDiplomacyDisplay(vpOutline, ambassadorOutline);
            }
        }
    } else if (revealVP) {
        // The displays come from an earlier rebuild, so the loop is also limited by how many
        // really exist.
        for (int32_t i = 0; i < n && i < _diplomacy->diplomacyDisplayCount(); ++i) {
            if (auto* rep = dynamic_cast<model::reputation::ReputationTile*>(tileAt(i).get())) {
                _diplomacy->setDiplomacyDisplayVPAt(i, rep->victoryPoints());
            }
        }
    }
    const bool diplomacy = _rules->isDiplomacyAvailableForGameMode(model);
    _diplomacy->setFreeAmbassadorCount(diplomacy && seat->ambassadors() ? seat->ambassadors()->size() : 0);
    _scratchColors->clear();
    auto allies = _rules->possiblePlayerColorsToAlliance(color, model, _scratchColors);
    const bool interaction = userPanelInteractionEnabled();
    // updateAvailableActions sets this same button from a different rules query, so whichever
    // refresh runs last decides its state.
    _diplomacy->setProposeButtonEnabled(allies && !allies->isEmpty() && interaction);
    _diplomacy->setRevealButtonEnabled(!_singlePlayerGame && interaction);
    _scratchColors->clear();
}

// Refreshes up to three independent sections. A highlight flag works only along with its section:
// the two upgrade highlights need updateParts, and the downgrade highlight needs updateShips.
void UIControllerNode::updateShipPanel(const ColorPtr& playerColor, bool updateParts, bool updateShips,
                                       bool updateStructures, bool highlightForUpgrade, bool highlightForDowngrade,
                                       bool highlightForDiscoveryUpgrade) {
    checkSetUp();
    auto model = activeGameModel();
    auto color = colorOrCurrent(playerColor);
    auto seat = model->playerModelForColor(color);
    if (updateParts) fillSpareParts(model, color, *seat, highlightForUpgrade, highlightForDiscoveryUpgrade);
    if (updateShips) fillBlueprints(model, color, *seat, highlightForDowngrade);
    if (updateStructures) fillStructures(*seat);
}

// The game's standard parts, then the seat's own others (discovered ones).
void UIControllerNode::fillSpareParts(const std::shared_ptr<model::GameModelNode>& model, const ColorPtr& color,
                                      model::player::PlayerModel& seatModel, bool highlightForUpgrade,
                                      bool highlightForDiscoveryUpgrade) {
    auto* seat = &seatModel;
    _scratchParts.clear();
    if (model->shipParts()) {
        for (const auto& part : *model->shipParts()) _scratchParts.push_back(part);
    }
    const auto& owned = seat->shipParts();
    // Taken before the loop because the vector grows inside it. The seat's parts are matched only
    // against these first entries, the game's standard ones.
    const int32_t standard = static_cast<int32_t>(_scratchParts.size());
    for (int32_t i = 0; owned && i < owned->size(); ++i) {
        auto part = owned->get(i).as<model::ship::ShipPart>();
        if (!part) continue;
        bool known = false;
        for (int32_t k = 0; k < standard; ++k) {
            known = known || orvik::object::ObjectUtil::equals(runtime::Value(_scratchParts[static_cast<size_t>(k)]),
                                                               runtime::Value(part));
        }
        if (!known) _scratchParts.push_back(part);
    }
    std::shared_ptr<model::ship::ShipPart> granted;
    // Discovery mode needs both the flag and a part actually granted. Otherwise the glow follows
    // the ordinary highlightForUpgrade rule. The assignment inside the condition also guarantees
    // that granted is not null wherever discovery is true.
    const bool discovery = highlightForDiscoveryUpgrade && (granted = discoveryPart()) != nullptr;
    for (int32_t p = 0; p < _ships->unusedPartCount(); ++p) {
        // Surplus places are blanked so that nothing from an earlier refresh remains. With 3 parts
        // and 5 places, places 0 to 2 are filled and 3 and 4 are emptied.
        if (static_cast<size_t>(p) >= _scratchParts.size()) {
            _ships->setupUnusedPartAt(p, std::nullopt);
            _ships->setupUnusedPartStatsAt(p, false);
            _ships->setupUnusedPartGlowAt(p, false);
            continue;
        }
        const auto& part = _scratchParts[static_cast<size_t>(p)];
        // A standard part the seat has no spare copy of still keeps its place, but is shown as
        // unavailable and cannot glow.
        const bool available = owned && owned->elementCount(runtime::Value(part)) > 0;
        bool glow;
        if (discovery) {
            glow = available && part->name() == granted->name() && _rules->canUpgradeAnyShipType(part, color, model);
        } else {
            glow = highlightForUpgrade && available && _rules->canUpgradeAnyShipType(part, color, model);
        }
        _ships->setupUnusedPartAt(p, part->name());
        _ships->setupUnusedPartStatsAt(p, available);
        _ships->setupUnusedPartGlowAt(p, glow);
    }
    _scratchParts.clear();
}

void UIControllerNode::fillBlueprints(const std::shared_ptr<model::GameModelNode>& model, const ColorPtr& color,
                                      model::player::PlayerModel& seatModel, bool highlightForDowngrade) {
    auto* seat = &seatModel;
    auto species = speciesOf(*seat);
    for (const auto& type : ShipType::all()) {
        auto design = model->shipDesignForTypeAndPlayerColor(*type, color);
        const auto& scheme = _ships->getScheme(*type);
        // A ship type without a design for this colour keeps whatever its scheme showed before.
        if (!design) continue;
        scheme->setShipName(util::TextCase::upperCase(_texts ? _texts->getString("ship_ui", type->name) : type->name));
        scheme->setCost(design->cost());
        if (species) {
            scheme->setScheme(*species, *type, seat->shipsForType(*type), seat->species()->shipsLimitForType(*type));
        }
        scheme->setDefaultInitiative(design->baseInitiative());
        scheme->setStats(design->initiative(), design->computers(), design->shields(), design->hull(), design->speed(),
                         design->usedPower(), design->totalPower());
        // These built-in parts have their own places, apart from the slots a player can change.
        // Places beyond the list are cleared.
        auto fixed = design->filterImmutableShipPartsWithoutInitiativeParts();
        for (int32_t i = 0; i < scheme->predefinedPartCount(); ++i) {
            if (fixed && i < fixed->size()) {
                scheme->setPredefinedPartAt(i, fixed->at(i)->name());
            } else {
                scheme->setPredefinedPartAt(i, std::nullopt);
            }
        }
        const int32_t size = design->size();
        // The scheme can have more slots than the design uses. With a design of size 4 and 6
        // scheme slots, 0 to 3 are filled and 4 and 5 are cleared.
        for (int32_t s = 0; s < scheme->partCount(); ++s) {
            if (s >= size) {
                scheme->setPartAt(s, std::nullopt);
                continue;
            }
            // Lifts the disabling that updateValidSlotsForUpgradeCore applies to slots that cannot
            // take a part, so a ship refresh ends that marking.
            scheme->setPartEnabledAt(s, true);
            auto part = design->shipPartAtIndex(s);
            if (!part) {
                // An empty slot that belongs to the design gets this placeholder name, which sets
                // it apart from a slot outside the design, where no name is passed.
                scheme->setPartAt(s, "[dummy]");
                scheme->setPartGlowAt(s, false);
                continue;
            }
            scheme->setPartAt(s, part->name(), part->isBasicPart());
            scheme->setPartGlowAt(s, highlightForDowngrade && _rules->canDowngradeShipType(type, s, color, model));
        }
    }
}

// Cost and availability come from different places: the cost from the species profile, the
// availability from the seat's researched technologies. A structure missing from the profile
// leaves the cost text unchanged, while availability is always rewritten.
void UIControllerNode::fillStructures(model::player::PlayerModel& seatModel) {
    auto* seat = &seatModel;
    const auto& profile = *seat->species();
    const auto& track = *seat->technologyTrack();
    if (const auto& monolith = profile.spacesStructureForType(*model::structure::SpaceStructureType::Monolith())) {
        _ships->setMonolithCost(std::to_string(monolith->cost()));
    }
    _ships->setMonolithAvailable(track.hasTechnologyWithName("monolith"));
    if (const auto& orbital = profile.spacesStructureForType(*model::structure::SpaceStructureType::Orbital())) {
        _ships->setOrbitalCost(std::to_string(orbital->cost()));
    }
    _ships->setOrbitalAvailable(track.hasTechnologyWithName("orbital"));
}

// Enables exactly the slots the given test accepts and turns off the glow on each slot it visits.
// The test is a plain function pointer, so its lambdas cannot capture anything; the controller,
// the model and the allowed types are passed in as arguments instead.
void UIControllerNode::updateValidSlotsForUpgradeCore(const std::string& partName, const ColorPtr& playerColor,
                                                      const std::vector<ShipTypePtr>& allowedShipTypes,
                                                      SlotTest slotTest) {
    checkSetUp();
    auto model = activeGameModel();
    auto color = colorOrCurrent(playerColor);
    auto seat = model->playerModelForColor(color);
    // The lookup result goes to the test unchecked, so a test must cope with a part the seat does
    // not have.
    auto part = seat->shipPartForName(partName);
    for (const auto& type : ShipType::all()) {
        auto design = model->shipDesignForTypeAndPlayerColor(*type, color);
        if (!design) continue;
        const auto& scheme = _ships->getScheme(*type);
        // Only slots present in both the design and the scheme are touched: a design of 4 and a
        // scheme of 6 give slots 0 to 3.
        const int32_t places = std::min(design->size(), scheme->partCount());
        for (int32_t s = 0; s < places; ++s) {
            scheme->setPartEnabledAt(s, slotTest(*this, type, part, s, color, allowedShipTypes, model));
            scheme->setPartGlowAt(s, false);
        }
    }
}

void UIControllerNode::updateValidSlotsForUpgrade(const std::string& partName, const ColorPtr& playerColor) {
    updateValidSlotsForUpgradeCore(
        partName, playerColor, {},
        [](UIControllerNode& controller, const ShipTypePtr& type, const std::shared_ptr<model::ship::ShipPart>& part,
           int32_t slot, const ColorPtr& color, const std::vector<ShipTypePtr>&,
           const std::shared_ptr<model::GameModelNode>& model) {
            return controller._rules->canUpgradeShipType(type, part, slot, color, model);
        });
}

// Replaces the rules check with a fixed one for the current seat. Only ships of the allowed types
// qualify, and an unknown part enables no slot.
void UIControllerNode::updateValidSlotsForTutorialUpgrade(const std::vector<ShipTypePtr>& allowedShipTypes,
                                                          const std::string& partName) {
    updateValidSlotsForUpgradeCore(
        partName, nullptr, allowedShipTypes,
        [](UIControllerNode&, const ShipTypePtr& type, const std::shared_ptr<model::ship::ShipPart>& part, int32_t slot,
           const ColorPtr& color, const std::vector<ShipTypePtr>& allowed,
           const std::shared_ptr<model::GameModelNode>& model) {
            if (std::find(allowed.begin(), allowed.end(), type) == allowed.end() || !part) return false;
            auto design = model->shipDesignForTypeAndPlayerColor(*type, color);
            auto there = design ? design->shipPartAtIndex(slot) : nullptr;
            // An ion turret may only replace an ion cannon, and an improved hull may only go into
            // an empty slot. Any other part name enables nothing, so a further tutorial part needs
            // its own line here.
            if (part->name() == "ion-turret") return there && there->name() == "ion-cannon";
            if (part->name() == "improved-hull") return there == nullptr;
            return false;
        });
}

}  // namespace tavimore::display::navigation::screens::game::controllers
