/*
 * Sets up, saves, restores and undoes a game shown on this device. Once the references are set,
 * the saved seed and log are read before the base class builds the model, seats and arbiter
 * through the overrides here. A temporary arbiter then replays the log and hands over to the live
 * one, and from there recorder events drive the saving. The seed ties it together: the log only
 * makes sense with the random draws of the seed saved in front of it. Public methods pass virtual
 * file names to virtual Core methods, so a derived root can change the file or its handling
 * separately.
 */
#include "tavimore/UIGameRootNode.h"

#include <string_view>
#include <utility>

#include "orvik/collection/CollectionUtil.h"
#include "orvik/collection/TypedList.h"
#include "orvik/collection/iterator/Iterator.h"
#include "orvik/enum/Enum.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/random/Random.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/arbiter/PlaybackArbiterNode.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/request/RequestRecorderEvent.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/event/Listener.h"
#include "runtime/Array.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/IOError.h"
#include "runtime/error/IllegalOperationError.h"
#include "tavimore/PlayerModelComparator.h"
#include "tavimore/concurrency/AsyncConcurrencyProviderNode.h"
#include "tavimore/concurrency/ConcurrencyProviderNode.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/TavimorePlayerNode.h"
#include "tavimore/logic/player/TavimoreRequestPlaybackProxyNode.h"
#include "tavimore/logic/player/TavimoreRequestRecorderNode.h"
#include "tavimore/logic/ai/seats/AIPlayerNode.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/state/game/GameStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GameOption.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/player/HumanPlayerProfile.h"
#include "tavimore/model/player/PlayerAvatar.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetFactory.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeScheduleFactory.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

