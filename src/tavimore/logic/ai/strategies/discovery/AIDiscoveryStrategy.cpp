/*
 * Decides for a computer seat whether each upcoming discovery tile is taken, and builds the
 * request list that answers for it. Control starts in requests(), which walks the stack from the
 * game's current discovery index and hands each tile to a judge chosen by its dynamic type. The
 * ship-part and technology judges may append a follow-up request, and the tile's own answer is
 * then inserted ahead of it. Ship parts go through two scratch lists held by the instance: they
 * are cleared, filled by a trial fitting, checked against the blueprint's power and copied into
 * the follow-up. The technology judge borrows its weights from the research strategy instead and
 * keeps no state.
 */
#include "tavimore/logic/ai/strategies/discovery/AIDiscoveryStrategy.h"

#include <utility>

#include "orvik/collection/CollectionUtil.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Value.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/strategies/AIStrategyFactory.h"
#include "tavimore/logic/ai/strategies/discovery/ShipTypeComparator.h"
#include "tavimore/logic/ai/strategies/research/AIChooseTechnologyStrategy.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/logic/ai/helper/ShipWorkshop.h"
#include "tavimore/logic/request/action/upgrade/ShipUpgradeInfo.h"
#include "tavimore/logic/request/discovery/ChooseShipPartFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/ChooseTechnologyFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/discovery/AncientShipDiscovery.h"
#include "tavimore/model/discovery/AncientShipPartDiscovery.h"
#include "tavimore/model/discovery/AncientTechnologyDiscovery.h"
#include "tavimore/model/discovery/Discovery.h"
#include "tavimore/model/discovery/ResourceDiscovery.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipPartFactory.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace tavimore::logic::ai::strategies::discovery {

using model::ResourceType;
using model::discovery::AncientShipDiscovery;
using model::discovery::AncientShipPartDiscovery;
using model::discovery::AncientTechnologyDiscovery;
using model::discovery::Discovery;
using model::discovery::ResourceDiscovery;
using model::research::technology::TechnologyFactory;
using model::research::technology::TechnologyPtr;
using model::ship::Ship;
using model::ship::ShipPart;
using model::ship::ShipPartFactory;
using model::ship::ShipType;
using orvik::collection::TypedList;
using orvik::collection::TypedListPtr;
using request::discovery::ChooseShipPartFromDiscoveryRequest;
using request::discovery::ChooseTechnologyFromDiscoveryRequest;
using request::discovery::DiscoveryRequest;

ORVIK_DEFINE_CLASS(AIDiscoveryStrategy,
                   "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.discovery::AIDiscoveryStrategy",
                   AIStrategy)

namespace {

// Whether the research track offers a technology of the name.
bool isOnOffer(const model::GameModelNode& game, const std::string& name) {
    // A null lookup means the track does not currently offer the name; it says nothing about
    // whether a player already owns it, which is why isOwned() is a separate question.
    return RulesSupport::present(game.researchTrack()).technologyWithName(name) != nullptr;
}

bool isOwned(const model::player::PlayerModel& player, const std::string& name) {
    return RulesSupport::present(player.technologyTrack()).hasTechnologyWithName(name);
}

// Used to turn a part down: when the matching technology can be researched now or is already
// owned, the seat does not spend a discovery tile on the part.
bool isOnOfferOrOwned(const model::GameModelNode& game, const model::player::PlayerModel& player,
                      const std::string& name) {
    return isOnOffer(game, name) || isOwned(player, name);
}

// A list of its own: the scratch list is cleared for the next decision.
AIDiscoveryStrategy::UpgradeInfoListPtr copyOf(const AIDiscoveryStrategy::UpgradeInfoList& source) {
    auto copy = AIDiscoveryStrategy::UpgradeInfoList::create(source.size());
    for (const auto& info : source) copy->add(info);
    return copy;
}

}  // namespace

// The two scratch lists are created by their member initialisers, so they exist from construction
// on and later code clears them in place instead of replacing them.
AIDiscoveryStrategy::AIDiscoveryStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig)
    : AIStrategy(std::move(aiCharacter), aiConfig) {}

