/*
 * Turns the conditions on a decision route into one build request. The ship and structure
 * conditions on the route say what to build; entries that have no hex yet are given one, and the
 * filled lists go into the request together with the player's build factor. All undecided ships
 * share one site, chosen by threat first and by sector quality last, while each undecided
 * structure gets a site of its own. The two border lists are members used as working space: they
 * are refilled by the border calculation and are meaningful only right after it.
 */
#include "tavimore/logic/ai/strategies/action/AIBuildStrategy.h"

#include <cstdint>
#include <utility>

#include "orvik/collection/CollectionUtil.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/strategies/comparator/SectorByDistanceFromEnemyComparator.h"
#include "tavimore/logic/ai/graph/FlowData.h"
#include "tavimore/logic/ai/conditions/CanBuildShipsWithoutTradeAICondition.h"
#include "tavimore/logic/ai/conditions/CanBuildSpaceStructuresWithoutTradeAICondition.h"
#include "tavimore/logic/ai/conditions/ContactWithAncientAICondition.h"
#include "tavimore/logic/ai/conditions/ContactWithGDCSAICondition.h"
#include "tavimore/logic/ai/conditions/EnoughFleetForFightAICondition.h"
#include "tavimore/logic/ai/conditions/IsPlayerAttackedAICondition.h"
#include "tavimore/logic/ai/conditions/OfferedAction.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/board/sector/SectorFactory.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"

namespace tavimore::logic::ai::strategies::action {

using model::board::HexDirection;
using model::structure::SpaceStructureType;
using request::action::BuildRequest;

ORVIK_DEFINE_CLASS(AIBuildStrategy, "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action::AIBuildStrategy",
                   AIStrategy)

namespace {

// The first condition of the class (or a subclass) on the route.
template <class Condition>
std::shared_ptr<Condition> firstOf(const AIBuildStrategy::Conditions& conditions) {
    // The route order decides when several conditions match. An entry that is null or of another
    // class casts to null and is passed over.
    for (const auto& condition : conditions) {
        if (auto typed = std::dynamic_pointer_cast<Condition>(condition)) return typed;
    }
    return nullptr;
}

template <class T>
bool holdsAny(const std::shared_ptr<orvik::collection::TypedList<T>>& list) {
    // A missing list counts as empty. Callers test this before at(0), so neither a null list nor
    // an empty one is indexed.
    return list && !list->isEmpty();
}

const ai::helper::AIHelperNode& helperOf(const helper::AIConfig& aiConfig) { return RulesSupport::present(aiConfig.aiHelper()); }

}  // namespace

AIBuildStrategy::AIBuildStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig)
    : AIStrategy(std::move(aiCharacter), aiConfig) {}

AIBuildStrategy::~AIBuildStrategy() = default;

// Ships and structures are looked up independently, so a route may yield both, one or neither. The
// result always holds exactly one request, even when there is nothing to put into it.
AIStrategy::RequestsPtr AIBuildStrategy::requestsWithConditions(const std::shared_ptr<Conditions>& conditions,
                                                                const model::player::PlayerModelPtr& playerModel) {
    const auto& route = RulesSupport::present(conditions);
    // Checked up front for the null test alone, so that a missing player fails before any entry
    // has been given a hex.
    RulesSupport::present(playerModel);
    std::shared_ptr<ShipInfos> ships;
    // The pointer stays null when the route has no ship condition. With a condition whose list is
    // null, an empty list is made instead, and the request is then given that empty list.
    if (auto shipsCondition = firstOf<ai::conditions::CanBuildShipsWithoutTradeAICondition>(route)) {
        ships = ShipInfos::create();
        if (shipsCondition->shipsToBuild()) {
            // The list is new but its entries are the condition's own objects, so a hex index set
            // during placing is visible through the condition too.
            for (const auto& entry : *shipsCondition->shipsToBuild()) ships->add(entry);
        }
        placeShips(*ships, route, playerModel);
    }
    std::shared_ptr<StructureInfos> structures;
    if (auto structuresCondition = firstOf<ai::conditions::CanBuildSpaceStructuresWithoutTradeAICondition>(route)) {
        structures = StructureInfos::create();
        if (structuresCondition->spaceStructuresToBuild()) {
            for (const auto& entry : *structuresCondition->spaceStructuresToBuild()) structures->add(entry);
        }
        placeSpaceStructures(*structures, playerModel);
    }
    auto result = Requests::create();
    result->add(buildRequestWithShipsToBuild(ships, structures, playerModel));
    return result;
}

