#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/notice/NoticeDispatcher.h"
#include "runtime/PlainObject.h"
#include "runtime/Value.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/display/navigation/screens/menu/BaseMenuScreenNode.h"

namespace orvik::collection {
class HashSet;
}
namespace quandrel::event {
class Event;
}
namespace tavimore::backend {
class BackendEvent;
class BackendMessageEvent;
class BackendResponseEvent;
}  // namespace tavimore::backend
namespace tavimore::display::navigation {
class TavimoreScreenNavigatorNode;
}
namespace tavimore::model {
class Species;
}
namespace tavimore::online {
class SetupOnlineGameScreenSprite;
}

namespace tavimore::online::screens {

// Where the participants of one online game pick their species and declare
// themselves ready. A new game (no challenge yet) is created on the back-end
// when its creator first picks a species: create, "setChallengeFlags" with
// the turn timer and options chosen beforehand, get, then "setupPlayer". An
// existing challenge is worked on directly; "playerReady" and
// "playerDataChanged" of the challenge fetch it again and refill the cards.
// There is no start control: the back-end's challenge-started message for
// this challenge makes the network game root and shows the game screen.
//
// During a pick the display takes no touches until the back-end has
// answered. Nothing is stored on the device.
class SetupOnlineGameScreenNode : public display::navigation::screens::menu::BaseMenuScreenNode {
    ORVIK_CLASS(SetupOnlineGameScreenNode)
public:
    static constexpr const char* NODE_NAME = "SetupOnlineGameScreen";
    static constexpr int32_t DEFAULT_TURN_TIMER = 86400;
    // Shown for a challenge that has no timer.
    static constexpr int32_t UNSET_TURN_TIMER = 259200;

    using SpeciesPtr = std::shared_ptr<model::Species>;
    using ColorPtr = backend::BackendNode::ColorPtr;

    // `challenge`: the record (as the back-end node reports it), or null for
    // a new game with `opponentCount` + 1 seats, public or for the
    // `selectedFriends`.
    SetupOnlineGameScreenNode(runtime::Value challenge, int32_t opponentCount, bool publicGame, double maxScale,
                              double maxGameUIScale, std::shared_ptr<engine::audio::SoundManager> audioManager,
                              const std::vector<backend::BackendNode::Friend>& selectedFriends = {});
    ~SetupOnlineGameScreenNode() override;

    // The argument the screen factory takes: a plain object of "challenge"
    // (the record or null), "opponentCount", "publicGame" and
    // "selectedFriendIds" (an array of back-end player ids).
    static runtime::Value screenArgument(const runtime::Value& challenge, int32_t opponentCount, bool publicGame,
                                         const std::vector<backend::BackendNode::Friend>& selectedFriends = {});
    // Registers the factory of this screen (ScreenNames::SETUP_ONLINE_GAME_SCREEN);
    // it throws the argument error "not a set-up argument" for anything but a screenArgument.
    static void registerScreenFactory(display::navigation::TavimoreScreenNavigatorNode& navigator, double maxScale,
                                      double maxGameUIScale, std::weak_ptr<engine::audio::SoundManager> audioManager);

    std::shared_ptr<backend::BackendNode> backend() const noexcept { return _backend.lock(); }
    const runtime::Value& challenge() const noexcept { return _challenge; }
    std::optional<std::string> challengeId() const;
    int32_t opponentCount() const noexcept { return _opponentCount; }
    bool publicGame() const noexcept { return _publicGame; }
    const std::vector<std::string>& selectedFriendIds() const noexcept { return _selectedFriendIds; }
    int32_t turnTimer() const noexcept { return _turnTimer; }
    const std::shared_ptr<orvik::collection::HashSet>& gameOptions() const noexcept { return _gameOptions; }
    // A species pick waits for the back-end.
    bool picking() const noexcept { return _step != Step::None; }

    // The signed-in player's own ("human") row of the challenge, or null.
    runtime::PlainObjectPtr ownRow() const;
    // What the species popup offers, in order.
    std::vector<SpeciesPtr> availableSpecies() const;

    // The handlers (public for the tests that drive them).
    void onPlayerTriggered();
    void onInfoTriggered(int32_t index);
    void onSpeciesSelected(const SpeciesPtr& species);
    void onSpeciesInfo(const SpeciesPtr& species);
    void onReady();
    void onBack();
    void onSettings();

    // The handler of the back-end reference; only the framework calls it.
    void onBackendChanged(bool set);

protected:
    std::shared_ptr<display::navigation::screens::BaseScreenSprite> createSprite() override;
    void onActivated() override;
    void onDeactivated() override;
    void onRemoveFromScene() override;

private:
    // Where a pick's flow waits: the answer to that request.
    enum class Step { None, Create, Flags, Get, Setup };

    std::shared_ptr<SetupOnlineGameScreenSprite> setupSprite() const;
    void fillSprite(SetupOnlineGameScreenSprite& sprite);
    // The own seat's colour: the own row's, else the one the last accepted
    // pick took (the record showing it may not have arrived yet).
    ColorPtr ownColor() const;
    void showSpeciesViewer(const SpeciesPtr& species);
    void popToPlayMenu(bool animated);

    void listen(bool on);
    void startFlow(Step step);
    void endFlow();
    void setupPlayer();
    void onFlowResponse(backend::BackendResponseEvent& event);
    void onResponse(backend::BackendResponseEvent& event);
    void onMessage(backend::BackendMessageEvent& event);
    void onDisconnected(backend::BackendEvent& event);
    void onSpeciesEvent(quandrel::event::Event& event);
    void onSpeciesInfoEvent(quandrel::event::Event& event);
    void onTransitionComplete(quandrel::event::Event& event);
    void startGame(const runtime::Value& challenge);

    runtime::Value _challenge;
    int32_t _opponentCount;
    bool _publicGame;
    std::vector<std::string> _selectedFriendIds;
    int32_t _turnTimer = DEFAULT_TURN_TIMER;
    std::shared_ptr<orvik::collection::HashSet> _gameOptions;
    std::weak_ptr<backend::BackendNode> _backend;

    // The node the listeners are on (the back-end may leave first).
    std::shared_ptr<backend::BackendNode> _listened;
    std::shared_ptr<backend::BackendNode> _flowOn;
    Step _step = Step::None;
    std::string _newChallengeId;
    SpeciesPtr _picked;
    SpeciesPtr _substitute;
    std::string _displacedName;
    ColorPtr _acceptedColor;
    bool _listeningToNavigator = false;
    bool _waitingForTransition = false;
    std::vector<engine::notice::NoticeDispatcher::ListenerId> _spriteListeners;
};

}  // namespace tavimore::online::screens