AIDiscoveryStrategy::~AIDiscoveryStrategy() = default;

// The game is only read here: the discovery index is not advanced and no tile is removed, so
// calling this twice on an unchanged game examines the same tiles.
auto AIDiscoveryStrategy::requests(const PlayerModelPtr& playerModel, int32_t discoveriesCount) -> RequestListPtr {
    auto result = RequestList::create();
    const auto& game = RulesSupport::present(aiConfig().gameModel());
    const auto& discoveries = RulesSupport::present(game.discoveries());
    int32_t first = game.currentDiscoveryIndex();
    // Both limits matter. With a current index of 10, a stack of 12 tiles and a count of 3, only i
    // = 0 and i = 1 are examined and the third tile gets no answer.
    for (int32_t i = 0; i < discoveriesCount && first + i < discoveries.size(); ++i) {
        // The answer goes ahead of the follow-up its decision may append.
        int32_t answerAt = result->size();
        // The follow-up lands at the end of result during this call, which is why the insert
        // position was taken before it. For one taken part, result grows from size 2 to 3 and the
        // answer then goes in at 2, pushing the follow-up to 3.
        bool getDiscovery = isGetDiscoveryForDiscovery(discoveries.at(first + i), *result, playerModel, aiConfig());
        // The answer carries i, the tile's position within this batch, not its absolute place
        // first + i in the stack.
        result->addAt(answerAt, discoveryRequestWithGetDiscovery(i, getDiscovery));
    }
    return result;
}

// Dispatches on the dynamic type, the first matching cast deciding. Only the ship-part and
// technology branches receive the request list, so a new kind of tile that needs a follow-up
// answer must be given it too.
bool AIDiscoveryStrategy::isGetDiscoveryForDiscovery(const std::shared_ptr<Discovery>& discovery,
                                                     RequestList& requests, const PlayerModelPtr& playerModel,
                                                     const helper::AIConfig& config) {
    const auto& tile = RulesSupport::present(discovery);
    if (const auto* resource = dynamic_cast<const ResourceDiscovery*>(&tile)) {
        return isGetDiscoveryForResourceDiscovery(*resource, playerModel, config);
    }
    if (const auto* ship = dynamic_cast<const AncientShipDiscovery*>(&tile)) {
        return isGetDiscoveryForAncientShipDiscovery(*ship, playerModel, config);
    }
    if (const auto* part = dynamic_cast<const AncientShipPartDiscovery*>(&tile)) {
        return isGetDiscoveryForAncientShipPartDiscovery(*part, requests, playerModel, config);
    }
    if (const auto* technology = dynamic_cast<const AncientTechnologyDiscovery*>(&tile)) {
        return isGetDiscoveryForAncientTechnologyDiscovery(*technology, requests, playerModel, config);
    }
    return true;
}

// The tests run from the broadest to the narrowest: round 0 takes any resource, low materials
// income takes materials in any round, round 1 adds money and science, and what is left is only
// materials under threat. The round comes from the strategy's own aiConfig() and the attack query
// from the config argument; requests() passes the same configuration for both.
bool AIDiscoveryStrategy::isGetDiscoveryForResourceDiscovery(const ResourceDiscovery& discovery,
                                                             const PlayerModelPtr& playerModel,
                                                             const helper::AIConfig& config) {
    const auto& game = RulesSupport::present(aiConfig().gameModel());
    const auto& player = RulesSupport::present(playerModel);
    const auto& incomes = RulesSupport::present(player.populationTrack());
    const auto& type = discovery.resourceType();
    int32_t round = game.currentRound();
    if (round == 0) return true;
    bool materials = type == ResourceType::Materials();
    if (materials && incomes.materialsIncome() < LOW_MATERIALS_INCOME) return true;
    // Materials also fall through this block. In round 1, a money tile is taken at an income of 7
    // and left at 8, a science tile is taken at 3 and left at 4.
    if (round == 1) {
        if (type == ResourceType::Money() && incomes.moneyIncome() < LOW_MONEY_INCOME_IN_ROUND_ONE) return true;
        if (type == ResourceType::Science() && incomes.scienceIncome() < LOW_SCIENCE_INCOME_IN_ROUND_ONE) return true;
    }
    if (!materials) return false;
    // Materials for the repairs and rebuilding a due battle will ask for.
    auto attacked = RulesSupport::present(config.aiHelper()).hexModelsAttackedForPlayerColor(player.color(), config);
    // A null or empty attack list counts as no threat. With a hex under attack, a stock of 7 takes
    // the tile and a stock of 8 leaves it.
    return attacked && !attacked->isEmpty() &&
           player.resourcesForType(*ResourceType::Materials()) < LOW_MATERIALS_STOCK_UNDER_ATTACK;
}