// A forecast fight on the route takes priority: the ships are then built as near as possible to
// the battle place of the first forecast. Otherwise the general site search decides.
void AIBuildStrategy::placeShips(const ShipInfos& ships, const Conditions& conditions,
                                 const model::player::PlayerModelPtr& player) {
    // Every undecided entry goes to the one site, found once.
    HexModelPtr site;
    for (const auto& entry : ships) {
        // An index of -1 marks an entry without a site; any other index is kept. With indexes 7,
        // -1, -1 and a site whose idx is 12, the entries end as 7, 12, 12.
        if (entry->destHexIndex() != -1) continue;
        // The search runs only when the first undecided entry turns up, so a list that is already
        // fully placed needs no site and cannot fail for lack of one.
        if (!site) {
            auto fight = firstOf<ai::conditions::EnoughFleetForFightAICondition>(conditions);
            if (fight && holdsAny(fight->battleForecasts())) {
                const auto& target = RulesSupport::present(fight->battleForecasts()->at(0)).battlePlaceHexModel();
                site = hexModelForBuildShipsForFightWithHexModelToAttack(target, player, aiConfig());
            } else {
                site = hexModelForBuildShipWithPlayerModel(player, conditions, aiConfig());
            }
        }
        // When no site was found this raises the null-reference error rather than leaving -1 in
        // the request.
        entry->setDestHexIndex(RulesSupport::present(site).idx());
    }
}

void AIBuildStrategy::placeSpaceStructures(const StructureInfos& structures,
                                           const model::player::PlayerModelPtr& player) {
    // Collects the sites handed out in this call, so that two undecided structures do not land on
    // the same hex. With three undecided entries, the second search skips one hex and the third
    // skips two.
    auto reserved = HexList::create();
    for (int32_t i = 0; i < structures.size(); ++i) {
        const auto& entry = structures.at(i);
        if (entry->destHexIndex() != -1) continue;
        auto site = hexModelForBuildSpaceStructureType(entry->spaceStructureType(), *reserved, player, aiConfig());
        entry->setDestHexIndex(RulesSupport::present(site).idx());
        // The site of the last entry is not recorded, since no search follows it.
        if (i != structures.size() - 1) reserved->add(site);
    }
}

request::action::BuildRequestPtr AIBuildStrategy::buildRequestWithShipsToBuild(
    const std::shared_ptr<ShipInfos>& shipsToBuild, const std::shared_ptr<StructureInfos>& spaceStructuresToBuild,
    const model::player::PlayerModelPtr& playerModel) {
    const auto& player = RulesSupport::present(playerModel);
    // A player for whom no BuildSpeciesAbility is offered cannot get a request: the missing
    // ability is a null-reference error here.
    const auto& ability =
        RulesSupport::present(ai::conditions::OfferedAction::of<model::speciesability::BuildSpeciesAbility>(player));
    auto request = std::make_shared<BuildRequest>(ability.buildFactor());
    // A null list is not passed on, so the request keeps whatever it was constructed with.
    if (shipsToBuild) request->setShips(shipsToBuild);
    if (spaceStructuresToBuild) request->setSpaceStructures(spaceStructuresToBuild);
    return request;
}

// Finds the player's own hex with the smallest distance to the target. The helper measures against
// a list of hexes, so the single target is wrapped in one.
auto AIBuildStrategy::hexModelForBuildShipsForFightWithHexModelToAttack(
    const HexModelPtr& hexModelToAttack, const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig)
    -> HexModelPtr {
    const auto& helper = helperOf(aiConfig);
    auto owned = helper.playerOwnedHexModelsForPlayerModel(playerModel, aiConfig);
    auto targets = HexList::create();
    targets->add(hexModelToAttack);
    HexModelPtr nearest;
    // Starting from the unreachable value with a strict comparison means that a hex at that
    // distance never wins and that a tie keeps the earlier hex. Distances 3, 2, 2 pick the second
    // hex.
    int32_t nearestDistance = ai::helper::AIHelperNode::unreachable();
    for (const auto& hex : *owned) {
        int32_t distance = helper.minimalDistanceFromHexModel(hex, targets, playerModel, aiConfig);
        if (distance < nearestDistance) {
            nearest = hex;
            nearestDistance = distance;
        }
    }
    if (nearest) return nearest;
    // No owned hex can reach the target, so the last owned one is used. Null comes back only when
    // the player owns none.
    return owned->isEmpty() ? nullptr : owned->at(owned->size() - 1);
}

