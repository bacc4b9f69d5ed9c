/*
 * Carries an alliance offer through two requests. execute() asks _playerColor for a proposal;
 * applyProposal() stores it and asks the invited colour; applyReply() forms the alliance or
 * records the refusal. Both answers arrive at executeWithResponse(), where _isTargetPlayerReplied
 * tells them apart.
 */
#include "tavimore/logic/state/game/phase/action/diplomacy/DiplomacyStateNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/action/DiplomacyReplyRequest.h"
#include "tavimore/logic/request/action/DiplomacyRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::state::game::phase::action::diplomacy {

using logic::request::action::DiplomacyReplyRequest;
using logic::request::action::DiplomacyRequest;

ORVIK_DEFINE_CLASS(DiplomacyStateNode, "com.veltrane.logic.state.game.phase.action.diplomacy::DiplomacyStateNode",
                   AbstractStateNode)

DiplomacyStateNode::DiplomacyStateNode(std::shared_ptr<model::PlayerColor> newPlayerColor, std::string name)
    : AbstractStateNode(std::move(name)), _playerColor(std::move(newPlayerColor)) {}

DiplomacyStateNode::~DiplomacyStateNode() = default;

runtime::Value DiplomacyStateNode::execute() {
    // A node that runs again must take its next answer as a proposal; a flag left true would send
    // that answer to applyReply().
    _isTargetPlayerReplied = false;
    return sendRequestToPlayerColor(std::make_shared<DiplomacyRequest>(_playerColor), _playerColor);
}

runtime::Value DiplomacyStateNode::executeWithResponse() {
    if (!_isTargetPlayerReplied) {
        // Set when the proposal arrives, before the invited player has answered: true means that
        // the next answer is the reply.
        _isTargetPlayerReplied = true;
        return applyProposal();
    }
    return applyReply();
}

runtime::Value DiplomacyStateNode::applyProposal() {
    auto answered = std::dynamic_pointer_cast<DiplomacyRequest>(request());
    const DiplomacyRequest& answer = RulesSupport::present(answered);
    // Leaves before the current player is switched, so there is nothing to set back on this way
    // out.
    if (answer.isCanceled()) return previousStateResult();
    // Both values are kept in fields because the request sent below takes the place of this one,
    // and applyReply() needs them again.
    _toPlayerColor = answer.toPlayerColor();
    _fromResourceType = answer.fromResourceType();
    requireGameModel()->setCurrentPlayerColor(_toPlayerColor);
    return sendRequestToPlayerColor(std::make_shared<DiplomacyReplyRequest>(_playerColor, _toPlayerColor,
                                                                            _fromResourceType),
                                    _toPlayerColor);
}

runtime::Value DiplomacyStateNode::applyReply() {
    auto answered = std::dynamic_pointer_cast<DiplomacyReplyRequest>(request());
    const DiplomacyReplyRequest& answer = RulesSupport::present(answered);
    auto gameModel = requireGameModel();
    if (!answer.isCanceled()) {
        requireGameRules()->formAlliance(_playerColor, _toPlayerColor, _fromResourceType, answer.toResourceType(),
                                         requireRandom(), gameModel);
    } else {
        auto inviting = RulesSupport::playerModelFor(_playerColor, *gameModel);
        // The refusal goes into the inviting player's list; the invited player's own list is not
        // touched.
        RulesSupport::present(inviting->playerColorsAskedAboutAllianceInRound()).add(_toPlayerColor);
    }
    // Undoes the switch made in applyProposal() after an acceptance and a refusal alike, so the
    // inviting player is current again when the previous state goes on.
    gameModel->setCurrentPlayerColor(_playerColor);
    return previousStateResult();
}

}  // namespace tavimore::logic::state::game::phase::action::diplomacy
