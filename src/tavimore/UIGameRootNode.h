#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/HashSet.h"
#include "runtime/ClassDecl.h"
#include "tavimore/GameRootNode.h"
#include "tavimore/PlayerRow.h"
#include "tavimore/StorageFolder.h"
#include "tavimore/display/navigation/screens/game/IGameScreenRoot.h"

namespace quandrel::arbiter {
class AsyncArbiterNode;
}
namespace quandrel::arbiter::request {
class RequestRecorderEvent;
}
namespace tavimore::concurrency {
class ConcurrencyProviderNode;
}
namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::logic::player {
class TavimorePlayerNode;
class TavimoreRequestRecorderNode;
}  // namespace tavimore::logic::player
namespace tavimore::model {
class GameOption;
}
namespace tavimore::model::player::aiplayer::aidecision {
class AIShipSetFactory;
class AIUpgradeScheduleFactory;
}  // namespace tavimore::model::player::aiplayer::aidecision

namespace tavimore {

// The root of a game played on this device: a shown, saved and resumable
// game. Besides the base's children it holds "Controllers" and "Updaters"
// (filled by the game screen), "RequestRecorder", "ConcurrencyProvider" (in
// the background worker when built async, else in place) and, after set-up,
// "GameModel", "GameRules", "Arbiter" (an AsyncArbiterNode) and "UIClones".
// It is a child of the scene, which must hold the object "LocaleService".
//
// A game is its seed and its log of answers: the requests save file holds
// both (4-byte big-endian seed, then the log in the object stream file form:
// 4-byte big-endian length and exactly that much text, nothing after it);
// the players save file holds the rows ("playerData") and the options
// ("gameOptions"). Every file is replaced whole through a temporary file.
//
// Set-up runs inside the add to the scene: the saved log, when there is one,
// is read; the model is dealt from the seed and the rows sorted by colour
// (so the rows' order never changes the game); every seat is wrapped (the
// automatic-combat proxy with the option AutoCombat, then the playback
// proxy); a synchronous playback arbiter replays the log up to the first
// request not in it, which the live arbiter takes over, paused once: the
// game screen resumes it. Every answer is saved at once, except the choice
// of an action other than passing, which goes with the answer after it.
//
// A save that cannot be resumed (a length field that does not fit the
// bytes, text or rows that do not read, an answer the game refuses) is kept
// aside as "<file>.bad" beside it, both files of the kind, so isSavedGame
// is false afterwards; the input-output error names the file. A root whose
// set-up failed is removed and dropped.
class UIGameRootNode : public GameRootNode, public display::navigation::screens::game::IGameScreenRoot {
    ORVIK_CLASS(UIGameRootNode)
public:
    using GameOptions = std::vector<std::shared_ptr<model::GameOption>>;
    using PlayerModelPtr = std::shared_ptr<model::player::PlayerModel>;
    using SeatPtr = std::shared_ptr<logic::player::TavimorePlayerNode>;

    UIGameRootNode(double uiScale, bool async, const GameOptions& options = {},
                   StorageFolder storage = StorageFolder::application(), model::CataloguePtr catalogue = nullptr);
    ~UIGameRootNode() override;

    static std::string gameSavePlayersFilename() { return "save_players_4.json"; }
    static std::string gameSaveRequestsFilename() { return "save_requests_4.json"; }
    // Whether the storage folder holds a requests save file of that name.
    static bool isSavedGame(const std::string& requestsFilename,
                            const StorageFolder& storage = StorageFolder::application());
    // The name a save that could not be resumed is kept under.
    static std::string backupFilename(const std::string& filename) { return filename + ".bad"; }

    double uiScale() const noexcept override { return _uiScale; }
    bool async() const noexcept { return _async; }
    const StorageFolder& storageFolder() const noexcept { return _storage; }
    // The generator's first state: the clock's for a new root, the saved one
    // once a requests save file is read.
    uint32_t seed() const noexcept { return _seed; }
    void setSeed(uint32_t seed) noexcept { _seed = seed; }
    // The seats, in the order given; callers add rows before savePlayerData.
    std::vector<PlayerRow>& playerData() noexcept { return _playerData; }
    const std::vector<PlayerRow>& playerData() const noexcept { return _playerData; }
    // The options, a set of GameOption constants.
    const std::shared_ptr<orvik::collection::HashSet>& gameOptions() const noexcept { return _gameOptions; }
    bool hasGameOption(const std::shared_ptr<model::GameOption>& option) const;

    const std::shared_ptr<logic::player::TavimoreRequestRecorderNode>& recorder() const noexcept { return _recorder; }
    const std::shared_ptr<concurrency::ConcurrencyProviderNode>& concurrencyProvider() const noexcept {
        return _provider;
    }
    std::shared_ptr<locale::LocaleService> localeService() const noexcept { return _localeService.lock(); }
    // The live arbiter, once set up.
    const std::shared_ptr<quandrel::arbiter::AsyncArbiterNode>& arbiter() const noexcept { return _arbiter; }
    const std::shared_ptr<model::player::aiplayer::aidecision::AIShipSetFactory>& aiShipSetFactory() const noexcept {
        return _aiShipSetFactory;
    }
    const std::shared_ptr<model::player::aiplayer::aidecision::AIUpgradeScheduleFactory>& aiUpgradeScheduleFactory()
        const noexcept {
        return _aiUpgradeScheduleFactory;
    }