// Tries the reasons for a site in fixed order and returns at the first that applies: a hex under
// attack, the centre, ancients, a border with an enemy, a border with an ally, then the best owned
// sector.
auto AIBuildStrategy::hexModelForBuildShipWithPlayerModel(const model::player::PlayerModelPtr& playerModel,
                                                          const Conditions& conditions, const helper::AIConfig& aiConfig)
    -> HexModelPtr {
    const auto& player = RulesSupport::present(playerModel);
    auto attacked = firstOf<ai::conditions::IsPlayerAttackedAICondition>(conditions);
    if (!attacked) {
        // Without such a condition on the route, one is made and evaluated here. It gets its flow
        // data before isFulfill() runs, and the returned truth value is dropped because only the
        // list of attacked hexes is read afterwards.
        attacked = std::make_shared<ai::conditions::IsPlayerAttackedAICondition>(player.color(), aiConfig);
        attacked->setFlowData(std::make_shared<ai::graph::FlowData>());
        attacked->isFulfill();
    }
    if (holdsAny(attacked->attackedHexModels())) return attacked->attackedHexModels()->at(0);

    auto centre = firstOf<ai::conditions::ContactWithGDCSAICondition>(conditions);
    // The condition is evaluated before its hex list is read, and both the result and the list
    // must agree before at(0) is used.
    if (centre && centre->isFulfill() && holdsAny(centre->hexModelsWithAncient())) {
        return hexModelForBuildShipsForFightWithHexModelToAttack(centre->hexModelsWithAncient()->at(0), playerModel,
                                                                 aiConfig);
    }
    auto ancients = firstOf<ai::conditions::ContactWithAncientAICondition>(conditions);
    if (ancients && ancients->isFulfill() && holdsAny(ancients->hexModelsWithAncient())) {
        return hexModelForBuildShipsForFightWithHexModelToAttack(ancients->hexModelsWithAncient()->at(0),
                                                                 playerModel, aiConfig);
    }

    // Must run before the two member lists are read, as they otherwise hold the borders of an
    // earlier call.
    hexModelsAdjacentWithAlliedPlayerCalculate(playerModel, aiConfig);
    if (!_enemyBorderHexModels->isEmpty()) return _enemyBorderHexModels->at(0);
    if (!_alliedBorderHexModels->isEmpty()) return _alliedBorderHexModels->at(0);

    const auto& helper = helperOf(aiConfig);
    // The order runs from poor to good, so the best site is at the end, which is why the last hex
    // is returned below. No owned sectors gives null.
    auto sorted = helper.sortSectorsFromPoorToGood(helper.playerOwnedSectorsForPlayerModel(playerModel, aiConfig),
                                                   player.color(), aiConfig);
    if (!holdsAny(sorted)) return nullptr;
    auto hexes = helper.fromSectorsToHexes(*sorted, aiConfig);
    return hexes->at(hexes->size() - 1);
}

void AIBuildStrategy::hexModelsAdjacentWithAlliedPlayerCalculate(const model::player::PlayerModelPtr& playerModel,
                                                                 const helper::AIConfig& aiConfig) {
    // The lists outlive the call, so old entries are cleared before new ones are gathered.
    _alliedBorderHexModels->clear();
    _enemyBorderHexModels->clear();
    const auto& player = RulesSupport::present(playerModel);
    const auto& color = player.color();
    auto& rules = RulesSupport::present(aiConfig.gameRules());
    auto owned = helperOf(aiConfig).playerOwnedHexModelsForPlayerModel(playerModel, aiConfig);
    for (const auto& hex : *owned) {
        for (const auto& direction : HexDirection::all()) {
            // Only sides that the rules count as connected are followed; the neighbour looked up
            // next must exist and have a sector, or the null-reference error is raised.
            if (!rules.isConnectionWithSector(hex->sector(), direction, color, aiConfig.gameModel())) continue;
            auto next = hex->hexModelForDirection(*direction);
            const auto& owner = RulesSupport::present(RulesSupport::present(next).sector()).ownerColor();
            if (!owner || owner == color) continue;
            // An ambassador from the neighbour's owner on the player's reputation track is what
            // makes that owner an ally.
            bool allied = RulesSupport::present(player.reputationTrack()).doesExistAmbassadorFromPlayerColor(owner);
            auto& list = allied ? *_alliedBorderHexModels : *_enemyBorderHexModels;
            // The lists hold the player's own border hexes, not the neighbours. A hex with enemies
            // on two sides and an ally on a third appears once in each list.
            if (!list.contains(runtime::Value(hex))) list.add(hex);
        }
    }
}

// Takes the legal hexes, removes the reserved ones and lets the structure type choose the rule for
// ranking the rest.
auto AIBuildStrategy::hexModelForBuildSpaceStructureType(const std::shared_ptr<SpaceStructureType>& spaceStructureType,
                                                         const HexList& reservedHexModels,
                                                         const model::player::PlayerModelPtr& playerModel,
                                                         const helper::AIConfig& aiConfig) -> HexModelPtr {
    const auto& type = RulesSupport::present(spaceStructureType);
    auto legal = legalHexModelsForSpaceStructure(spaceStructureType, playerModel, aiConfig);
    auto free = HexList::create();
    for (const auto& hex : *legal) {
        if (!reservedHexModels.contains(runtime::Value(hex))) free->add(hex);
    }
    auto enemies = helperOf(aiConfig).neighborHexModelsOwnedByOthersForPlayerModel(playerModel, aiConfig);
    if (type.index() == SpaceStructureType::Monolith()->index()) {
        return hexModelForBuildMonolithFromHexModels(*free, enemies, playerModel, aiConfig);
    }
    if (type.index() == SpaceStructureType::Orbital()->index()) {
        return hexModelForBuildOrbitalFromHexModels(*free, enemies, playerModel, aiConfig);
    }
    // Only monoliths and orbitals have a placing rule. Any other type gives null, which
    // placeSpaceStructures turns into an error.
    return nullptr;
}

