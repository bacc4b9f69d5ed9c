#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::logic::state::game::phase {

// One player's upkeep: free actions (diplomacy, trade, colonize) until it
// passes; then its Money becomes stock + money income + the cost of its
// discs. When that is negative it gives up sectors (BankruptcyStateNode) or,
// when nothing can save it, is eliminated (GameOverStateNode); an answer
// that still leaves the money negative eliminates it too. Science and
// Materials then grow by their incomes, an eliminated player's included,
// whose Money is left as it was.
class UpkeepPhaseStateNode : public AbstractStateNode {
    ORVIK_CLASS(UpkeepPhaseStateNode)
public:
    explicit UpkeepPhaseStateNode(std::shared_ptr<model::PlayerColor> playerColor = nullptr,
                                  std::string name = "UpkeepPhaseStateNode");
    ~UpkeepPhaseStateNode() override;

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    bool isChoosingDone() const noexcept { return _isChoosingDone; }
    bool isBankruptcyChecked() const noexcept { return _isBankruptcyChecked; }
    bool isGameOver() const noexcept { return _isGameOver; }

private:
    runtime::Value income();

    std::shared_ptr<model::PlayerColor> _playerColor;
    bool _isChoosingDone = false;
    bool _isBankruptcyChecked = false;
    bool _isGameOver = false;
};

using UpkeepPhaseStateNodePtr = std::shared_ptr<UpkeepPhaseStateNode>;

}  // namespace tavimore::logic::state::game::phase