namespace tavimore {

using logic::player::TavimoreRequestRecorderNode;
using quandrel::arbiter::request::RequestRecorderEvent;
using quandrel::core::Node;

// Set-up waits for the listed references: the handler starts it on true and on false only drops
// its listener. _recorderReference belongs to that wait, while the code below works with _recorder
// directly.
ORVIK_DEFINE_CLASS(
    UIGameRootNode, "com.veltrane::UIGameRootNode", GameRootNode,
    .field("localeService", "ObjectReference", "LocaleService", &UIGameRootNode::_localeService)
        .field("recorder", "GlobalReference", "GameRoot://RequestRecorder", &UIGameRootNode::_recorderReference)
        .method("onNodePropertiesChanged", "OnReferenceChanged",
                "localeService, recorder, players, states, gameModelFactory, playerProfileFactory, technologyFactory, "
                "shipPartFactory, shipFactory, speciesFactory",
                &UIGameRootNode::onNodePropertiesChanged))

namespace {

// These two keys are part of the save format. The load and save methods share them, so a changed
// key makes players files already written unreadable.
constexpr const char* PLAYER_DATA_KEY = "playerData";
constexpr const char* GAME_OPTIONS_KEY = "gameOptions";
constexpr const char* SPECIES_BUNDLE = "species_ui";

// Needs at least at + 4 bytes; the callers check this first. The cast to unsigned char matters
// where char is signed: a byte such as 0x80 would otherwise widen to a negative number and spoil
// the higher bits. Example: 00 00 01 2C gives 256 + 44 = 300.
uint32_t bigEndian(std::string_view bytes, size_t at) {
    auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
}

// The inverse of bigEndian: each cast keeps the low 8 bits, so 300 becomes 00 00 01 2C. The list
// of characters keeps zero bytes, which a C string would end at.
std::string bigEndianBytes(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The text of an object stream file form that starts at `at`: its length
// field must give exactly the bytes that follow it.
std::string fileFormText(const std::string& bytes, size_t at) {
    // Also keeps the subtraction for the present length below from wrapping round, as sizes are
    // unsigned.
    if (bytes.size() < at + 4) {
        throw runtime::error::Error("the file holds " + std::to_string(bytes.size()) + " bytes, fewer than its " +
                                    std::to_string(at + 4) + "-byte header");
    }
    const uint32_t length = bigEndian(bytes, at);
    const size_t present = bytes.size() - at - 4;
    // Refuses both a cut-off file and one with extra bytes. With at = 4, a file of 18 bytes has 18
    // - 4 - 4 = 10 bytes of text, so its length field must be 10.
    if (present != length) {
        throw runtime::error::Error("its header gives " + std::to_string(length) + " bytes of text, the file holds " +
                                    std::to_string(present));
    }
    return bytes.substr(at + 4);
}

std::shared_ptr<concurrency::ConcurrencyProviderNode> makeProvider(bool async) {
    if (async) return Node::create<concurrency::AsyncConcurrencyProviderNode>();
    return Node::create<concurrency::ConcurrencyProviderNode>();
}

}  // namespace

// The seed drawn here from the clock is provisional: setSeed or a restored save may replace it
// before set-up uses it. Options go into a set, so a repeated one counts once, and a null one is
// refused. The recorder and provider are also kept as members, so they can be reached without a
// search among the children.
UIGameRootNode::UIGameRootNode(double uiScale, bool async, const GameOptions& options, StorageFolder storage,
                               model::CataloguePtr catalogue)
    : GameRootNode(std::move(catalogue)),
      _uiScale(uiScale),
      _async(async),
      _storage(std::move(storage)),
      _seed(orvik::random::Random::fromDate()->seed()),
      _gameOptions(orvik::collection::HashSet::create()),
      _aiShipSetFactory(std::make_shared<model::player::aiplayer::aidecision::AIShipSetFactory>()),
      _aiUpgradeScheduleFactory(std::make_shared<model::player::aiplayer::aidecision::AIUpgradeScheduleFactory>()),
      _recorder(Node::create<TavimoreRequestRecorderNode>()),
      _provider(makeProvider(async)) {
    for (const auto& option : options) {
        if (!option) logic::RulesSupport::throwNullReference();
        _gameOptions->add(runtime::Value(option));
    }
    addNode(Node::create<quandrel::core::ContainerNode>("Controllers"));
    addNode(Node::create<quandrel::core::ContainerNode>("Updaters"));
    addNode(_recorder);
    addNode(_provider);
}

UIGameRootNode::~UIGameRootNode() = default;

// Looks at the requests file alone. As savePlayerData deletes that file, a new game counts as
// saved only after its first log has been written.
bool UIGameRootNode::isSavedGame(const std::string& requestsFilename, const StorageFolder& storage) {
    return storage.contains(requestsFilename);
}

bool UIGameRootNode::hasGameOption(const std::shared_ptr<model::GameOption>& option) const {
    return _gameOptions->contains(runtime::Value(option));
}

void UIGameRootNode::loadSavedPlayerData() {
    loadSavedPlayerDataCore(playersFilename());
}

void UIGameRootNode::savePlayerData() {
    savePlayerDataCore(playersFilename(), requestsFilename());
}

void UIGameRootNode::saveRequestData() {
    saveRequestDataCore(requestsFilename());
}

// The order matters. The trimmed log must be on disk before the fresh root is added, because that
// root reads it during its own set-up. The players file is loaded while this root is still in
// place, so a failed load throws without detaching it.
std::shared_ptr<UIGameRootNode> UIGameRootNode::undoLastAction() {
    // Holds this object until the method ends, since removing it from its parent may drop the last
    // other owner.
    std::shared_ptr<UIGameRootNode> keep = selfAs<UIGameRootNode>();
    _recorder->trimLastRequestsForUndo();
    saveRequestData();
    std::shared_ptr<UIGameRootNode> fresh = createFreshRoot();
    fresh->loadSavedPlayerData();
    // Fetched before the removal, as it is needed afterwards to add the fresh root. A root without
    // a parent gets back a fresh one that has its rows but has not been added anywhere.
    quandrel::core::ContainerNode* parent = parentNode();
    removeFromParent();
    if (!parent) return fresh;
    parent->addNode(fresh);
    // Matches the single pause at the end of replayRecordedRequests, so play goes on at once after
    // an undo.
    if (fresh->arbiter()) fresh->arbiter()->resumeExecution();
    return fresh;
}

void UIGameRootNode::onNodePropertiesChanged(bool allSet) {
    const quandrel::event::Listener listener = quandrel::event::Listener::of(this, &UIGameRootNode::onRequestRecorded);
    if (!allSet) {
        _recorder->removeEventListener(RequestRecorderEvent::REQUEST_RECORDED, listener);
        return;
    }
    _recorder->addEventListener(RequestRecorderEvent::REQUEST_RECORDED, listener);
    // Must come before the base call: the set-up that follows deals from _seed, and the replay
    // needs the decoded log in the recorder.
    restoreSavedGame();
    GameRootNode::onNodePropertiesChanged(true);
    addNode(Node::create<quandrel::core::ContainerNode>("UIClones"));
}

void UIGameRootNode::onGameModelChanged(bool ready) {
    if (!ready) return;
    // The base call goes first because the replay needs the live arbiter that createArbiter stores
    // in _arbiter, and fails without it.
    GameRootNode::onGameModelChanged(true);
    replayRecordedRequests();
}

// Swaps the live arbiter for a playback one, runs the log through it and swaps back. This also
// happens for a new game with an empty log, so both kinds of start take the same path to the live
// arbiter.
void UIGameRootNode::replayRecordedRequests() {
    std::shared_ptr<quandrel::arbiter::AsyncArbiterNode> live = _arbiter;
    if (!live) logic::RulesSupport::throwNullReference();
    // The recorder follows the first arbiter among its siblings: the
    // playback arbiter while it replays, the live one afterwards.
    removeNode(live.get());
    auto playback = Node::create<quandrel::arbiter::PlaybackArbiterNode>();
    addNode(playback);
    // The game state has to be on the stack before execution begins, as it is what the playback
    // arbiter starts from.
    logic::RulesSupport::present(states()).pushState(Node::create<logic::state::game::GameStateNode>());
    playback->setRequestsToProcessCount(getRequestToProcessCount(*_recorder));
    try {
        playback->beginExecution();
    } catch (const runtime::error::Error& error) {
        // Only a log read from a file is put aside. For a game that was not restored, the error is
        // passed on unchanged and no file is touched.
        if (_restored) refuseSavedGame(requestsFilename(), error.toString());
        throw;
    }
    removeNode(playback.get());
    addNode(live);
    // The playback node is already out of the tree, but the local pointer keeps it alive while the
    // live arbiter takes over from it.
    live->continueExecution(*playback);
    // Until the game screen shows the game.
    live->pauseExecution();
}

// Reads into local rows and options and stores them only after every check has passed. A failed
// load therefore leaves the rows empty and the former options in place.
void UIGameRootNode::loadSavedPlayerDataCore(const std::string& playersFilename) {
    _playerData.clear();
    if (!_storage.contains(playersFilename)) {
        // A log without its rows could never be resumed.
        _storage.rename(requestsFilename(), backupFilename(requestsFilename()));
        throw runtime::error::Error("no save file");
    }
    std::vector<PlayerRow> rows;
    std::shared_ptr<orvik::collection::HashSet> options;
    try {
        // The players file has no seed in front, so its length field starts at byte 0; in the
        // requests file it starts at byte 4.
        auto input = orvik::object::ObjectInputStream::readFromJSONString(fileFormText(_storage.read(playersFilename), 0));
        options = input->readObject(GAME_OPTIONS_KEY).as<orvik::collection::HashSet>();
        if (!options) throw runtime::error::Error("\"gameOptions\" is not a set");
        for (auto it = options->iterator(); it->hasNext();) {
            if (!it->next().as<model::GameOption>()) throw runtime::error::Error("\"gameOptions\" holds no GameOption");
        }
        auto data = input->readObject(PLAYER_DATA_KEY).as<runtime::Array>();
        if (!data) throw runtime::error::Error("\"playerData\" is not an array");
        for (size_t i = 0; i < data->length(); ++i) {
            // Refused at the seventh row, before any later one is read.
            if (i == 6) throw runtime::error::ArgumentError("player rows: more than 6 rows, a game takes 2 to 6");
            rows.push_back(PlayerRow::fromValue(data->get(i), i));
        }
        PlayerRow::checkRows(rows);
    } catch (const runtime::error::Error& error) {
        // Never returns, so the assignments below run only for a file that was read and checked in
        // full.
        refuseSavedGame(playersFilename, error.toString());
    }
    _gameOptions = std::move(options);
    _playerData = std::move(rows);
}

void UIGameRootNode::savePlayerDataCore(const std::string& playersFilename, const std::string& requestsFilename) {
    // Throws for unusable rows before the folder or either file is touched, so a refused call does
    // not cost the player an existing save.
    PlayerRow::checkRows(_playerData);
    _storage.create();
    // First, so that the new rows never meet an older game's log.
    _storage.remove(requestsFilename);
    auto rows = std::make_shared<runtime::Array>();
    for (const PlayerRow& row : _playerData) rows->push(runtime::Value(row.toPlainObject()));
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(rows), PLAYER_DATA_KEY);
    output.writeObject(runtime::Value(_gameOptions), GAME_OPTIONS_KEY);
    output.saveToFile(_storage.file(playersFilename));
}

// Writes the whole log each time, not just the newest answer, which is why a skipped save is made
// good by the next one. With seed 300 and 10 bytes of text the file is 00 00 01 2C, 00 00 00 0A
// and then the text: 18 bytes.
void UIGameRootNode::saveRequestDataCore(const std::string& requestsFilename) {
    _storage.create();
    // Through a temporary file of this save's own (none named): a fixed one
    // would be shared with another game on the same folder or left by a crash.
    orvik::object::ObjectOutputStream::saveTextToFile(_storage.file(requestsFilename),
                                                      _recorder->encodedRecordedRequests(), bigEndianBytes(_seed), {});
}

void UIGameRootNode::restoreSavedGame() {
    restoreSavedGameCore(requestsFilename());
}

// Without a file it returns with the clock's seed and _restored still false, which makes this a
// new game. Otherwise both are set only after the log has been decoded.
void UIGameRootNode::restoreSavedGameCore(const std::string& requestsFilename) {
    if (!_storage.contains(requestsFilename)) return;
    uint32_t seed = 0;
    try {
        const std::string bytes = _storage.read(requestsFilename);
        // Comes before the seed is read: by demanding an 8-byte header, it guarantees the four
        // bytes that bigEndian takes at 0.
        const std::string text = fileFormText(bytes, 4);
        seed = bigEndian(bytes, 0);
        // A generator whose state is 0 draws 0 for ever.
        if (seed == 0) throw runtime::error::Error("its seed is 0");
        _recorder->decodeRecordedRequests(text);
    } catch (const runtime::error::Error& error) {
        refuseSavedGame(requestsFilename, error.toString());
    }
    _seed = seed;
    _restored = true;
}

// A hook for derived roots: a count other than -1 stops the start-up replay early.
int32_t UIGameRootNode::getRequestToProcessCount(TavimoreRequestRecorderNode&) {
    return -1;
}

UIGameRootNode::SeatPtr UIGameRootNode::setupHumanPlayer(const PlayerModelPtr& playerModel) {
    return Node::create<logic::player::human::HumanPlayerNode>(playerModel);
}

// The factories are created once in the constructor, so all computer seats of this root share the
// same two objects.
UIGameRootNode::SeatPtr UIGameRootNode::setupAIPlayer(const PlayerModelPtr& playerModel) {
    return Node::create<logic::ai::seats::AIPlayerNode>(playerModel, _aiShipSetFactory,
                                                               _aiUpgradeScheduleFactory);
}

void UIGameRootNode::onRequestRecorded(RequestRecorderEvent& event) {
    // An event from another recorder must not cause this root's file to be written.
    if (event.recorder() != _recorder.get()) return;
    onRequestRecordedCore(requestsFilename(), event);
}

// Decides whether an answer is saved now or with the next one. If pass stands at index 5, choosing
// index 3 returns without saving, while choosing 5 falls through to the save. An answer of another
// type is saved at once, and so is a choice whose player or action list cannot be found.
void UIGameRootNode::onRequestRecordedCore(const std::string& requestsFilename,
                                           RequestRecorderEvent& event) {
    if (auto choice = std::dynamic_pointer_cast<logic::request::action::ChooseActionRequest>(event.request())) {
        // The seat that answered, by its name in the log: the model's
        // current player need not be the one choosing (reactions).
        auto color = std::dynamic_pointer_cast<model::PlayerColor>(
            orvik::enum_::Enum::enumForName(event.playerName(), model::PlayerColor::staticClass()));
        auto model = gameModel();
        auto player = color && model ? model->playerModelForColor(color) : nullptr;
        if (player && player->availableActions()) {
            const int32_t pass = player->availableActions()->indexOfClass(
                &model::speciesability::coreability::PassSpeciesAbility::staticClass());
            if (choice->choseActionIndex() != pass) return;
        }
    }
    saveRequestDataCore(requestsFilename);
}

// A derived root has to override this. Otherwise undo would put a plain UIGameRootNode in its
// place, which reads and writes the files named by this class.
std::shared_ptr<UIGameRootNode> UIGameRootNode::createFreshRoot() const {
    return Node::create<UIGameRootNode>(_uiScale, _async, GameOptions{}, _storage);
}

// Copies _seed into the generator, so a restored seed or one given to setSeed must be in place
// before this runs.
void UIGameRootNode::setupRandom() {
    auto random = std::make_shared<orvik::random::Random>();
    // The saved state itself, not mixed again: a resumed game goes on
    // drawing exactly where it began.
    random->setSeed(_seed);
    setLogicRandom(std::move(random));
    runtime::Trace::line(getClass().name() + " seed: " + std::to_string(_seed));
}

// Checks the rows again, since callers can edit them freely through playerData(). Each row becomes
// a profile, a colour and a species; an unknown species name stops the set-up with an error that
// gives the row's index.
GameRootNode::PlayerModelList UIGameRootNode::createPlayerModels() {
    PlayerRow::checkRows(_playerData);
    auto locale = localeService();
    auto playerModels = orvik::collection::TypedList<model::player::PlayerModel>::create(6);
    for (size_t i = 0; i < _playerData.size(); ++i) {
        const PlayerRow& row = _playerData[i];
        model::player::PlayerProfilePtr profile;
        if (row.isAI()) {
            // Computer seats are named after their species.
            profile = std::make_shared<model::player::AIPlayerProfile>(
                locale ? locale->getString(SPECIES_BUNDLE, row.species) : std::string(), row.aiDifficulty,
                model::player::PlayerAvatar::Beginner());
        } else {
            profile = std::make_shared<model::player::HumanPlayerProfile>(row.name.value_or(std::string()));
        }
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
    // So the rows' order never changes the deal or the turn order.
    orvik::collection::CollectionUtil::sort(*playerModels, std::make_shared<PlayerModelComparator>());
    return playerModels;
}

std::shared_ptr<model::GameModelNode> UIGameRootNode::createGameModel(const PlayerModelList& playerModels) {
    // Set before the base builds the model. It is written for false as well as true, so a value
    // left on this factory by an earlier game does not carry over.
    catalogue()->technologyFactoryNode()->setNoPlasmaMissiles(hasGameOption(model::GameOption::NoPlasmaMissiles()));
    return GameRootNode::createGameModel(playerModels);
}

void UIGameRootNode::setupPlayers(quandrel::arbiter::player::PlayerContainerNode& players) {
    const bool autoCombat = hasGameOption(model::GameOption::AutoCombat());
    for (const auto& playerModel : *logic::RulesSupport::present(gameModel()).playerModels()) {
        // Told from the profile and not from the row: the models were sorted after creation, so
        // their positions need not match those in _playerData.
        const bool ai = std::dynamic_pointer_cast<model::player::AIPlayerProfile>(playerModel->profile()) != nullptr;
        SeatPtr seat = ai ? setupAIPlayer(playerModel) : setupHumanPlayer(playerModel);
        // The set-up methods are virtual, so an override that returns no seat is caught here,
        // before the seat is wrapped.
        if (!seat) logic::RulesSupport::throwNullReference();
        players.registerPlayer(logic::player::TavimoreRequestPlaybackProxyNode::wrapSeat(_recorder, seat, autoCombat));
    }
}

std::shared_ptr<quandrel::arbiter::ArbiterNode> UIGameRootNode::createArbiter(const std::string& name) {
    // Kept under its own type as well as returned to the base, because the replay and undo need
    // calls of the asynchronous arbiter.
    _arbiter = Node::create<quandrel::arbiter::AsyncArbiterNode>(name);
    return _arbiter;
}

void UIGameRootNode::refuseSavedGame(const std::string& filename, const std::string& reason) const {
    const std::string backup = backupFilename(filename);
    for (const std::string& name : {playersFilename(), requestsFilename()}) {
        // Each rename has its own try, so a file that is missing or cannot be moved does not stop
        // the other from being put aside.
        try {
            _storage.rename(name, backupFilename(name));
        } catch (const runtime::error::Error&) {
            // The error below still tells what went wrong with the save.
        }
    }
    throw runtime::error::IOError("saved game '" + _storage.file(filename).string() + "' cannot be resumed (kept as '" +
                                      _storage.file(backup).string() + "'): " + reason,
                                  2038);
}

}  // namespace tavimore
