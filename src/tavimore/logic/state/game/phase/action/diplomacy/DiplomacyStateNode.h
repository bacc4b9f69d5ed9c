#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model {
class ResourceType;
}

namespace tavimore::logic::state::game::phase::action::diplomacy {

// The free action Diplomacy: the inviting seat names the colour it invites
// and the track that gives its cube; the invited seat, the game's current
// player while it answers, accepts naming its own track, or refuses. An
// acceptance forms the alliance through the rules; a refusal keeps the
// invited colour from being offered to the inviting player again this
// round. The proposal is kept here and the reply is read only for its own
// answer. Neither answer is checked.
class DiplomacyStateNode : public AbstractStateNode {
    ORVIK_CLASS(DiplomacyStateNode)
public:
    explicit DiplomacyStateNode(std::shared_ptr<model::PlayerColor> newPlayerColor = nullptr,
                                std::string name = "DiplomacyStateNode");
    ~DiplomacyStateNode() override;

    // The inviting colour.
    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    bool isTargetPlayerReplied() const noexcept { return _isTargetPlayerReplied; }

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

private:
    runtime::Value applyProposal();
    runtime::Value applyReply();

    std::shared_ptr<model::PlayerColor> _playerColor;
    bool _isTargetPlayerReplied = false;
    // The proposal, from the first answer.
    std::shared_ptr<model::PlayerColor> _toPlayerColor;
    std::shared_ptr<model::ResourceType> _fromResourceType;
};

using DiplomacyStateNodePtr = std::shared_ptr<DiplomacyStateNode>;

}  // namespace tavimore::logic::state::game::phase::action::diplomacy
