#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "quandrel/arbiter/player/PluggablePlayerNode.h"
#include "runtime/ClassDecl.h"

namespace quandrel::core {
class ContainerNode;
}
namespace tavimore::model {
class GameModelNode;
class ResourceType;
}  // namespace tavimore::model
namespace tavimore::model::player {
class PlayerModel;
}
namespace tavimore::logic {
class GameRulesNode;
}

namespace tavimore::logic::player {

// The base of every seat of the game (and of the automatic-combat proxy):
// a pluggable seat that knows its own player model, the one inside the live
// game model, and reaches the live model, the rules and the UI clone through
// "GameRoot://GameModel", "GameRoot://GameRules" and
// "GameRoot://UIClones/GameModel". Seats are named after their colour, the
// key of their answers in the request log.
//
// The queries take an optional model; without one they answer for the UI
// clone while one exists (it is shared by every seat of the root) and else
// for the live model, and a query that asks another passes the chosen model
// on, so one answer is wholly about one model.
class TavimorePlayerNode : public quandrel::arbiter::player::PluggablePlayerNode {
    ORVIK_CLASS(TavimorePlayerNode)
public:
    using GameModelPtr = std::shared_ptr<model::GameModelNode>;
    static constexpr const char* UI_GAME_MODEL_KEY = "gm";

    explicit TavimorePlayerNode(std::shared_ptr<model::player::PlayerModel> playerModel = nullptr,
                                std::string name = "TavimorePlayer");
    ~TavimorePlayerNode() override;

    const std::shared_ptr<model::player::PlayerModel>& playerModel() const noexcept { return _playerModel; }
    // A root that runs one simulation after another on new copies of one
    // model hands its seats the next copy's player models.
    void setPlayerModel(std::shared_ptr<model::player::PlayerModel> playerModel) noexcept {
        _playerModel = std::move(playerModel);
    }
    // The references; null while unset (the clone only exists under a root with "UIClones").
    GameModelPtr gameModel() const noexcept { return _gameModel.lock(); }
    std::shared_ptr<GameRulesNode> gameRules() const noexcept { return _gameRules.lock(); }
    std::shared_ptr<quandrel::core::ContainerNode> uiClones() const noexcept { return _uiClones.lock(); }
    GameModelPtr uiGameModel() const noexcept { return _uiGameModel.lock(); }
    // The player model of the seat's colour in the UI clone; null without a clone.
    std::shared_ptr<model::player::PlayerModel> uiPlayerModel() const;

    // Replaces the UI clone by a deep copy of the live model (an object
    // stream round trip). The null-reference type error without a live model
    // or a UI-clone container.
    void cloneGameModel();
    // Removes the UI clone; nothing without one.
    void removeClonedGameModel();

    bool canColonizePlanet(int32_t hexIdx, int32_t planetIndex, const GameModelPtr& gameModel = nullptr) const;
    // Planets (not places) of the seat's own sectors it can colonise.
    int32_t colonizablePlanetCount(const GameModelPtr& gameModel = nullptr) const;
    bool canColonize(const GameModelPtr& gameModel = nullptr) const;
    bool canTradeFromTo(const std::shared_ptr<model::ResourceType>& fromRes,
                        const std::shared_ptr<model::ResourceType>& toRes,
                        const GameModelPtr& gameModel = nullptr) const;
    bool canFormDiplomaticRelations(const GameModelPtr& gameModel = nullptr) const;

protected:
    // The given model, else the UI clone, else the live model (the
    // null-reference type error when there is none).
    GameModelPtr chooseModel(const GameModelPtr& gameModel) const;
    GameRulesNode& requireGameRules() const;
    // The seat's player model in that model (a type error for a colour not in it).
    std::shared_ptr<model::player::PlayerModel> playerModelIn(const model::GameModelNode& gameModel) const;

private:
    std::shared_ptr<model::player::PlayerModel> _playerModel;
    std::weak_ptr<model::GameModelNode> _gameModel;
    std::weak_ptr<GameRulesNode> _gameRules;
    std::weak_ptr<quandrel::core::ContainerNode> _uiClones;
    std::weak_ptr<model::GameModelNode> _uiGameModel;
};

using TavimorePlayerNodePtr = std::shared_ptr<TavimorePlayerNode>;

}  // namespace tavimore::logic::player
