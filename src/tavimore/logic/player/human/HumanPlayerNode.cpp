/*
 * Runs a person's seat: the constructors register the plugins that turn requests into answers, the
 * queue functions carry finished answers to the arbiter, and the queries tell plugins what the
 * player can still do. Answers gather through addRequest while the ready flag is down. Raising the
 * flag with the last one locks the queue against additions and clearing until
 * sendNextRequestResponse has drained it, one answer per call. The queries loop over sectors,
 * hexes and types and leave the verdict to GameRulesNode, or to the inherited canColonizePlanet
 * for planets.
 */
#include "tavimore/logic/player/human/HumanPlayerNode.h"

#include <utility>

#include "orvik/collection/ArrayList.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerAutomatedRequestSenderPluginNode.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerPhonyPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerBuildActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerAdvancedInfluenceActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerMoveActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerPassActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerDiscoveryRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerResearchActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerUpgradeActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerColonizationRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerExploreActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerProposeDiplomacyActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerTradeActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerReplyDiplomacyRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerShipDiscoveryRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerShipPartDiscoveryRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerTechnologyDiscoveryRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerArtifactRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerCleanUpAmbassadorsRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerCleanUpPopulationRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/upkeep/HumanPlayerBankruptcyRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerAssignHitsRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerAssignPlanetHitsRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerBattleRetreatRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerTakeControlRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/upkeep/HumanPlayerChooseUpkeepActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/upkeep/HumanPlayerUpkeepColonizationRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/upkeep/HumanPlayerUpkeepTradeActionRequestPluginNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::logic::player::human {

using quandrel::core::Node;
using runtime::Value;

ORVIK_DEFINE_CLASS(HumanPlayerNode, "com.veltrane.logic.player.human::HumanPlayerNode", TavimorePlayerNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<HumanPlayerNode>()); }))

namespace {

// The fallback name is needed because the class's creator builds a seat with no player at all, and
// a player may also have no colour yet.
std::string seatName(const model::player::PlayerModel* player) {
    return player && player->color() ? player->color()->toString() : std::string("HumanPlayer");
}

// The hexes canBuild scans; one list for every seat, emptied at each use
// (all seats run on the main thread). Per thread, so the worker's own scene
// never shares it.
orvik::collection::TypedListPtr<model::board::HexModel>& scratchHexes() {
    // Callers share this one list by reference, so its contents last only until the next use on
    // the same thread.
    thread_local auto hexes = orvik::collection::TypedList<model::board::HexModel>::create();
    return hexes;
}

}  // namespace

// playerModel is copied into the base, not moved: seatName reads it in the same argument list,
// whose evaluation order is unspecified, so a move could empty it before the name is made.
HumanPlayerNode::HumanPlayerNode(std::shared_ptr<model::player::PlayerModel> playerModel)
    : TavimorePlayerNode(playerModel, seatName(playerModel.get())), _requestsToSend(Requests::create()) {
    registerPlugin(Node::create<plugin::HumanPlayerAutomatedRequestSenderPluginNode>());
    registerPlugins();
}

// The tag argument only selects this overload. A subclass using it has to call registerPlugins()
// from its own constructor, where the call reaches its override; otherwise the seat has nothing
// but the sender.
HumanPlayerNode::HumanPlayerNode(std::shared_ptr<model::player::PlayerModel> playerModel, SenderOnly)
    : TavimorePlayerNode(playerModel, seatName(playerModel.get())), _requestsToSend(Requests::create()) {
    registerPlugin(Node::create<plugin::HumanPlayerAutomatedRequestSenderPluginNode>());
}

HumanPlayerNode::~HumanPlayerNode() = default;

