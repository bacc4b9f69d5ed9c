/*
 * Plays a seat by giving random answers that the rules allow. processRequest() has answer() fill
 * in the request object itself, has AnswerCheck examine the result, and only then hands it back to
 * the arbiter. answer() picks the action on its own and passes other requests through five group
 * methods, each of which acts on the request classes it knows. Answers made of several dependent
 * steps are rehearsed on a copy of the model: list what is legal now, draw one, apply it to the
 * copy, record it in the request, repeat. The live model thus stays as it was when the check
 * compares the answer with it.
 */
#include "tavimore/logic/support/RandomSeat.h"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>
#include <utility>

#include "orvik/collection/HashMultiSet.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/request/action/BuildRequest.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/ColonizeRequest.h"
#include "tavimore/logic/request/action/DiplomacyReplyRequest.h"
#include "tavimore/logic/request/action/DiplomacyRequest.h"
#include "tavimore/logic/request/action/ExploreRequest.h"
#include "tavimore/logic/request/action/ExploreWithManySectorsRequest.h"
#include "tavimore/logic/request/action/InfluenceRequest.h"
#include "tavimore/logic/request/action/MoveRequest.h"
#include "tavimore/logic/request/action/ResearchRequest.h"
#include "tavimore/logic/request/action/TradeRequest.h"
#include "tavimore/logic/request/action/UpgradeRequest.h"
#include "tavimore/logic/request/action/research/ArtifactKeyRequest.h"
#include "tavimore/logic/request/check/AnswerCheck.h"
#include "tavimore/logic/request/check/AnswerCheckSupport.h"
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"
#include "tavimore/logic/request/combat/AssignPlanetHitsRequest.h"
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"
#include "tavimore/logic/request/discovery/ChooseShipPartFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/ChooseTechnologyFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/logic/request/upkeep/BankruptcyRequest.h"
#include "tavimore/logic/state/game/phase/ActionChoice.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/FleetUnit.h"
#include "tavimore/model/discovery/AncientShipDiscovery.h"
#include "tavimore/model/discovery/AncientTechnologyDiscovery.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/structure/SpaceStructureType.h"
#include "tavimore/model/trade/TradeAttribute.h"