bool AIDiscoveryStrategy::isGetDiscoveryForAncientShipDiscovery(const AncientShipDiscovery&, const PlayerModelPtr&,
                                                                const helper::AIConfig&) {
    return false;
}

// Works in two stages: first whether the seat wants the part at all, judged by name against the
// technologies on offer or owned, then whether a blueprint can carry it. A part whose name is not
// among the four tested stays unwanted and costs no fitting attempt.
bool AIDiscoveryStrategy::isGetDiscoveryForAncientShipPartDiscovery(const AncientShipPartDiscovery& discovery,
                                                                    RequestList& requests,
                                                                    const PlayerModelPtr& playerModel,
                                                                    const helper::AIConfig& config) {
    if (isLastRound()) return false;
    const auto& game = RulesSupport::present(aiConfig().gameModel());
    const auto& player = RulesSupport::present(playerModel);
    int32_t partIndex = discovery.shipPartFromDiscoveryIdx();
    const auto& part = RulesSupport::present(RulesSupport::present(game.shipPartsFromDiscoveries()).at(partIndex));
    const auto& name = part.name();
    bool wanted = false;
    if (name == ShipPartFactory::axionComputerShipPart()) {
        wanted = !isOnOfferOrOwned(game, player, TechnologyFactory::positronComputerTechnology());
    } else if (name == ShipPartFactory::shardHullShipPart()) {
        // The hull has an extra condition: owning the plasma missile technology rules it out even
        // when the improved hull is neither on offer nor owned. The missile merely being on offer
        // does not.
        wanted = !isOnOfferOrOwned(game, player, TechnologyFactory::improvedHullTechnology()) &&
                 !isOwned(player, TechnologyFactory::plasmaMissileTechnology());
    } else if (name == ShipPartFactory::ionTurretShipPart()) {
        wanted = !isOnOfferOrOwned(game, player, TechnologyFactory::plasmaCannonTechnology());
    } else if (name == ShipPartFactory::ionMissileShipPart()) {
        wanted = !isOnOfferOrOwned(game, player, TechnologyFactory::plasmaMissileTechnology());
    }
    if (!wanted) return false;
    // Both lists must be emptied before the fitting, because the fitting appends. Placements left
    // from an earlier tile would make the test below succeed for the wrong part.
    _shipPartsToAdd->clear();
    _shipPartsToRemove->clear();
    shipsUpgradeInfosForShipPart(partIndex, playerModel, config);
    if (_shipPartsToAdd->isEmpty()) return false;
    // The request must be built while the scratch lists still hold the accepted placement, since
    // it copies them at this point.
    requests.add(chooseShipFromDiscoveryRequest(partIndex));
    return true;
}