void HumanPlayerNode::registerPlugins() {
    // The order of the search for a plugin: the sender first, so that a
    // prepared answer always wins, and the catch-all last.
    registerPlugin(Node::create<plugin::action::HumanPlayerChooseActionRequestPluginNode>());
    registerPlugin(Node::create<plugin::upkeep::HumanPlayerChooseUpkeepActionRequestPluginNode>());
    registerPlugin(Node::create<plugin::action::HumanPlayerPassActionRequestPluginNode>());
    registerPlugin(Node::create<plugin::action::HumanPlayerProposeDiplomacyActionRequestPluginNode>());
    // For trade and for colonization the upkeep plugin stands ahead of the action one, so it gets
    // the first chance at a request; swapping a pair changes who answers whenever both would
    // accept it.
    registerPlugin(Node::create<plugin::upkeep::HumanPlayerUpkeepTradeActionRequestPluginNode>());
    registerPlugin(Node::create<plugin::action::HumanPlayerTradeActionRequestPluginNode>());
    registerPlugin(Node::create<plugin::upkeep::HumanPlayerUpkeepColonizationRequestPluginNode>());
    registerPlugin(Node::create<plugin::action::HumanPlayerColonizationRequestPluginNode>());
    registerPlugin(Node::create<plugin::adhoc::HumanPlayerReplyDiplomacyRequestPluginNode>());
    registerPlugin(Node::create<plugin::action::HumanPlayerAdvancedInfluenceActionRequestPluginNode>());
    registerPlugin(Node::create<plugin::action::HumanPlayerMoveActionRequestPluginNode>());
    registerPlugin(Node::create<plugin::action::HumanPlayerBuildActionRequestPluginNode>());
    registerPlugin(Node::create<plugin::action::HumanPlayerExploreActionRequestPluginNode>());
    registerPlugin(Node::create<plugin::action::HumanPlayerResearchActionRequestPluginNode>());
    registerPlugin(Node::create<plugin::action::HumanPlayerUpgradeActionRequestPluginNode>());
    registerPlugin(Node::create<plugin::adhoc::HumanPlayerDiscoveryRequestPluginNode>());
    registerPlugin(Node::create<plugin::adhoc::HumanPlayerShipDiscoveryRequestPluginNode>());
    registerPlugin(Node::create<plugin::adhoc::HumanPlayerTechnologyDiscoveryRequestPluginNode>());
    registerPlugin(Node::create<plugin::adhoc::HumanPlayerShipPartDiscoveryRequestPluginNode>());
    registerPlugin(Node::create<plugin::adhoc::HumanPlayerCleanUpPopulationRequestPluginNode>());
    registerPlugin(Node::create<plugin::adhoc::HumanPlayerCleanUpAmbassadorsRequestPluginNode>());
    registerPlugin(Node::create<plugin::upkeep::HumanPlayerBankruptcyRequestPluginNode>());
    registerPlugin(Node::create<plugin::adhoc::HumanPlayerArtifactRequestPluginNode>());
    registerPlugin(Node::create<plugin::combat::HumanPlayerBattleRetreatRequestPluginNode>());
    registerPlugin(Node::create<plugin::combat::HumanPlayerTakeControlRequestPluginNode>());
    registerPlugin(Node::create<plugin::combat::HumanPlayerAssignHitsRequestPluginNode>());
    registerPlugin(Node::create<plugin::combat::HumanPlayerAssignPlanetHitsRequestPluginNode>());
    // A subclass that extends this list should register its own plugins before calling this
    // version, since those added after the catch-all are asked too late.
    registerPlugin(Node::create<plugin::HumanPlayerPhonyPluginNode>());
}

void HumanPlayerNode::addRequest(const RequestPtr& request, bool readyToSend) {
    // Tested before anything changes, so a refused request leaves the queue and the flag as they
    // were. Adding during sending would mix a new decision into the answers of the last one.
    if (_readyToSend) throw runtime::error::Error("cannon add, already sending");
    // A null request fails in present() before the add, so no null entry gets into the queue here
    // and the flag stays down.
    _requestsToSend->add(RulesSupport::present(request.get()).selfAs<quandrel::arbiter::request::Request>());
    // Raised after the add, so the flag goes up with at least one answer waiting. addRequest(A)
    // and then addRequest(B, true) leaves A, B ready; a further add throws until both have been
    // sent.
    if (readyToSend) _readyToSend = true;
}

Value HumanPlayerNode::sendNextRequestResponse() {
    if (!_readyToSend) throw runtime::error::Error("not ready to send");
    // The functions of this class keep the queue filled while the flag is up, but requestsToSend()
    // hands out the list itself, so it can also be emptied from outside.
    if (_requestsToSend->isEmpty()) throw runtime::error::Error("no requests to send");
    // Held locally because removeAt drops the queue's reference to the request.
    RequestPtr head = _requestsToSend->at(0);
    _requestsToSend->removeAt(0);
    // The flag drops before the answer is handed over, so a plugin asked again during the call
    // below can already queue the next decision. With A, B queued, it stays up after A and falls
    // with B.
    if (_requestsToSend->isEmpty()) _readyToSend = false;
    return Value(quandrel::arbiter::ArbiterNode::sendRequestResult(std::move(head), selfAs<HumanPlayerNode>()));
}

void HumanPlayerNode::clearRequests() {
    // Only answers still being gathered can be discarded. Once sending has begun the remaining
    // ones have to go out in turn, as later requests count on them.
    if (_readyToSend) throw runtime::error::Error("cannot clear, already sending");
    _requestsToSend->clear();
}

void HumanPlayerNode::convertHexModelsToHexIdxes(orvik::collection::List& list) {
    for (int32_t i = 0; i < list.size(); ++i) {
        // Entries of another type are left alone, so a list that already holds indexes passes
        // through unchanged: a hex with idx 12 followed by the number 7 becomes 12, 7. Size and
        // order stay the same.
        if (auto hex = list.get(i).as<model::board::HexModel>()) list.set(i, Value(hex->idx()));
    }
}

void HumanPlayerNode::convertSectorsToUniqueIDs(orvik::collection::List& list) {
    for (int32_t i = 0; i < list.size(); ++i) {
        // Stores the sector number and not a hex index; the board's hexModelForSectorNumber leads
        // from that number back to the hex.
        if (auto sector = list.get(i).as<model::board::sector::Sector>()) list.set(i, Value(sector->sectorNumber()));
    }
}

