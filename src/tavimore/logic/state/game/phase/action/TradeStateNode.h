#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model::speciesability::coreability {
class TradeSpeciesAbility;
}

namespace tavimore::logic::state::game::phase::action {

// The free action Trade, in the action phase and in the upkeep: asks the
// seat what to trade and applies it through the rules at the species'
// ratio. The answer is not checked.
class TradeStateNode : public AbstractStateNode {
    ORVIK_CLASS(TradeStateNode)
public:
    explicit TradeStateNode(
        std::shared_ptr<model::PlayerColor> newPlayerColor = nullptr,
        std::shared_ptr<model::speciesability::coreability::TradeSpeciesAbility> newTradeSpeciesAbility = nullptr,
        std::string name = "TradeStateNode");
    ~TradeStateNode() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    const std::shared_ptr<model::speciesability::coreability::TradeSpeciesAbility>& tradeSpeciesAbility()
        const noexcept {
        return _tradeSpeciesAbility;
    }

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

private:
    std::shared_ptr<model::PlayerColor> _playerColor;
    std::shared_ptr<model::speciesability::coreability::TradeSpeciesAbility> _tradeSpeciesAbility;
};

using TradeStateNodePtr = std::shared_ptr<TradeStateNode>;

}  // namespace tavimore::logic::state::game::phase::action
