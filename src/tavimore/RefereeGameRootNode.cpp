/*
 * Rebuilds a game from its rows, options and seed and replays recorded answers through it. The
 * constructor checks the input and attaches the recorder; the overridden set-up methods then
 * supply the generator, the models, the waiting seats and the arbiter. start() must come next and
 * append() only after it: both put answers into the recorder and call advance(), which alternates
 * between waking the waiting seat and running the arbiter until an answer is lacking or nothing
 * moves. The recorder's index and count are the shared measure of how much of the log has been
 * played.
 */
#include "tavimore/RefereeGameRootNode.h"

#include <utility>

#include "orvik/collection/CollectionUtil.h"
#include "orvik/collection/TypedList.h"
#include "orvik/random/Random.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/request/RequestRecorderEvent.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/PlayerModelComparator.h"
#include "tavimore/RefereeArbiterNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/TavimoreRequestPlaybackProxyNode.h"
#include "tavimore/logic/player/TavimoreRequestRecorderNode.h"
#include "tavimore/logic/player/WaitingPlayerNode.h"
#include "tavimore/logic/state/game/GameStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GameOption.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/player/HumanPlayerProfile.h"
#include "tavimore/model/player/PlayerAvatar.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesFactory.h"

namespace tavimore {

using logic::player::TavimoreRequestRecorderNode;
using quandrel::arbiter::request::RequestRecorderEvent;
using quandrel::core::Node;

ORVIK_DEFINE_CLASS(RefereeGameRootNode, "com.veltrane::RefereeGameRootNode", GameRootNode)

RefereeGameRootNode::RefereeGameRootNode(std::vector<PlayerRow> rows, const GameOptions& options, uint32_t seed,
                                         model::CataloguePtr catalogue)
    : GameRootNode(std::move(catalogue)),
      _rows(std::move(rows)),
      _options(options),
      _seed(seed),
      _recorder(Node::create<TavimoreRequestRecorderNode>()) {
    // The member is checked, not the parameter, which has been moved from by now.
    PlayerRow::checkRows(_rows);
    // A generator whose state is 0 draws 0 for ever.
    if (_seed == 0) throw runtime::error::ArgumentError("seed must be greater than 0");
    // A null option would otherwise match none of the comparisons in createGameModel and
    // setupPlayers and be ignored without a word.
    for (const auto& option : _options) {
        if (!option) logic::RulesSupport::throwNullReference();
    }
    addNode(_recorder);
    _recorder->addEventListener(RequestRecorderEvent::REQUEST_RECORDED,
                                quandrel::event::Listener::of(this, &RefereeGameRootNode::onRequestRecorded));
}

RefereeGameRootNode::~RefereeGameRootNode() = default;

void RefereeGameRootNode::onNodePropertiesChanged(bool allSet) {
    GameRootNode::onNodePropertiesChanged(allSet);
}

void RefereeGameRootNode::setupRandom() {
    auto random = std::make_shared<orvik::random::Random>();
    // The state itself, as the devices' roots take it.
    random->setSeed(_seed);
    setLogicRandom(std::move(random));
}

GameRootNode::PlayerModelList RefereeGameRootNode::createPlayerModels() {
    auto playerModels = orvik::collection::TypedList<model::player::PlayerModel>::create(6);
    for (size_t i = 0; i < _rows.size(); ++i) {
        const PlayerRow& row = _rows[i];
        model::player::PlayerProfilePtr profile;
        const std::string name = row.name.value_or(std::string());
        // Human and remote rows get the same kind of profile. The choice affects only the profile:
        // setupPlayers gives ai seats a waiting node too.
        if (row.isAI()) {
            // A departed player's seat keeps the player's name.
            profile = std::make_shared<model::player::AIPlayerProfile>(name, row.aiDifficulty,
                                                                       model::player::PlayerAvatar::Beginner());
        } else {
            profile = std::make_shared<model::player::HumanPlayerProfile>(name);
        }
        // The result is null both when the catalogue has no such profile and when the profile is
        // of another class. checkRows looked the name up in Species, not in this catalogue, so a
        // row that passed there can still fail here.
        auto species = std::dynamic_pointer_cast<model::species::PlayerSpeciesProfile>(
            catalogue()->species().speciesProfileForName(row.species));
        if (!species) {
            throw runtime::error::ArgumentError("player row " + std::to_string(i) + ": no species profile \"" +
                                                row.species + "\"");
        }
        auto player = std::make_shared<model::player::PlayerModel>();
        player->initialize(std::move(profile), row.color, std::move(species));
        playerModels->add(player);
    }
    // Row numbers are valid only up to here: after the sort a model's position need not be that of
    // its row, so errors that name a row have to be thrown in the loop above.
    orvik::collection::CollectionUtil::sort(*playerModels, std::make_shared<PlayerModelComparator>());
    return playerModels;
}

std::shared_ptr<model::GameModelNode> RefereeGameRootNode::createGameModel(const PlayerModelList& playerModels) {
    bool noPlasmaMissiles = false;
    for (const auto& option : _options) noPlasmaMissiles = noPlasmaMissiles || option == model::GameOption::NoPlasmaMissiles();
    // Set before the base class builds the model, and set to false as well, so that a catalogue
    // handed in from outside does not keep the value of an earlier game.
    catalogue()->technologyFactoryNode()->setNoPlasmaMissiles(noPlasmaMissiles);
    return GameRootNode::createGameModel(playerModels);
}

// Needs the game model, since one seat is made for each of its player models.
void RefereeGameRootNode::setupPlayers(quandrel::arbiter::player::PlayerContainerNode& players) {
    bool autoCombat = false;
    for (const auto& option : _options) autoCombat = autoCombat || option == model::GameOption::AutoCombat();
    for (const auto& playerModel : *logic::RulesSupport::present(gameModel()).playerModels()) {
        auto seat = Node::create<logic::player::WaitingPlayerNode>(playerModel);
        // The container is given only the wrapping proxy, so the bare seat is kept here for
        // waitingSeat() to find and advance() to wake.
        _seats.push_back(seat);
        players.registerPlayer(logic::player::TavimoreRequestPlaybackProxyNode::wrapSeat(_recorder, seat, autoCombat));
    }
}

std::shared_ptr<quandrel::arbiter::ArbiterNode> RefereeGameRootNode::createArbiter(const std::string& name) {
    // Kept under its own type because the base class pointer returned here does not offer
    // RefereeArbiterNode::advance().
    _arbiter = Node::create<RefereeArbiterNode>(name);
    return _arbiter;
}

void RefereeGameRootNode::start(const std::vector<Answer>& log) {
    if (!_arbiter) logic::RulesSupport::throwNullReference();
    if (_started) throw runtime::error::ArgumentError("the game has started already");
    // Set before the log is touched, so a start that throws halfway cannot be repeated on the same
    // root.
    _started = true;
    // The whole log is in the recorder before the first state is pushed, so that the proxies find
    // their answers once the phases run. An empty log is fine: play then halts at the first seat
    // that waits.
    for (const Answer& answer : log) _recorder->appendRequest(answer.seat, answer.index, answer.request);
    _gameState = Node::create<logic::state::game::GameStateNode>();
    logic::RulesSupport::present(states()).pushState(_gameState);
    _arbiter->beginExecution();
    advance();
}

void RefereeGameRootNode::append(const std::string& seat, const std::vector<std::shared_ptr<Request>>& answers) {
    if (!_started) throw runtime::error::ArgumentError("the game has not started");
    // An empty list is accepted even when the game is over or another seat is asked, because this
    // test comes before both.
    if (answers.empty()) return;
    if (isOver()) throw runtime::error::ArgumentError("the game is over");
    const std::optional<std::string> asked = askedSeat();
    // An empty optional differs from every string, so this also throws when no seat is asked, with
    // "none" in the message.
    if (asked != seat) {
        throw runtime::error::ArgumentError(seat + " is not the seat asked (" + asked.value_or("none") + ")");
    }
    for (const auto& answer : answers) {
        if (!answer) logic::RulesSupport::throwNullReference();
        // The count is read anew for each answer, so with 12 in the log three answers go in at 12,
        // 13 and 14.
        _recorder->appendRequest(seat, _recorder->requestCount(), answer);
    }
    advance();
    // Answers beyond those the seat was asked for stay in the log unplayed:
    // refuse them, the seat had no turn for them.
    if (_recorder->requestIndex() < _recorder->requestCount()) {
        // For example, 12 answers are played and two more appended: if only one was asked for, the
        // index stops at 13 with a count of 14, and answer 13 is named.
        throw runtime::error::ArgumentError("answer " + std::to_string(_recorder->requestIndex()) + " for seat " + seat +
                                            " was not asked for");
    }
}

void RefereeGameRootNode::advance() {
    // The seat asked is woken for the log's next answer; its proxy then
    // answers from the log, and the next seat without an answer pauses.
    while (true) {
        auto seat = waitingSeat();
        if (seat && _recorder->playbackActive()) {
            seat->wake();
        } else if (seat) {
            return;
        }
        // Taken after the wake, so it measures the arbiter's run alone.
        const int32_t before = _recorder->requestIndex();
        _arbiter->advance();
        // Another round is worthwhile only if the run took an answer or left a seat waiting. If
        // the index stays at 5 and no seat waits, the next round would find the same situation and
        // the loop would never end.
        if (_arbiter->isStopped() || (_recorder->requestIndex() == before && !waitingSeat())) return;
    }
}

// Returns the first waiting seat in the order of registration. advance(), askedSeat() and
// askedRequest() all ask here, so they agree on which seat is meant.
std::shared_ptr<logic::player::WaitingPlayerNode> RefereeGameRootNode::waitingSeat() const {
    for (const auto& seat : _seats) {
        if (seat->waiting()) return seat;
    }
    return nullptr;
}

int32_t RefereeGameRootNode::requestCount() const {
    return _recorder->requestCount();
}

std::optional<std::string> RefereeGameRootNode::askedSeat() const {
    auto seat = waitingSeat();
    if (!seat) return std::nullopt;
    return seat->name();
}

std::shared_ptr<quandrel::arbiter::request::Request> RefereeGameRootNode::askedRequest() const {
    auto seat = waitingSeat();
    return seat ? seat->request() : nullptr;
}

bool RefereeGameRootNode::isOver() const {
    auto container = states();
    // Before start() _gameState is null, so a container that is still empty does not count as a
    // finished game. Afterwards the states must be gone and the end of the game carried out.
    return _gameState && container && container->stateCount() == 0 && _gameState->endGameDone();
}

std::vector<RefereeGameRootNode::Answer> RefereeGameRootNode::takeOwnAnswers() {
    std::vector<Answer> answers = std::move(_ownAnswers);
    // A moved-from vector has no guaranteed content; clearing it makes sure that no answer is
    // handed over twice.
    _ownAnswers.clear();
    return answers;
}

std::optional<int32_t> RefereeGameRootNode::victoryPoints(const std::string& seat) const {
    auto model = gameModel();
    if (!model) return std::nullopt;
    for (const auto& player : *model->playerModels()) {
        // The seat is matched by the colour's text. No result also means that the model does not
        // exist yet, which differs from a score of 0.
        if (player->color() && player->color()->toString() == seat) return player->victoryPoints();
    }
    return std::nullopt;
}

void RefereeGameRootNode::onRequestRecorded(RequestRecorderEvent& event) {
    // Answers pile up in order of arrival until takeOwnAnswers() fetches them.
    _ownAnswers.push_back(Answer{event.playerName(), event.requestIndex(), event.request()});
}

}  // namespace tavimore
