#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/UIGameRootNode.h"
#include "tavimore/menus/IOnlineGameResult.h"

namespace quandrel::core {
class SceneNode;
}
namespace quandrel::arbiter::request {
class Request;
}
namespace tavimore {
class RefereeGameRootNode;
}
namespace tavimore::backend {
class BackendNode;
class BackendEvent;
class BackendMessageEvent;
class BackendResponseEvent;
}  // namespace tavimore::backend
namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::online {

// The root of an online game: a local root whose rows, options, seed and
// log come from one challenge record of the back-end instead of save files
// (it writes no file), and which sends every answer recorded on this device
// as the challenge event "sendRequests": a choice of an action other than
// passing waits for the answers that carry it out and goes with them; a
// run of one seat goes out before another seat's answer is handled.
//
// The start-up replay stops after the signed-in player's last answer when
// another seat answered last (unless disableLastTurnReplay), so the other
// seats' moves since then play out on the live arbiter, shown like live
// ones. The answers of other devices arrive as the script message
// "requestsSent" and are appended to the log, from its count on.
//
// Nothing from the back-end is trusted. The challenge's whole log, and
// every later message, is first played on a referee of this device (the
// game server's kind of root, built from the same rows, options and seed):
// a log or message that does not decode, names no seat of the game, or
// holds an answer the game refuses stops the game with a clear message
// (stopReason, "gameStoppedNetworkGameRootEvent") and nothing of it reaches
// the log. A message ahead of the log (answers this device still has to
// compute come first) waits until the log reaches it.
//
// The connection: while it is lost the root tells so ("connectionLost",
// "connectionChangedNetworkGameRootEvent") and the game goes on with what it
// has; answers recorded meanwhile wait in the client library. When it comes
// back the root fetches the challenge, appends what it missed and sends
// again every answer of this device that the back-end's log lacks (the
// back-end takes an answer it already holds as a repeat), so nothing is
// lost or played twice.
class NetworkGameRootNode : public UIGameRootNode, public menus::IOnlineGameResult {
    ORVIK_CLASS(NetworkGameRootNode)
public:
    using RequestPtr = std::shared_ptr<quandrel::arbiter::request::Request>;
    using ColorPtr = std::shared_ptr<model::PlayerColor>;

    static constexpr const char* GAME_STOPPED = "gameStoppedNetworkGameRootEvent";
    static constexpr const char* CONNECTION_CHANGED = "connectionChangedNetworkGameRootEvent";
    static constexpr const char* REQUESTS_APPENDED = "requestsAppendedNetworkGameRootEvent";

    // The challenge record as the back-end node reports it.
    NetworkGameRootNode(runtime::Value challenge, double uiScale, bool async,
                        StorageFolder storage = StorageFolder::application(), model::CataloguePtr catalogue = nullptr);
    ~NetworkGameRootNode() override;

    const runtime::Value& challenge() const noexcept { return _challenge; }
    const std::string& challengeId() const noexcept { return _challengeId; }
    bool disableLastTurnReplay() const noexcept { return _disableLastTurnReplay; }
    void setDisableLastTurnReplay(bool disable) noexcept { _disableLastTurnReplay = disable; }
    std::shared_ptr<backend::BackendNode> backend() const noexcept { return _backend.lock(); }

    // Why the game stopped (a fault of the back-end's answers), or none.
    const std::optional<std::string>& stopReason() const noexcept { return _stopReason; }
    bool connectionLost() const noexcept { return _connectionLost; }
    // Answers of this device sent since the root last read the back-end's log.
    size_t unconfirmedAnswerCount() const noexcept { return _localAnswers.size(); }

    bool isNetworkGame() const override { return true; }
    // The illegal-operation error "an online game has no undo", before
    // anything changes: the log is the back-end's.
    std::shared_ptr<quandrel::core::Node> undoLastActionForScreen() override;
    // The chat panel's updater, with this game's challenge.
    std::shared_ptr<quandrel::core::Node> createInGameChatUpdater() override;

    // Sends the answers held back behind an action choice at once: a remote
    // seat is asked, and its device cannot answer before it has them.
    void sendHeldAnswers();

    void onNodePropertiesChanged(bool allSet) override;
    void onGameModelChanged(bool ready) override;
    void removeFromParent() override;

protected:
    void restoreSavedGameCore(const std::string& requestsFilename) override;
    int32_t getRequestToProcessCount(logic::player::TavimoreRequestRecorderNode& recorder) override;
    PlayerModelList createPlayerModels() override;
    void setupPlayers(quandrel::arbiter::player::PlayerContainerNode& players) override;
    void onRequestRecordedCore(const std::string& requestsFilename,
                               quandrel::arbiter::request::RequestRecorderEvent& event) override;
    std::shared_ptr<UIGameRootNode> createFreshRoot() const override;
    // The seat of a "remote" row: a RemotePlayerNode.
    virtual SeatPtr setupRemotePlayer(const PlayerModelPtr& playerModel);

private:
    struct Batch {
        std::string seat;
        int32_t firstIndex = 0;
        std::vector<RequestPtr> requests;
    };

    void listen(bool on);
    void onMessage(backend::BackendMessageEvent& event);
    void onResponse(backend::BackendResponseEvent& event);
    void onConnected(backend::BackendEvent& event);
    void onDisconnected(backend::BackendEvent& event);

    // The rows of the record's seats, Ancient to Sixth.
    void rebuildRows();
    // The record's log, in index order; a plain error for one that is not whole.
    std::vector<Batch> readLog(const runtime::Value& challenge) const;
    // A batch of a "requestsSent" message; a plain error for a bad one.
    Batch readMessage(const runtime::Value& data) const;
    // Appends what the log lacks of the batch, once the referee took it;
    // batches ahead of the log wait. False when the game stopped.
    bool take(Batch batch);
    void takeHeld();
    void appendChecked(const Batch& batch);
    void sendPending(const ColorPtr& seat, int32_t firstIndex);
    void resendUnconfirmed(int32_t serverCount);
    void stopGame(const std::string& reason);
    void setConnectionLost(bool lost);
    void showNotice(const std::string& textID, const std::vector<runtime::Value>& params);
    void dispatchOwn(const char* type);

    void startReferee();
    // The referee's log reaches the index: its own answers are compared,
    // others appended. The referee's error when it refuses.
    void refereeTake(const std::string& seat, int32_t index, const RequestPtr& answer);

    runtime::Value _challenge;
    std::string _challengeId;
    bool _disableLastTurnReplay = false;
    std::weak_ptr<backend::BackendNode> _backend;
    std::shared_ptr<backend::BackendNode> _listened;

    ColorPtr _recordingColor;
    std::vector<RequestPtr> _requestsToSend;
    int32_t _pendingFirstIndex = 0;
    // Answers recorded here, by index, until the back-end's log holds them.
    std::map<int32_t, Batch> _localAnswers;
    // Messages ahead of the log, by first index.
    std::map<int32_t, Batch> _held;
    std::optional<std::string> _stopReason;
    bool _connectionLost = false;
    bool _fetching = false;

    std::shared_ptr<quandrel::core::SceneNode> _refereeScene;
    std::shared_ptr<RefereeGameRootNode> _referee;
    // The referee's own answers (automatic combat) by index.
    std::map<int32_t, Batch> _refereeOwn;

    std::shared_ptr<quandrel::event::Event> _stoppedEvent;
    std::shared_ptr<quandrel::event::Event> _connectionEvent;
    std::shared_ptr<quandrel::event::Event> _appendedEvent;

public:
    // The final scores as "finishChallenge" for the signed-in player's seat:
    // seat name -> victory points of every seat.
    bool reportResult() override;
    std::shared_ptr<quandrel::core::Node> connectionSource() const override;
};

using NetworkGameRootNodePtr = std::shared_ptr<NetworkGameRootNode>;

}  // namespace tavimore::online