orvik::collection::ArrayListPtr HumanPlayerNode::colonizableHexIdxes(const GameModelPtr& given,
                                                                     orvik::collection::ArrayListPtr result) const {
    // Chosen once and passed on to canColonizePlanet, so the planets are judged in the same model
    // the board is read from.
    GameModelPtr model = chooseModel(given);
    // A list passed in is not cleared, so a caller that reuses one has to empty it first or find
    // hexes from the earlier call in it.
    if (!result) result = orvik::collection::ArrayList::create();
    const auto& board = RulesSupport::present(model->boardModel());
    const auto& sectors = RulesSupport::present(board.sectors());
    for (int32_t i = 0; i < sectors.size(); ++i) {
        const auto& sector = model::ModelUtil::requiredAt(sectors, i);
        // Looked up before the planets are counted, so each listed sector needs a hex on the
        // board, even one with no planets; without it present() throws.
        const int32_t hexIdx = RulesSupport::present(board.hexModelForSectorNumber(sector->sectorNumber())).idx();
        const int32_t planets = RulesSupport::present(sector->planets()).size();
        for (int32_t planet = 0; planet < planets; ++planet) {
            if (canColonizePlanet(hexIdx, planet, model)) {
                result->add(Value(hexIdx));
                // One planet is enough, and stopping here keeps the hex from being listed twice.
                // For hex 5 with planets 1 and 2 of three open, planet 0 fails, planet 1 adds 5
                // and planet 2 is not asked.
                break;
            }
        }
    }
    return result;
}

bool HumanPlayerNode::canMoveAnyShipAt(int32_t idx, const GameModelPtr& given) const {
    GameModelPtr model = chooseModel(given);
    const auto& color = RulesSupport::present(playerModel()).color();
    GameRulesNode& rules = requireGameRules();
    for (const auto& shipType : model::ship::ShipType::all()) {
        // Each ship type is put to the rules without first checking that the player has such a
        // ship on the hex; that is left to the rules. The first yes ends the search.
        if (rules.canMoveShipTypeFrom(shipType, idx, color, model)) return true;
    }
    return false;
}

bool HumanPlayerNode::canMove(const GameModelPtr& given) const {
    GameModelPtr model = chooseModel(given);
    const auto& board = RulesSupport::present(model->boardModel());
    const auto& sectors = RulesSupport::present(board.sectors());
    for (int32_t i = 0; i < sectors.size(); ++i) {
        const auto& sector = model::ModelUtil::requiredAt(sectors, i);
        const int32_t hexIdx = RulesSupport::present(board.hexModelForSectorNumber(sector->sectorNumber())).idx();
        // Passes the model chosen above, not the argument, which may be null. A board without
        // sectors falls through to false.
        if (canMoveAnyShipAt(hexIdx, model)) return true;
    }
    return false;
}

bool HumanPlayerNode::canBuild(const GameModelPtr& given) const {
    GameModelPtr model = chooseModel(given);
    auto& hexes = scratchHexes();
    // Also removes what a call that ended in an exception may have left behind.
    hexes->clear();
    requireGameRules().hexesToBuildOnByPlayerColor(RulesSupport::present(playerModel()).color(), model, hexes);
    bool any = false;
    // Stops at the first hex that allows a build. canBuildOn runs while the shared list is being
    // read, so nothing it calls may use scratchHexes() on this thread, or the list would change
    // under the loop.
    for (int32_t i = 0; i < hexes->size() && !any; ++i) any = canBuildOn(hexes->at(i)->idx(), model);
    // The list lives as long as its thread, so without this it would keep the hexes of a discarded
    // model alive until the next query.
    hexes->clear();
    return any;
}

bool HumanPlayerNode::canBuildOn(int32_t idx, const GameModelPtr& given) const {
    GameModelPtr model = chooseModel(given);
    for (const auto& shipType : model::ship::ShipType::all()) {
        // One buildable type of either kind is enough, so structures are tried only when no ship
        // type fits.
        if (canBuildShipOn(shipType, idx, model)) return true;
    }
    for (const auto& structureType : model::structure::SpaceStructureType::all()) {
        if (canBuildStructureOn(structureType, idx, model)) return true;
    }
    return false;
}

bool HumanPlayerNode::canBuildShipOn(const std::shared_ptr<model::ship::ShipType>& shipType, int32_t idx,
                                     const GameModelPtr& given) const {
    // Needs a seat with a player, since present() throws without one. Both single-type checks
    // resolve the model themselves, so plugins can call them directly with no model.
    return requireGameRules().canBuildShipOnHexIndex(shipType, idx, RulesSupport::present(playerModel()).color(),
                                                     chooseModel(given));
}

bool HumanPlayerNode::canBuildStructureOn(const std::shared_ptr<model::structure::SpaceStructureType>& structureType,
                                          int32_t idx, const GameModelPtr& given) const {
    return requireGameRules().canBuildSpaceStructure(structureType, idx, RulesSupport::present(playerModel()).color(),
                                                     chooseModel(given));
}

}  // namespace tavimore::logic::player::human