// Picks the heaviest candidate that passes two filters: it reaches the minimal weight, and the
// rules say the seat cannot research it now. The weights come from the strategy chosen for the
// seat's species and profile, so different seats may choose differently from the same offer.
bool AIDiscoveryStrategy::isGetDiscoveryForAncientTechnologyDiscovery(const AncientTechnologyDiscovery&,
                                                                      RequestList& requests,
                                                                      const PlayerModelPtr& playerModel,
                                                                      const helper::AIConfig& config) {
    if (isLastRound()) return false;
    const auto& gameModel = aiConfig().gameModel();
    const auto& player = RulesSupport::present(playerModel);
    auto& rules = RulesSupport::present(aiConfig().gameRules());
    auto candidates = rules.cheapestTechnologiesForPlayerColor(player.color(), gameModel);
    auto profile = std::dynamic_pointer_cast<model::player::AIPlayerProfile>(player.profile());
    auto weights = AIStrategyFactory().aiChooseTechnologyStrategyForSpeciesProfile(player.species(), profile, config);
    TechnologyPtr chosen;
    double chosenWeight = 0;
    for (const auto& technology : RulesSupport::present(candidates)) {
        const auto& candidate = RulesSupport::present(technology);
        // The trade amount is 0 because nothing is paid, so the research strategy scores the
        // candidate as one that needs no trade.
        double weight = weights->weightForResearchTechnologyName(candidate.name(), 0, player.color(), config);
        if (weight < MINIMAL_WEIGHT_FOR_FREE_TECHNOLOGY) continue;
        // Free research is worth the tile only where the seat's science falls short.
        if (rules.canResearchTechnology(technology, false, player.color(), gameModel)) continue;
        // The comparison is strict, so of two equal weights the earlier candidate stays. With
        // weights 6, 8 and 8, the second is chosen.
        if (!chosen || weight > chosenWeight) {
            chosen = technology;
            chosenWeight = weight;
        }
    }
    if (!chosen) return false;
    // The choice travels as an index given by the game model for this technology, not as its
    // position in the candidate list, which is local to this decision.
    requests.add(chooseTechnologyFromDiscoveryRequestChoseIndex(
        RulesSupport::present(gameModel).idxForTechnology(chosen)));
    return true;
}

// Tries the blueprints in the order given by shipTypesToUpgradeForPlayerModel() and stops at the
// first that yields a placement within its power. The caller must hand over empty scratch lists,
// and reads success from the additions being non-empty.
void AIDiscoveryStrategy::shipsUpgradeInfosForShipPart(int32_t shipPartFromDiscoveryIdx,
                                                       const PlayerModelPtr& playerModel, const helper::AIConfig& config) {
    const auto& game = RulesSupport::present(aiConfig().gameModel());
    const auto& part = RulesSupport::present(game.shipPartsFromDiscoveries()).at(shipPartFromDiscoveryIdx);
    auto types = shipTypesToUpgradeForPlayerModel(playerModel);
    for (const auto& type : *types) {
        smartUpgradeForShipType(type, part, playerModel, config);
        // A rejected placement must be wiped here, or it would be mixed with the next type's and
        // be reported as a success. A type that produced no addition passes through to the next
        // one as well.
        if (!isPowerEnoughForShipType(type, shipPartFromDiscoveryIdx, playerModel, config)) {
            _shipPartsToAdd->clear();
            _shipPartsToRemove->clear();
        }
        if (!_shipPartsToAdd->isEmpty()) return;
    }
}

// Bridges to the ship workshop, which searches by part name. Only the name of the part is passed,
// so the index written into the placement is the workshop's choice and has to be interpreted later
// by isPowerEnoughForShipType().
void AIDiscoveryStrategy::smartUpgradeForShipType(const ShipTypePtr& shipType, const std::shared_ptr<ShipPart>& shipPart,
                                                  const PlayerModelPtr& playerModel, const helper::AIConfig& config) {
    // One part of that name, no reserved slots: the workshop appends the
    // placement (and never a removal) to the scratch lists.
    auto names = orvik::collection::ArrayList::create();
    names->add(runtime::Value(RulesSupport::present(shipPart).name()));
    ai::helper::ShipWorkshop().smartUpgradeForShipType(shipType, *names, 1, nullptr, *_shipPartsToAdd,
                                                     *_shipPartsToRemove, RulesSupport::present(playerModel), config);
}