namespace logic_test_support {

using quandrel::arbiter::request::Request;
using tavimore::logic::GameRulesNode;
using tavimore::logic::request::check::AnswerCheck;
using tavimore::logic::request::check::AnswerCheckSupport;
using tavimore::model::ResourceType;
using tavimore::model::board::HexDirection;
using tavimore::model::board::HexModel;
using tavimore::model::board::sector::Sector;
using tavimore::model::ship::ShipType;
using tavimore::model::structure::SpaceStructureType;
namespace req = tavimore::logic::request;
namespace ability = tavimore::model::speciesability;

ORVIK_DEFINE_CLASS(RandomSeat, "tests.logic::RandomSeat", tavimore::logic::player::TavimorePlayerNode)

RandomSeat::RandomSeat(std::shared_ptr<tavimore::model::player::PlayerModel> player, std::string name, double seed)
    : TavimorePlayerNode(std::move(player), std::move(name)), _random(seed) {}

RandomSeat::~RandomSeat() = default;

// Returns an index from 0 to count - 1, so draw(4) gives 0 to 3. A count of 1 or less gives 0
// without taking a number from the generator, so forced choices do not shift the later draws. An
// empty list also gives 0, which is why callers test for emptiness before they use the result as
// an index.
int32_t RandomSeat::draw(int32_t count) { return count <= 1 ? 0 : _random.nextIntegerInRange(0, count - 1); }

runtime::Value RandomSeat::processRequest() {
    RequestPtr asked = request();
    auto live = gameModel();
    auto rules = gameRules();
    if (!asked || !live || !rules) throw runtime::error::Error("random seat '" + name() + "' is not in a game");
    // Runs before anything is filled in, so the callback sees the request and the model as they
    // were when the seat was asked.
    if (_onAsked) _onAsked(*asked);
    answer(*asked, live, *rules);
    // The request is passed twice because question and answer are the same object here. A request
    // that no group method knows arrives with its fields untouched and is judged like that.
    std::string why = AnswerCheck::fault(*asked, *asked, playerModel()->color(), live, *rules);
    if (!why.empty()) {
        // Stops the game at the request that went wrong, with the reason and the request's text,
        // instead of letting the arbiter work on a refused answer.
        throw runtime::error::Error("random seat '" + name() + "' gave an answer the check refuses (" + why +
                                    "): " + asked->toString());
    }
    // Counts only answers that passed the check.
    ++_answered;
    return runtime::Value(quandrel::arbiter::ArbiterNode::requestProcessedResponse(asked));
}

void RandomSeat::answer(Request& asked, const ModelPtr& live, GameRulesNode& rules) {
    const auto& clazz = asked.getClass();
    if (&clazz == &req::action::ChooseActionRequest::staticClass()) {
        auto& choice = static_cast<req::action::ChooseActionRequest&>(asked);
        const auto& offered = *playerModel()->availableActions();
        const auto& track = *playerModel()->influenceTrack();
        std::vector<int32_t> legal;
        for (int32_t i = 0; i < offered.size(); ++i) {
            auto action = std::dynamic_pointer_cast<ability::ActionSpeciesAbility>(offered.at(i));
            // Below the maximum index there is still a disc to spend, so every offered entry is
            // legal. At the maximum only entries that are action abilities but not main actions
            // remain; an entry of another type fails the cast and drops out.
            if (track.influenceIndex() < track.influenceMaxIndex() ||
                (action && !tavimore::logic::state::game::phase::ActionChoice::isMainAction(*action))) {
                legal.push_back(i);
            }
        }
        // The list holds positions in the offered actions, not a numbering of its own: with {1, 4}
        // legal, a draw of 1 chooses action 4. When nothing is legal, index 0 is given and the
        // check decides.
        choice.setChoseActionIndex(legal.empty() ? 0 : legal[draw(static_cast<int32_t>(legal.size()))]);
        return;
    }
    answerActions(asked, live, rules);
    answerEconomy(asked, live, rules);
    answerMoves(asked, live, rules);
    answerCombat(asked, live, rules);
    answerPopulation(asked, live, rules);
}

// Exploration, influence and colonization.
void RandomSeat::answerActions(Request& asked, const ModelPtr& live, GameRulesNode& rules) {
    const auto& color = playerModel()->color();
    // A cast instead of an exact class test, because the request for several sectors derives from
    // this one and is handled by the same branch.
    if (auto* explore = dynamic_cast<req::action::ExploreRequest*>(&asked)) {
        auto hexes = AnswerCheckSupport::explorableHexes(color, live, rules);
        if (hexes.empty()) {
            explore->setIsCanceled(true);
            explore->setHexIndex(0);
            return;
        }
        auto at = hexes.begin();
        // The hexes are reached by iterator, so the drawn one is found by stepping from the start.
        std::advance(at, draw(static_cast<int32_t>(hexes.size())));
        int32_t hexIndex = *at;
        explore->setHexIndex(hexIndex);
        auto* many = dynamic_cast<req::action::ExploreWithManySectorsRequest*>(explore);
        auto exploring = AnswerCheckSupport::lastAction<ability::ExploreSpeciesAbility>(*playerModel());
        orvik::collection::TypedListPtr<Sector> drawn;
        if (many) {
            // The number of tiles to look at comes from the explore ability the player used last,
            // or is 1 if there is none. The plain request draws exactly one tile.
            drawn = rules.sectorsToExploreForHexIndex(hexIndex, exploring ? exploring->sectorsToChoose() : 1, live);
        } else {
            drawn = orvik::collection::TypedList<Sector>::create();
            drawn->add(rules.sectorToExploreForHexIndex(hexIndex, live));
        }
        // Each legal placement, and the discard, are the options.
        std::vector<std::pair<std::shared_ptr<Sector>, std::shared_ptr<HexDirection>>> placements;
        for (const auto& tile : *drawn) {
            // A tile counts once for each rotation that fits, so tiles that fit in more ways are
            // chosen more often. With three rotations for one tile and one for another there are
            // five options including the discard. A tile without a legal rotation adds nothing.
            for (const auto& rotation : AnswerCheckSupport::legalRotations(*tile, hexIndex, color, live, rules)) {
                placements.emplace_back(tile, rotation);
            }
        }
        int32_t option = draw(static_cast<int32_t>(placements.size()) + 1);
        // With no legal placement the draw is 0 out of one option, which equals the size of the
        // empty list, so the answer is the discard. The hex index set above stays in the request.
        if (option == static_cast<int32_t>(placements.size())) {
            explore->setIsCanceled(true);
            return;
        }
        const auto& [tile, rotation] = placements[option];
        explore->setHexDirection(rotation);
        // Only the request for several sectors has to say which of the drawn tiles was meant.
        if (many) many->addSelectedSectorNumber(tile->sectorNumber());
        const auto& track = *playerModel()->influenceTrack();
        bool free = track.influenceIndex() + 1 <= track.influenceMaxIndex();
        // Ancients on the tile rule out control unless the rules let this player stand beside
        // them.
        bool ancients = tile->allShipsPerPlayer(*tavimore::model::PlayerColor::Ancient()) > 0 &&
                        !rules.canPlayerStandWithAncientOnSector(color, tile, live);
        // The coin comes last, so it is tossed only when a disc is free and no ancients stand in
        // the way.
        explore->setIsTakeControl(free && !ancients && coin());
        return;
    }
    if (auto* influence = dynamic_cast<req::action::InfluenceRequest*>(&asked)) {
        auto chosen = AnswerCheckSupport::lastAction<ability::InfluenceSpeciesAbility>(*playerModel());
        // Without an influence ability as the last action the factor is 0.
        int32_t factor = chosen ? chosen->influenceFactor() : 0;
        auto copy = AnswerCheckSupport::tryOut(*live);
        // Discs come back now and then: the home sector may go too.
        if (draw(4) == 0) {
            std::vector<int32_t> own;
            for (const auto& hex : *copy->boardModel()->hexModels()) {
                if (hex && hex->sector() && hex->sector()->ownerColor() == color) own.push_back(hex->idx());
            }
            // Capped by the owned hexes, so the list cannot run empty inside the loop.
            int32_t count = std::min<int32_t>(upTo(factor), static_cast<int32_t>(own.size()));
            for (int32_t i = 0; i < count; ++i) {
                int32_t at = draw(static_cast<int32_t>(own.size()));
                int32_t places = 0;
                int32_t orbitals = 0;
                // Removals are applied to the copy before any addition is looked for, so the
                // additions below are chosen from the position that the removals leave. The two
                // counters are there because the call takes them; nothing here reads them
                // afterwards.
                rules.removeInfluenceSector(own[at], places, orbitals, color, copy);
                influence->removeInfluenceFromHexIndex(own[at]);
                // Each hex leaves the list once drawn, so no hex is given up twice in one answer.
                own.erase(own.begin() + at);
            }
        }
        int32_t additions = upTo(factor);
        for (int32_t i = 0; i < additions; ++i) {
            std::vector<int32_t> options;
            // Listed anew for every disc, because the one just placed on the copy can change which
            // hexes qualify and whether another disc may be placed at all.
            auto hexes = rules.hexesToInfluenceByPlayerColor(color, copy);
            for (const auto& hex : *hexes) {
                if (rules.canInfluenceSector(hex->idx(), color, copy)) options.push_back(hex->idx());
            }
            // Running out of options ends the answer early; the discs recorded so far stand.
            if (options.empty()) break;
            int32_t hexIndex = options[draw(static_cast<int32_t>(options.size()))];
            rules.influenceSector(hexIndex, color, copy);
            influence->addInfluenceToHexIndex(hexIndex);
        }
        return;
    }
    if (auto* colonize = dynamic_cast<req::action::ColonizeRequest*>(&asked)) {
        int32_t count = upTo(colonize->colonyShipsCount());
        if (count == 0) {
            // Using no ship can be said in two ways, cancelled or simply empty, and the coin lets
            // both occur.
            colonize->setIsCanceled(coin());
            return;
        }
        auto copy = AnswerCheckSupport::tryOut(*live);
        for (int32_t n = 0; n < count; ++n) {
            // An option is hex, planet index, place index and resource type. A place that accepts
            // two types is therefore listed twice. The list is rebuilt for every ship, since a
            // place filled on the copy must not be offered again.
            std::vector<std::tuple<int32_t, int32_t, int32_t, std::shared_ptr<ResourceType>>> options;
            for (const auto& hex : *copy->boardModel()->hexModels()) {
                if (!hex || !hex->sector() || hex->sector()->ownerColor() != color) continue;
                const auto& planets = *hex->sector()->planets();
                for (int32_t p = 0; p < planets.size(); ++p) {
                    const auto& places = *planets.at(p)->populationPlaces();
                    for (int32_t q = 0; q < places.size(); ++q) {
                        for (const auto& type : ResourceType::all()) {
                            if (rules.canColonizeHexIndex(hex->idx(), p, q, type, color, copy)) {
                                options.emplace_back(hex->idx(), p, q, type);
                            }
                        }
                    }
                }
            }
            if (options.empty()) break;
            const auto& [hexIndex, planet, place, type] = options[draw(static_cast<int32_t>(options.size()))];
            rules.colonize(hexIndex, planet, place, type, color, copy);
            colonize->colonize(hexIndex, planet, place, type);
        }
    }
}

// Research, the artifact key, upgrade, build and trade.
void RandomSeat::answerEconomy(Request& asked, const ModelPtr& live, GameRulesNode& rules) {
    const auto& color = playerModel()->color();
    const auto& clazz = asked.getClass();
    if (&clazz == &req::action::ResearchRequest::staticClass()) {
        auto& research = static_cast<req::action::ResearchRequest&>(asked);
        auto chosen = AnswerCheckSupport::lastAction<ability::ResearchSpeciesAbility>(*playerModel());
        int32_t count = upTo(chosen ? chosen->researchFactor() : 0);
        // Leaves the request without a technology and saves the copy.
        if (count == 0) return;
        auto copy = AnswerCheckSupport::tryOut(*live);
        for (int32_t n = 0; n < count; ++n) {
            std::vector<int32_t> options;
            const auto& all = *copy->technologies();
            for (int32_t i = 0; i < all.size(); ++i) {
                const auto& technology = all.at(i);
                // Equal technologies share one index, so each is listed once however many tiles of
                // it there are. If the tiles at 4 and 9 both map to index 4, the technology is one
                // option, not two.
                if (std::find(options.begin(), options.end(), copy->idxForTechnology(technology)) != options.end()) {
                    continue;
                }
                // The model's list also holds technologies that are not on the research track at
                // the moment; those cannot be bought.
                if (!copy->researchTrack()->technologies()->contains(runtime::Value(technology))) continue;
                if (!rules.canResearchTechnology(technology, false, color, copy)) continue;
                options.push_back(copy->idxForTechnology(technology));
            }
            if (options.empty()) break;
            int32_t index = options[draw(static_cast<int32_t>(options.size()))];
            // Bought on the copy first, so the next round is judged by what the player could still
            // take after this purchase.
            rules.researchTechnologyWithIdx(index, false, color, copy);
            research.addResearchTechnology(index);
        }
        return;
    }
    if (&clazz == &req::action::research::ArtifactKeyRequest::staticClass()) {
        auto& key = static_cast<req::action::research::ArtifactKeyRequest&>(asked);
        for (int32_t i = 0; i < key.packetsCount(); ++i) {
            // One resource for each packet, each drawn separately, so the same type may come up
            // more than once.
            key.addResource(ResourceType::all()[draw(static_cast<int32_t>(ResourceType::all().size()))]);
        }
        return;
    }
    if (&clazz == &req::action::UpgradeRequest::staticClass()) {
        auto& upgrade = static_cast<req::action::UpgradeRequest&>(asked);
        auto chosen = AnswerCheckSupport::lastAction<ability::UpgradeSpeciesAbility>(*playerModel());
        auto copy = AnswerCheckSupport::tryOut(*live);
        // About one answer in four starts with a downgrade. It goes to the copy before the
        // upgrades are looked for, so they are tested against the changed design.
        if (draw(4) == 0) {
            std::vector<std::pair<std::shared_ptr<ShipType>, int32_t>> slots;
            for (const auto& type : ShipType::all()) {
                auto design = copy->shipDesignForTypeAndPlayerColor(*type, color);
                // A player may have no design for a ship type; the null test then skips the type.
                for (int32_t slot = 0; design && slot < design->size(); ++slot) {
                    if (rules.canDowngradeShipType(type, slot, color, copy)) slots.emplace_back(type, slot);
                }
            }
            if (!slots.empty()) {
                const auto& [type, slot] = slots[draw(static_cast<int32_t>(slots.size()))];
                rules.downgradeShipType(type, slot, color, copy);
                upgrade.downgrade(type, slot);
            }
        }
        const auto& stock = playerModel()->shipParts();
        std::vector<int32_t> left;
        // Position i holds how many of the stock's i-th part are left. The stock is read from the
        // seat's own player and is not changed by the rehearsal, so the parts used are counted
        // down here. With {2, 1}, one use of part 1 gives {2, 0} and the part is no longer
        // offered. Used-up entries stay in the list, because the request names parts by their
        // position in the stock.
        for (int32_t i = 0; stock && i < stock->size(); ++i) left.push_back(stock->elementCountAt(i));
        int32_t count = upTo(chosen ? chosen->upgradeFactor() : 0);
        for (int32_t n = 0; n < count; ++n) {
            std::vector<std::tuple<std::shared_ptr<ShipType>, int32_t, int32_t>> options;
            for (const auto& type : ShipType::all()) {
                auto design = copy->shipDesignForTypeAndPlayerColor(*type, color);
                for (int32_t slot = 0; design && slot < design->size(); ++slot) {
                    for (int32_t part = 0; part < static_cast<int32_t>(left.size()); ++part) {
                        if (left[part] <= 0) continue;
                        auto shipPart = stock->get(part).as<tavimore::model::ship::ShipPart>();
                        if (rules.canUpgradeShipType(type, shipPart, slot, color, copy)) {
                            options.emplace_back(type, slot, part);
                        }
                    }
                }
            }
            if (options.empty()) break;
            const auto& [type, slot, part] = options[draw(static_cast<int32_t>(options.size()))];
            rules.upgradeShipType(type, stock->get(part).as<tavimore::model::ship::ShipPart>(), slot, color, copy);
            --left[part];
            upgrade.upgrade(type, slot, part);
        }
        return;
    }
    if (&clazz == &req::action::BuildRequest::staticClass()) {
        auto& build = static_cast<req::action::BuildRequest&>(asked);
        int32_t count = upTo(build.buildFactor());
        if (count == 0) return;
        auto copy = AnswerCheckSupport::tryOut(*live);
        // The state builds every ship before any structure: once a structure
        // is drawn only structures follow.
        bool structuresOnly = false;
        for (int32_t n = 0; n < count; ++n) {
            std::vector<std::pair<std::shared_ptr<ShipType>, int32_t>> ships;
            std::vector<std::pair<std::shared_ptr<SpaceStructureType>, int32_t>> structures;
            auto hexes = rules.hexesToBuildOnByPlayerColor(color, copy);
            for (const auto& hex : *hexes) {
                // Ships are left out once a structure has been recorded, whatever the rules would
                // still allow on the copy.
                if (!structuresOnly) {
                    for (const auto& type : ShipType::all()) {
                        if (rules.canBuildShipOnHexIndex(type, hex->idx(), color, copy)) ships.emplace_back(type, hex->idx());
                    }
                }
                for (const auto& type : SpaceStructureType::all()) {
                    if (rules.canBuildSpaceStructure(type, hex->idx(), color, copy)) {
                        structures.emplace_back(type, hex->idx());
                    }
                }
            }
            int32_t options = static_cast<int32_t>(ships.size() + structures.size());
            if (options == 0) break;
            // One draw covers both lists, ships first. With 4 ships and 3 structures the range is
            // 0 to 6, and a draw of 5 means structure 5 - 4 = 1. A kind with more legal hexes is
            // thus drawn more often.
            int32_t at = draw(options);
            if (at < static_cast<int32_t>(ships.size())) {
                const auto& [type, hexIndex] = ships[at];
                rules.buildShip(type, hexIndex, color, copy);
                // Recorded one at a time, to match the single ship built on the copy.
                build.buildShip(type, 1, hexIndex);
            } else {
                const auto& [type, hexIndex] = structures[at - ships.size()];
                rules.buildSpaceStructure(type, hexIndex, color, copy);
                build.buildSpaceStructure(type, 1, hexIndex);
                structuresOnly = true;
            }
        }
        return;
    }
    if (&clazz == &req::action::TradeRequest::staticClass()) {
        auto& trade = static_cast<req::action::TradeRequest&>(asked);
        const auto& ratios = *playerModel()->species()->tradeAttribute();
        std::vector<std::pair<std::shared_ptr<ResourceType>, std::shared_ptr<ResourceType>>> options;
        for (const auto& from : ResourceType::all()) {
            for (const auto& to : ResourceType::all()) {
                // A ratio of 0 marks a pair that cannot be traded.
                if (from == to || ratios.tradeRatioFromTo(*from, *to) == 0) continue;
                if (playerModel()->resourcesForType(*from) <= 0) continue;
                options.emplace_back(from, to);
            }
        }
        int32_t at = draw(static_cast<int32_t>(options.size()) + 1);
        // The last option is the trade of nothing.
        if (at == static_cast<int32_t>(options.size())) return;
        const auto& [from, to] = options[at];
        trade.setSourceResource(from);
        trade.setDestResource(to);
        // Between 1 and all the player has: with 7 of the resource, draw(7) gives 0 to 6 and the
        // amount is 1 to 7. The filter above keeps the stock positive.
        trade.setSourceResourcesCount(1 + draw(playerModel()->resourcesForType(*from)));
    }
}

// Moves and alliances.
void RandomSeat::answerMoves(Request& asked, const ModelPtr& live, GameRulesNode& rules) {
    const auto& color = playerModel()->color();
    // The list of resources for an alliance is asked of the standard rules only. Under other rules
    // the cast gives null, the list stays empty, and both diplomacy answers below become refusals.
    auto* standard = dynamic_cast<tavimore::logic::StandardGameRules*>(&rules);
    auto resources = [&](const ModelPtr& model) {
        std::vector<std::shared_ptr<ResourceType>> list;
        auto offered = standard ? standard->possibleResourcesInAllianceForPlayerColor(color, model) : nullptr;
        for (int32_t i = 0; offered && i < offered->size(); ++i) list.push_back(offered->at(i));
        return list;
    };
    const auto& clazz = asked.getClass();
    if (&clazz == &req::action::MoveRequest::staticClass()) {
        auto& move = static_cast<req::action::MoveRequest&>(asked);
        int32_t count = upTo(move.availableMovesCount());
        if (count == 0) return;
        auto copy = AnswerCheckSupport::tryOut(*live);
        for (int32_t n = 0; n < count; ++n) {
            std::vector<std::tuple<std::shared_ptr<ShipType>, int32_t, int32_t>> options;
            for (const auto& hex : *copy->boardModel()->hexModels()) {
                if (!hex || !hex->sector()) continue;
                for (const auto& type : ShipType::all()) {
                    // Tested by ship type, not by single ship, so three ships of a type on a hex
                    // weigh no more than one.
                    if (!rules.canMoveShipTypeFrom(type, hex->idx(), color, copy)) continue;
                    auto destinations =
                        rules.destinationHexesForMoveShipType(type, move.availableMovesCount(), hex->idx(), color, copy);
                    for (const auto& destination : *destinations) {
                        // The source may be among its own destinations; staying put is not a move.
                        if (destination->idx() != hex->idx()) options.emplace_back(type, hex->idx(), destination->idx());
                    }
                }
            }
            if (options.empty()) break;
            const auto& [type, source, target] = options[draw(static_cast<int32_t>(options.size()))];
            // The options keep only indexes, so the destinations are fetched again for the drawn
            // ship, as the route search needs them.
            auto destinations = rules.destinationHexesForMoveShipType(type, move.availableMovesCount(), source, color, copy);
            auto route = rules.bestRouteToMoveShipType(type, source, target, color, *destinations, false, copy);
            // Without a route the move cannot be rehearsed, so the answer ends with the moves
            // recorded so far.
            if (!route) break;
            rules.moveShipType(type, *route, color, copy);
            // The request stores the two ends of the move, not the route used on the copy.
            move.addMove(type, source, target);
        }
        return;
    }
    if (&clazz == &req::action::DiplomacyReplyRequest::staticClass()) {
        auto& reply = static_cast<req::action::DiplomacyReplyRequest&>(asked);
        auto offered = resources(live);
        // The extra option is the refusal: with 3 resources the draw is 0 to 3, and 3 declines.
        // With none it is the only option.
        int32_t at = draw(static_cast<int32_t>(offered.size()) + 1);
        if (at == static_cast<int32_t>(offered.size())) {
            reply.setIsCanceled(true);
        } else {
            reply.setToResourceType(offered[at]);
        }
        return;
    }
    if (&clazz == &req::action::DiplomacyRequest::staticClass()) {
        auto& proposal = static_cast<req::action::DiplomacyRequest&>(asked);
        std::vector<std::pair<std::shared_ptr<tavimore::model::PlayerColor>, std::shared_ptr<ResourceType>>>
            options;
        auto colors = rules.possiblePlayerColorsToAlliance(color, live);
        for (int32_t i = 0; colors && i < colors->size(); ++i) {
            // Every partner is paired with every resource, so 2 colours and 3 resources give 6
            // proposals plus the option of making none.
            for (const auto& resource : resources(live)) options.emplace_back(colors->at(i), resource);
        }
        int32_t at = draw(static_cast<int32_t>(options.size()) + 1);
        if (at == static_cast<int32_t>(options.size())) {
            proposal.setIsCanceled(true);
        } else {
            proposal.setToPlayerColor(options[at].first);
            proposal.setFromResourceType(options[at].second);
        }
    }
}

// Hits, retreats, taking control and discoveries.
void RandomSeat::answerCombat(Request& asked, const ModelPtr& live, GameRulesNode& rules) {
    const auto& color = playerModel()->color();
    const auto& clazz = asked.getClass();
    if (&clazz == &req::combat::AssignHitsRequest::staticClass()) {
        auto& hits = static_cast<req::combat::AssignHitsRequest&>(asked);
        const auto& battle = *live->battleModel();
        // The request names the fleet that takes the hits: index 0 is the defender's, any other
        // the attacker's.
        const auto& fleet = hits.fleetIndex() == 0 ? battle.defenderFleet() : battle.attackerFleet();
        std::vector<int32_t> units;
        for (const auto& type : ShipType::all()) {
            auto list = fleet->fleetUnits(type);
            // Units are gathered by their ID across all ship types, since the answer refers to IDs
            // and not to positions. A type without units may have no list.
            for (int32_t i = 0; list && i < list->size(); ++i) units.push_back(list->at(i)->ID());
        }
        const auto& indexes = *hits.hitIndexes();
        for (int32_t i = 0; i < indexes.size() && !units.empty(); ++i) {
            int32_t hit = 0;
            // The list's entries are the hit indexes, so the value read is passed on, not the loop
            // counter. Every hit draws its target anew, and one unit may receive several.
            if (AnswerCheckSupport::intAt(indexes, i, hit)) hits.assignHitIndex(hit, units[draw(static_cast<int32_t>(units.size()))]);
        }
        return;
    }
    if (&clazz == &req::combat::AssignPlanetHitsRequest::staticClass()) {
        auto& hits = static_cast<req::combat::AssignPlanetHitsRequest&>(asked);
        auto hex = AnswerCheckSupport::hexAt(*live, hits.hexIndex());
        // A missing hex or sector counts as no planets, and then no hit is assigned. Otherwise the
        // target drawn is the planet's position in the sector.
        int32_t planets = hex && hex->sector() ? hex->sector()->planets()->size() : 0;
        const auto& indexes = *hits.hitIndexes();
        for (int32_t i = 0; i < indexes.size() && planets > 0; ++i) {
            int32_t hit = 0;
            if (AnswerCheckSupport::intAt(indexes, i, hit)) hits.assignHitIndex(hit, draw(planets));
        }
        return;
    }
    if (&clazz == &req::combat::BattleRetreatRequest::staticClass()) {
        auto& retreat = static_cast<req::combat::BattleRetreatRequest&>(asked);
        auto hex = AnswerCheckSupport::hexAt(*live, retreat.battleHexModelIndex());
        auto hexes = rules.hexModelsToRetreatShipType(retreat.shipType(), color, hex, live);
        int32_t count = hexes ? hexes->size() : 0;
        // Staying is an extra option unless the retreat is obligatory. With 3 hexes an optional
        // retreat draws 0 to 3, where 3 means to stay; an obligatory one draws 0 to 2. If there is
        // no hex to go to, the request is left as it came.
        int32_t at = draw(count + (retreat.isObligatoryRetreat() ? 0 : 1));
        if (at < count) {
            retreat.setIsRetreat(true);
            retreat.setRetreatingHexModelIndex(hexes->at(at)->idx());
        }
        return;
    }
    if (&clazz == &req::combat::TakeControlRequest::staticClass()) {
        auto& take = static_cast<req::combat::TakeControlRequest&>(asked);
        std::vector<int32_t> offered;
        for (int32_t i = 0; take.hexIndexes() && i < take.hexIndexes()->size(); ++i) {
            int32_t hexIndex = 0;
            if (AnswerCheckSupport::intAt(*take.hexIndexes(), i, hexIndex)) offered.push_back(hexIndex);
        }
        const auto& track = *playerModel()->influenceTrack();
        // Every hex taken costs a disc, so the smaller of the two numbers is the limit. With 5
        // hexes offered, a maximum of 13 and an index of 11, it is min(5, 2) = 2.
        int32_t count = upTo(std::min<int32_t>(static_cast<int32_t>(offered.size()),
                                               track.influenceMaxIndex() - track.influenceIndex()));
        for (int32_t n = 0; n < count; ++n) {
            int32_t at = draw(static_cast<int32_t>(offered.size()));
            take.addInfluenceToHexIndex(offered[at]);
            // Erased so that a hex is not taken twice. The count never exceeds the list's length,
            // so the draw above always has an entry to find.
            offered.erase(offered.begin() + at);
        }
        return;
    }
    if (&clazz == &req::discovery::DiscoveryRequest::staticClass()) {
        auto& discovery = static_cast<req::discovery::DiscoveryRequest&>(asked);
        const auto& tile = live->discoveries()->at(discovery.discoveryIndex());
        bool takeable = true;
        // Two kinds of tile can be impossible to use: the ship tile when the limits allow no
        // further cruiser, the technology tile when no technology is on offer. Other tiles can be
        // taken at any time.
        if (std::dynamic_pointer_cast<tavimore::model::discovery::AncientShipDiscovery>(tile)) {
            takeable = rules.checkLimitsForBuildShip(ShipType::Cruiser(), 1, color, live);
        } else if (std::dynamic_pointer_cast<tavimore::model::discovery::AncientTechnologyDiscovery>(tile)) {
            takeable = !rules.cheapestTechnologyIdxesForPlayerColor(color, live)->isEmpty();
        }
        // A usable tile is taken three times in four. An unusable one is declined without a draw.
        discovery.setGetDiscovery(takeable && draw(4) != 0);
        return;
    }
    if (&clazz == &req::discovery::ChooseShipPartFromDiscoveryRequest::staticClass()) {
        auto& choice = static_cast<req::discovery::ChooseShipPartFromDiscoveryRequest&>(asked);
        int32_t index = choice.shipPartFromDiscoveryIdx();
        auto part = live->shipPartsFromDiscoveries()->at(index);
        auto copy = AnswerCheckSupport::tryOut(*live);
        std::vector<std::pair<std::shared_ptr<ShipType>, int32_t>> slots;
        for (const auto& type : ShipType::all()) {
            auto design = copy->shipDesignForTypeAndPlayerColor(*type, color);
            for (int32_t slot = 0; design && slot < design->size(); ++slot) {
                // The part comes from the discoveries and not from the player's stock, so no count
                // of remaining parts is kept here. Only one slot is chosen, so the copy is tested
                // but never changed.
                if (rules.canUpgradeShipType(type, part, slot, color, copy)) slots.emplace_back(type, slot);
            }
        }
        // One option more than there are slots; drawing it leaves the request without an upgrade.
        int32_t at = draw(static_cast<int32_t>(slots.size()) + 1);
        if (at < static_cast<int32_t>(slots.size())) choice.upgrade(slots[at].first, slots[at].second, index);
        return;
    }
    if (&clazz == &req::discovery::ChooseTechnologyFromDiscoveryRequest::staticClass()) {
        auto& choice = static_cast<req::discovery::ChooseTechnologyFromDiscoveryRequest&>(asked);
        auto offered = rules.cheapestTechnologyIdxesForPlayerColor(color, live);
        int32_t index = 0;
        // The draw is a position in the offered list, and the value stored there is the technology
        // index to answer with. The index stays 0 if no number can be read.
        AnswerCheckSupport::intAt(*offered, draw(offered->size()), index);
        choice.setChoseIndex(index);
    }
}

// Bankruptcy and the cubes placed back on tracks.
void RandomSeat::answerPopulation(Request& asked, const ModelPtr& live, GameRulesNode& rules) {
    const auto& color = playerModel()->color();
    const auto& player = *playerModel();
    std::array<int32_t, 3> room{};
    for (const auto& type : ResourceType::all()) {
        // An income index of i leaves i + 1 empty places, and cubes in the graveyard already claim
        // some of them. Index 4 with 2 cubes in the graveyard leaves 4 + 1 - 2 = 3. The floor of 0
        // covers a graveyard that holds more than the track can take back.
        room[type->index()] = std::max(0, player.populationTrack()->incomeIndexForResourceType(type) + 1 -
                                              player.graveyardsResourcesForType(*type));
    }
    // Each cube to some track with room left, uniformly, while one has room.
    auto placeAnywhere = [&](int32_t cubes, const std::function<void(const std::shared_ptr<ResourceType>&)>& place) {
        for (int32_t n = 0; n < cubes; ++n) {
            std::vector<std::shared_ptr<ResourceType>> open;
            for (const auto& type : ResourceType::all()) {
                if (room[type->index()] > 0) open.push_back(type);
            }
            if (open.empty()) return;
            const auto& type = open[draw(static_cast<int32_t>(open.size()))];
            // The room is shared by all placements of one answer, so cubes placed earlier reduce
            // what later ones find.
            --room[type->index()];
            place(type);
        }
    };
    const auto& clazz = asked.getClass();
    if (&clazz == &req::cleanup::CleanupPopulationRequest::staticClass()) {
        auto& cleanup = static_cast<req::cleanup::CleanupPopulationRequest&>(asked);
        // Cubes from population places and from orbitals form one pool, and each may go to any
        // track with room. If the tracks fill up first, fewer targets than cubes are recorded.
        placeAnywhere(cleanup.populationCount() + cleanup.orbitalCount(),
                      [&](const std::shared_ptr<ResourceType>& type) { cleanup.addPopulationTarget(type); });
        return;
    }
    if (&clazz == &req::upkeep::BankruptcyRequest::staticClass()) {
        auto& bankruptcy = static_cast<req::upkeep::BankruptcyRequest&>(asked);
        std::vector<int32_t> own;
        for (const auto& hex : *live->boardModel()->hexModels()) {
            if (hex && hex->sector() && hex->sector()->ownerColor() == color) own.push_back(hex->idx());
        }
        int32_t needed = rules.influencesToRemoveForBankruptcy(playerModel(), live);
        int32_t count = std::min<int32_t>(static_cast<int32_t>(own.size()),
                                          needed > 0 ? needed + upTo(1) : upTo(static_cast<int32_t>(own.size())));
        int32_t mixed = 0;
        for (int32_t n = 0; n < count; ++n) {
            int32_t at = draw(static_cast<int32_t>(own.size()));
            bankruptcy.removeInfluenceFromHexIndex(own[at]);
            // Read from the live model, as nothing is rehearsed in this branch. The hex and its
            // sector exist, because the list was built from the same model.
            for (const auto& planet : *AnswerCheckSupport::hexAt(*live, own[at])->sector()->planets()) {
                for (const auto& place : *planet->populationPlaces()) {
                    if (!place || !place->isOccupied()) continue;
                    const auto& accepted = place->acceptedResourcesTypes();
                    // A cube from a place with a single accepted type goes back to the track of
                    // that type while it has room. Cubes from places with several types, or whose
                    // own track is full, are only counted for now.
                    if (accepted && accepted->size() == 1 && room[accepted->at(0)->index()] > 0) {
                        --room[accepted->at(0)->index()];
                        bankruptcy.addPopulationTargetForResourceType(accepted->at(0));
                    } else {
                        ++mixed;
                    }
                }
            }
            own.erase(own.begin() + at);
        }
        // Placed last on purpose: these cubes can use any track, and if they went first they could
        // fill the one track that a cube of a single type needs.
        placeAnywhere(mixed, [&](const std::shared_ptr<ResourceType>& type) {
            bankruptcy.addPopulationTargetForResourceType(type);
        });
    }
}

}  // namespace logic_test_support