    // Reads the rows and options of this kind's players save file (the rows
    // are emptied first). Plain error "no save file" without one (a requests
    // file left without it is kept aside as a backup).
    void loadSavedPlayerData();
    // Deletes this kind's requests save file, then writes its players save
    // file; the argument error of PlayerRow::checkRows for rows that cannot
    // make a game, before anything changes.
    void savePlayerData();
    // Writes this kind's requests save file from the recorder's log.
    void saveRequestData();

    // Undoes the last seat's latest action: the log is trimmed back to it
    // and saved, a fresh root of the same kind reads the saved game, takes
    // this root's place in its parent and its arbiter is resumed once. The
    // fresh root is returned; this one is left detached.
    std::shared_ptr<UIGameRootNode> undoLastAction();
    // The same for the game screen, which cannot name this class.
    std::shared_ptr<quandrel::core::Node> undoLastActionForScreen() override { return undoLastAction(); }

    void onNodePropertiesChanged(bool allSet) override;
    void onGameModelChanged(bool ready) override;

protected:
    // This kind's file names.
    virtual std::string playersFilename() const { return gameSavePlayersFilename(); }
    virtual std::string requestsFilename() const { return gameSaveRequestsFilename(); }

    virtual void loadSavedPlayerDataCore(const std::string& playersFilename);
    virtual void savePlayerDataCore(const std::string& playersFilename, const std::string& requestsFilename);
    virtual void saveRequestDataCore(const std::string& requestsFilename);
    // Reads seed and log from the requests save file when there is one.
    virtual void restoreSavedGame();
    virtual void restoreSavedGameCore(const std::string& requestsFilename);
    // How many answers of the log the start-up replay plays; -1: all.
    virtual int32_t getRequestToProcessCount(logic::player::TavimoreRequestRecorderNode& recorder);
    // The seat of a row other than "ai": a person's seat (HumanPlayerNode);
    // tests and other roots give a seat of their own.
    virtual SeatPtr setupHumanPlayer(const PlayerModelPtr& playerModel);
    // The seat of an "ai" row: a computer seat with the root's two AI factories.
    virtual SeatPtr setupAIPlayer(const PlayerModelPtr& playerModel);
    // Saves after an answer of this root's recorder, as the class comment says.
    virtual void onRequestRecorded(quandrel::arbiter::request::RequestRecorderEvent& event);
    virtual void onRequestRecordedCore(const std::string& requestsFilename,
                                       quandrel::arbiter::request::RequestRecorderEvent& event);
    // A new root of this kind, with this one's scale, async flag and folder,
    // no rows and no options (undo reads them from the save).
    virtual std::shared_ptr<UIGameRootNode> createFreshRoot() const;

    void setupRandom() override;
    PlayerModelList createPlayerModels() override;
    std::shared_ptr<model::GameModelNode> createGameModel(const PlayerModelList& playerModels) override;
    void setupPlayers(quandrel::arbiter::player::PlayerContainerNode& players) override;
    std::shared_ptr<quandrel::arbiter::ArbiterNode> createArbiter(const std::string& name) override;

    // Both save files of this kind kept aside as backups, then the
    // input-output error "saved game '<file>' cannot be resumed (kept as
    // '<backup>'): <reason>".
    [[noreturn]] void refuseSavedGame(const std::string& filename, const std::string& reason) const;

private:
    void replayRecordedRequests();

    double _uiScale;
    bool _async;
    StorageFolder _storage;
    uint32_t _seed;
    std::vector<PlayerRow> _playerData;
    std::shared_ptr<orvik::collection::HashSet> _gameOptions;
    std::shared_ptr<model::player::aiplayer::aidecision::AIShipSetFactory> _aiShipSetFactory;
    std::shared_ptr<model::player::aiplayer::aidecision::AIUpgradeScheduleFactory> _aiUpgradeScheduleFactory;
    std::shared_ptr<logic::player::TavimoreRequestRecorderNode> _recorder;
    std::shared_ptr<concurrency::ConcurrencyProviderNode> _provider;
    std::shared_ptr<quandrel::arbiter::AsyncArbiterNode> _arbiter;
    // Whether the log the replay plays was read from a save file.
    bool _restored = false;
    // Set and cleared by the references.
    std::weak_ptr<locale::LocaleService> _localeService;
    std::weak_ptr<logic::player::TavimoreRequestRecorderNode> _recorderReference;
};

using UIGameRootNodePtr = std::shared_ptr<UIGameRootNode>;

}  // namespace tavimore