// Prefers the hex farthest from the neighbouring hexes owned by others. An empty input list gives
// null.
auto AIBuildStrategy::hexModelForBuildMonolithFromHexModels(const HexList& hexModels,
                                                            const HexListPtr& enemyNeighbourHexModels,
                                                            const model::player::PlayerModelPtr& playerModel,
                                                            const helper::AIConfig& aiConfig) -> HexModelPtr {
    const auto& helper = helperOf(aiConfig);
    HexModelPtr farthest;
    int32_t farthestDistance = 0;
    for (const auto& hex : hexModels) {
        int32_t distance = helper.minimalDistanceFromHexModel(hex, enemyNeighbourHexModels, playerModel, aiConfig);
        // The null test lets the first hex in even at distance 0. After that only a strictly
        // larger distance replaces it, so 2, 5, 5 picks the second hex.
        if (!farthest || distance > farthestDistance) {
            farthest = hex;
            farthestDistance = distance;
        }
    }
    return farthest;
}

auto AIBuildStrategy::hexModelForBuildOrbitalFromHexModels(const HexList& hexModels,
                                                           const HexListPtr& enemyNeighbourHexModels,
                                                           const model::player::PlayerModelPtr& playerModel,
                                                           const helper::AIConfig& aiConfig) -> HexModelPtr {
    // Guards the at(0) at the end of the method.
    if (hexModels.isEmpty()) return nullptr;
    const auto& player = RulesSupport::present(playerModel);
    auto candidates = HexList::create();
    for (const auto& hex : hexModels) candidates->add(hex);
    auto sorted = helperOf(aiConfig).sortHexModelsFromGoodToPoor(candidates, player.color(), aiConfig);
    for (int32_t i = 0; i < sorted->size(); ++i) {
        const auto& sector = sorted->at(i)->sector();
        // The hex with the GDCS sector is moved to the end of the quality order, which makes it
        // the last choice there. The pointer is copied before removal, and the loop stops at once
        // because the indexes have shifted.
        if (sector && sector->sectorNumber() == model::board::sector::SectorFactory::GDCSSectorNumber()) {
            auto centre = sorted->at(i);
            sorted->removeAt(i);
            sorted->add(centre);
            break;
        }
    }
    // This second sort makes the comparator's distance ranking decisive. The quality order built
    // above can matter only between hexes that the comparator ranks as equal.
    orvik::collection::CollectionUtil::sort(
        *sorted, std::make_shared<comparator::SectorByDistanceFromEnemyComparator>(enemyNeighbourHexModels,
                                                                                   playerModel, aiConfig));
    return sorted->at(0);
}

// Keeps the order of the owned hexes and may return an empty list, but not null.
auto AIBuildStrategy::legalHexModelsForSpaceStructure(const std::shared_ptr<SpaceStructureType>& spaceStructureType,
                                                      const model::player::PlayerModelPtr& playerModel,
                                                      const helper::AIConfig& aiConfig) -> HexListPtr {
    const auto& color = RulesSupport::present(playerModel).color();
    auto& rules = RulesSupport::present(aiConfig.gameRules());
    auto legal = HexList::create();
    auto owned = helperOf(aiConfig).playerOwnedHexModelsForPlayerModel(playerModel, aiConfig);
    for (const auto& hex : *owned) {
        const auto& sector = hex->sector();
        auto colors = sector->playersColorsWithAnyShips();
        // Counts the colours with ships here other than the player's own, so the player's ships do
        // not block a site.
        int32_t others = 0;
        for (const auto& shipColor : *colors) {
            if (shipColor != color) ++others;
        }
        // One foreign colour is acceptable only if the rules let the player stand with it; two or
        // more rule the hex out without asking.
        bool free = others == 0 ||
                    (others == 1 && rules.canPlayerStandWithAncientOnSector(color, sector, aiConfig.gameModel()));
        if (!free) continue;
        // The structure limits are checked per hex by its idx, and only for hexes that passed the
        // ship test.
        if (!rules.checkLimitsForStructure(spaceStructureType, hex->idx(), color, aiConfig.gameModel())) continue;
        legal->add(hex);
    }
    return legal;
}

}  // namespace tavimore::logic::ai::strategies::action
