#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::logic::state::game {

// The elimination of a seat that cannot pay its upkeep even by giving up
// sectors: the rules mark it as loser, take its pieces and remove it from
// the play and pass orders (the current colour passes on). The screens show
// the elimination on the switch to this state.
class GameOverStateNode : public AbstractStateNode {
    ORVIK_CLASS(GameOverStateNode)
public:
    explicit GameOverStateNode(std::shared_ptr<model::PlayerColor> playerColor = nullptr,
                               std::string name = "GameOverStateNode");
    ~GameOverStateNode() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }

    runtime::Value execute() override;

private:
    std::shared_ptr<model::PlayerColor> _playerColor;
};

using GameOverStateNodePtr = std::shared_ptr<GameOverStateNode>;

}  // namespace tavimore::logic::state::game
