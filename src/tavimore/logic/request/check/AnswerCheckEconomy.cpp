// The checks of research, the artifact key, upgrade, build and trade.
#include <map>

#include "orvik/collection/HashMultiSet.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "runtime/Value.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/request/action/BuildRequest.h"
#include "tavimore/logic/request/action/ResearchRequest.h"
#include "tavimore/logic/request/action/TradeRequest.h"
#include "tavimore/logic/request/action/UpgradeRequest.h"
#include "tavimore/logic/request/action/build/BuildingShipInfo.h"
#include "tavimore/logic/request/action/build/BuildingSpaceStructureInfo.h"
#include "tavimore/logic/request/action/research/ArtifactKeyRequest.h"
#include "tavimore/logic/request/action/upgrade/ShipUpgradeInfo.h"
#include "tavimore/logic/request/check/AnswerCheck.h"
#include "tavimore/logic/request/check/AnswerCheckSupport.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/structure/SpaceStructureType.h"
#include "tavimore/model/trade/TradeAttribute.h"

namespace tavimore::logic::request::check {

using S = AnswerCheckSupport;

// The technologies are researched one after another on a copy, in the order of the answer, so each
// is judged by what the seat has after the ones before it. An absent or empty list researches
// nothing and fits.
std::string AnswerCheck::research(const Request&, const Request& answer, const ColorPtr& color,
                                  const ModelPtr& gameModel, GameRulesNode& rules) {
    const auto& given = static_cast<const action::ResearchRequest&>(answer);
    auto player = gameModel->playerModelForColor(color);
    auto ability = S::lastAction<model::speciesability::ResearchSpeciesAbility>(*player);
    if (!ability) return "the seat has not chosen a research";
    const auto& indexes = given.technologiesIdx();
    if (!indexes || indexes->isEmpty()) return {};
    // The factor is the most technologies one action may take: with a factor of 1, a list of two
    // is refused before anything is copied.
    if (indexes->size() > ability->researchFactor()) {
        return S::text(indexes->size()) + " technologies for a research of " + S::text(ability->researchFactor());
    }
    auto copy = S::tryOut(*gameModel);
    for (int32_t i = 0; i < indexes->size(); ++i) {
        int32_t index = 0;
        if (!S::intAt(*indexes, i, index)) return "a technology index is not an int";
        const auto& all = copy->technologies();
        if (!all || index < 0 || index >= all->size()) return "technology index " + S::text(index) + " is out of range";
        // The technology is taken from the copy and not from the live model, since it is looked up
        // on the copy's own research track. Being in the full list is not enough: it must still be
        // on the track, and the rules must allow it.
        auto technology = copy->technologyForIdx(index);
        if (!technology || !copy->researchTrack()->technologies()->contains(runtime::Value(technology)) ||
            !rules.canResearchTechnology(technology, false, color, copy)) {
            return "technology " + S::text(index) + " cannot be researched";
        }
        // Without this step a technology named twice would be judged twice against the same
        // untouched track and stock.
        rules.researchTechnologyWithIdx(index, false, color, copy);
    }
    return {};
}

// The packet count is fixed by the request, and the answer names a resource for each packet it
// takes. Neither the model nor the rules are asked.
std::string AnswerCheck::artifactKey(const Request& asked, const Request& answer, const ColorPtr&, const ModelPtr&,
                                     GameRulesNode&) {
    const auto& sent = static_cast<const action::research::ArtifactKeyRequest&>(asked);
    const auto& given = static_cast<const action::research::ArtifactKeyRequest&>(answer);
    if (given.packetsCount() != sent.packetsCount()) return "the packet count is not the one sent";
    const auto& chosen = given.choseResources();
    if (!chosen) return {};
    // Fewer packets than offered may be chosen, and the same resource may be named for several of
    // them.
    if (chosen->size() > sent.packetsCount()) {
        return S::text(chosen->size()) + " packets chosen of " + S::text(sent.packetsCount());
    }
    for (const auto& resource : *chosen) {
        if (!resource) return "a packet names no resource";
    }
    return {};
}

// The work goes in three passes: count the parts wanted against the seat's stock, empty slots on
// the copy, then fill slots on the copy. The first pass needs no copy, so a wrong index or a part
// placed too often is refused early.
std::string AnswerCheck::upgrade(const Request&, const Request& answer, const ColorPtr& color,
                                 const ModelPtr& gameModel, GameRulesNode& rules) {
    const auto& given = static_cast<const action::UpgradeRequest&>(answer);
    auto player = gameModel->playerModelForColor(color);
    auto ability = S::lastAction<model::speciesability::UpgradeSpeciesAbility>(*player);
    if (!ability) return "the seat has not chosen an upgrade";
    const auto& removals = given.shipPartsToRemove();
    const auto& additions = given.shipPartsToAdd();
    int32_t added = additions ? additions->size() : 0;
    // The factor caps the parts placed; removals are not counted against it.
    if (added > ability->upgradeFactor()) {
        return S::text(added) + " parts placed for an upgrade of " + S::text(ability->upgradeFactor());
    }
    // An answer that changes nothing fits, and the model is not copied for it.
    if ((removals ? removals->size() : 0) == 0 && added == 0) return {};
    const auto& stock = player->shipParts();
    std::map<int32_t, int32_t> used;
    for (int32_t i = 0; i < added; ++i) {
        const auto& entry = additions->at(i);
        if (!entry || !entry->shipType()) return "a placement names no ship type";
        int32_t index = entry->shipPartIndex();
        if (!stock || index < 0 || index >= stock->size()) return "part index " + S::text(index) + " is out of range";
        // The tally runs over the whole answer, not over one ship type. With two of part 3 in
        // stock, the first two placements bring the tally to 1 and 2 and pass, while the third
        // makes it 3 and is refused.
        if (++used[index] > stock->elementCountAt(index)) return "part " + S::text(index) + " is placed too often";
    }
    auto copy = S::tryOut(*gameModel);
    // Removals come first because a new part may go into a slot that the same answer empties. In
    // the other order the rules would judge that placement against the old part.
    for (int32_t i = 0; removals && i < removals->size(); ++i) {
        const auto& entry = removals->at(i);
        if (!entry || !entry->shipType()) return "a removal names no ship type";
        if (!rules.canDowngradeShipType(entry->shipType(), entry->shipPartIndexOnDesign(), color, copy)) {
            return "slot " + S::text(entry->shipPartIndexOnDesign()) + " of the " + entry->shipType()->toString() +
                   " cannot be emptied";
        }
        rules.downgradeShipType(entry->shipType(), entry->shipPartIndexOnDesign(), color, copy);
    }
    for (int32_t i = 0; i < added; ++i) {
        const auto& entry = additions->at(i);
        // The stock is not tested for null again: this loop runs when something is added, and the
        // counting pass has by then refused a null stock and any index out of range.
        auto part = stock->get(entry->shipPartIndex()).as<model::ship::ShipPart>();
        if (!part || !rules.canUpgradeShipType(entry->shipType(), part, entry->shipPartIndexOnDesign(), color, copy)) {
            return "part " + S::text(entry->shipPartIndex()) + " does not fit slot " +
                   S::text(entry->shipPartIndexOnDesign()) + " of the " + entry->shipType()->toString();
        }
        rules.upgradeShipType(entry->shipType(), part, entry->shipPartIndexOnDesign(), color, copy);
    }
    return {};
}

// A first pass checks the entries and adds up their counts; the second builds the pieces one by
// one on a copy. The second relies on the first for entries that are not null and counts that are
// not negative.
std::string AnswerCheck::build(const Request& asked, const Request& answer, const ColorPtr& color,
                               const ModelPtr& gameModel, GameRulesNode& rules) {
    const auto& sent = static_cast<const action::BuildRequest&>(asked);
    const auto& given = static_cast<const action::BuildRequest&>(answer);
    if (given.buildFactor() != sent.buildFactor()) return "the build factor is not the one sent";
    const auto& ships = given.ships();
    const auto& structures = given.spaceStructures();
    // The sum is kept in 64 bits because the counts come from the answer: 2147483647 ships and one
    // more would overflow a 32-bit total and could slip under the factor.
    int64_t total = 0;
    for (int32_t i = 0; ships && i < ships->size(); ++i) {
        const auto& entry = ships->at(i);
        if (!entry || !entry->shipType()) return "a ship build names no ship type";
        // A negative count would offset others in the total: five ships and minus three structures
        // make 2 and would fit a factor of 2.
        if (entry->count() < 0) return "a ship count is negative";
        total += entry->count();
    }
    for (int32_t i = 0; structures && i < structures->size(); ++i) {
        const auto& entry = structures->at(i);
        if (!entry || !entry->spaceStructureType()) return "a structure build names no structure type";
        if (entry->count() < 0) return "a structure count is negative";
        total += entry->count();
    }
    if (total > sent.buildFactor()) return S::text(static_cast<int32_t>(total)) + " builds beyond the build factor " +
                                           S::text(sent.buildFactor());
    // Entries whose counts are all zero build nothing, so they fit whatever hex they name.
    if (total == 0) return {};
    auto copy = S::tryOut(*gameModel);
    for (int32_t i = 0; ships && i < ships->size(); ++i) {
        const auto& entry = ships->at(i);
        // An entry for several ships is asked about and built one ship at a time, so the second of
        // two is judged with the first already built on the copy.
        for (int32_t n = 0; n < entry->count(); ++n) {
            if (!rules.canBuildShipOnHexIndex(entry->shipType(), entry->destHexIndex(), color, copy)) {
                return "no " + entry->shipType()->toString() + " can be built on hex " +
                       S::text(entry->destHexIndex());
            }
            rules.buildShip(entry->shipType(), entry->destHexIndex(), color, copy);
        }
    }
    // Structures follow all the ships, whatever order the seat had in mind, so they are judged
    // with the ships already built.
    for (int32_t i = 0; structures && i < structures->size(); ++i) {
        const auto& entry = structures->at(i);
        for (int32_t n = 0; n < entry->count(); ++n) {
            auto hex = S::hexAt(*copy, entry->destHexIndex());
            // A hex that is missing or has no sector is refused before the rules are asked about
            // it.
            if (!hex || !hex->sector() ||
                !rules.canBuildSpaceStructure(entry->spaceStructureType(), entry->destHexIndex(), color, copy)) {
                return "no " + entry->spaceStructureType()->toString() + " can be built on hex " +
                       S::text(entry->destHexIndex());
            }
            rules.buildSpaceStructure(entry->spaceStructureType(), entry->destHexIndex(), color, copy);
        }
    }
    return {};
}

// One trade stands alone, so it is checked against the live model without a copy. The checks go
// from the two resources to the ratio and last to the stock.
std::string AnswerCheck::trade(const Request&, const Request& answer, const ColorPtr& color,
                               const ModelPtr& gameModel, GameRulesNode&) {
    const auto& given = static_cast<const action::TradeRequest&>(answer);
    // A trade of nothing.
    if (!given.sourceResource()) return given.sourceResourcesCount() == 0 ? "" : "a count is paid of no resource";
    if (!given.destResource() || given.destResource() == given.sourceResource()) {
        return "the resource received is none or the one paid";
    }
    if (given.sourceResourcesCount() < 0) return "the count paid is negative";
    auto player = gameModel->playerModelForColor(color);
    const auto& species = player->species();
    // A ratio of 0 means that the species cannot trade this pair of resources. The species and its
    // trade attribute are tested first, as the ratio is read through them.
    if (!species || !species->tradeAttribute() ||
        species->tradeAttribute()->tradeRatioFromTo(*given.sourceResource(), *given.destResource()) == 0) {
        return "no trade from " + given.sourceResource()->toString() + " to " + given.destResource()->toString();
    }
    // The whole stock may be paid: with 6 in stock a payment of 6 fits and 7 is refused.
    if (given.sourceResourcesCount() > player->resourcesForType(*given.sourceResource())) {
        return "the count paid is more than the stock";
    }
    return {};
}

}  // namespace tavimore::logic::request::check
