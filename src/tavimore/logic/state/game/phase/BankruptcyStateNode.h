#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::logic::state::game::phase {

// A bankrupt player names the sectors it gives up and the tracks that take
// back their cubes (a BankruptcyRequest, sent empty: the seats choose on
// their own copies). The answer is applied unchecked; the upkeep state
// computes the money again afterwards.
class BankruptcyStateNode : public AbstractStateNode {
    ORVIK_CLASS(BankruptcyStateNode)
public:
    explicit BankruptcyStateNode(std::shared_ptr<model::PlayerColor> playerColor = nullptr,
                                 int32_t influencesToRemove = 0, std::string name = "BankruptcyStateNode");
    ~BankruptcyStateNode() override;

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    // The number of sectors the forecast asked for; kept, not sent.
    int32_t influencesToRemove() const noexcept { return _influencesToRemove; }
    bool isProcessed() const noexcept { return _isProcessed; }

private:
    std::shared_ptr<model::PlayerColor> _playerColor;
    int32_t _influencesToRemove;
    bool _isProcessed = false;
};

using BankruptcyStateNodePtr = std::shared_ptr<BankruptcyStateNode>;

}  // namespace tavimore::logic::state::game::phase