bool AIDiscoveryStrategy::isPowerEnoughForShipType(const ShipTypePtr& shipType, int32_t shipPartFromDiscoveryIdx,
                                                   const PlayerModelPtr& playerModel, const helper::AIConfig&) {
    const auto& game = RulesSupport::present(aiConfig().gameModel());
    const auto& player = RulesSupport::present(playerModel);
    const auto& discoveryParts = RulesSupport::present(game.shipPartsFromDiscoveries());
    const auto& ownParts = RulesSupport::present(player.shipParts());
    const auto& discovered = discoveryParts.at(shipPartFromDiscoveryIdx);
    // The additions' index space, read as the ship workshop writes it.
    bool owned = ownParts.contains(runtime::Value(discovered));
    const auto& species = RulesSupport::present(player.species());
    const auto& design = RulesSupport::present(species.shipDesignForType(RulesSupport::present(shipType)));
    // The changes are tried on a clone of the species' design, so this check places its parts on
    // the trial blueprint only.
    auto copy = std::dynamic_pointer_cast<Ship>(design.clone());
    auto& blueprint = RulesSupport::present(copy);
    // Removals are applied before additions, so a part added to a slot that was just freed is not
    // wiped again.
    for (const auto& removal : *_shipPartsToRemove) {
        int32_t slot = RulesSupport::present(removal).shipPartIndexOnDesign();
        blueprint.setShipPart(nullptr, slot);
        // A removal frees the slot: the printed part goes with the upgrade.
        (void)RulesSupport::present(blueprint.basicShipParts()).set(slot, std::shared_ptr<ShipPart>());
    }
    for (const auto& addition : *_shipPartsToAdd) {
        const auto& info = RulesSupport::present(addition);
        std::shared_ptr<ShipPart> part = owned ? ownParts.get(info.shipPartIndex()).as<ShipPart>()
                                               : discoveryParts.at(info.shipPartIndex());
        blueprint.setShipPart(part, info.shipPartIndexOnDesign());
    }
    // An exact balance passes: a total of 5 with 5 used leaves 0 and is accepted, while 6 used
    // leaves -1 and is refused.
    return blueprint.totalPower() - blueprint.usedPower() >= 0;
}

// The result is never empty, because the dreadnought is added without looking at its count. With
// no dreadnoughts and 3 ships of another type, the dreadnought sorts first at 0; with dreadnoughts
// in play it is listed twice.
auto AIDiscoveryStrategy::shipTypesToUpgradeForPlayerModel(const PlayerModelPtr& playerModel)
    -> TypedListPtr<ShipType> {
    const auto& player = RulesSupport::present(playerModel);
    auto types = TypedList<ShipType>::create();
    for (const auto& type : ShipType::all()) {
        // Types are compared by pointer, which relies on ShipType handing out the same shared
        // instance each time.
        if (type == ShipType::Interceptor()) continue;
        if (player.shipsForType(*type) > 0) types->add(type);
    }
    types->add(ShipType::Dreadnought());
    orvik::collection::CollectionUtil::sort(*types, std::make_shared<ShipTypeComparator>(playerModel));
    return types;
}

auto AIDiscoveryStrategy::chooseShipFromDiscoveryRequest(int32_t shipPartFromDiscoveryIdx)
    -> std::shared_ptr<ChooseShipPartFromDiscoveryRequest> {
    auto request = std::make_shared<ChooseShipPartFromDiscoveryRequest>(shipPartFromDiscoveryIdx);
    request->setShipPartsToAdd(copyOf(*_shipPartsToAdd));
    request->setShipPartsToRemove(copyOf(*_shipPartsToRemove));
    return request;
}

auto AIDiscoveryStrategy::chooseTechnologyFromDiscoveryRequestChoseIndex(int32_t choseIndex)
    -> std::shared_ptr<ChooseTechnologyFromDiscoveryRequest> {
    auto request = std::make_shared<ChooseTechnologyFromDiscoveryRequest>();
    request->setChoseIndex(choseIndex);
    return request;
}

auto AIDiscoveryStrategy::discoveryRequestWithGetDiscovery(int32_t discoveryIndex, bool getDiscovery)
    -> std::shared_ptr<DiscoveryRequest> {
    auto request = std::make_shared<DiscoveryRequest>(discoveryIndex);
    request->setGetDiscovery(getDiscovery);
    return request;
}

// Tests for equality with the maximal round. The ship-part and technology judges ask this first
// and decline in that round before doing any other work.
bool AIDiscoveryStrategy::isLastRound() const {
    const auto& game = RulesSupport::present(aiConfig().gameModel());
    return game.currentRound() == game.maximalRound();
}

}  // namespace tavimore::logic::ai::strategies::discovery
