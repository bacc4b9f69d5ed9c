/*
 * Turns a diplomacy proposal or reply into a timed message naming two players. Both entry points
 * pick a text and an order of colours and hand them to show, which looks the players up in the
 * game model and passes names and colours to the inherited showMessage.
 */
#include "tavimore/display/navigation/screens/game/updaters/handlers/DiplomacyHandler.h"

#include "runtime/error/Error.h"
#include "tavimore/display/navigation/screens/game/updaters/PlayerUpdaterNode.h"
#include "tavimore/logic/request/action/DiplomacyReplyRequest.h"
#include "tavimore/logic/request/action/DiplomacyRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::display::navigation::screens::game::updaters::handlers {

void DiplomacyHandler::animateProposal(const logic::request::action::DiplomacyRequest& diplomacyRequest) {
    // A seat that chose to propose nothing answers a cancelled proposal.
    if (diplomacyRequest.isCanceled()) return;
    show(PROPOSING_TEXT, diplomacyRequest.fromPlayerColor(), diplomacyRequest.toPlayerColor());
}

void DiplomacyHandler::animateReply(const logic::request::action::DiplomacyReplyRequest& replyRequest) {
    // The colours are swapped compared with a proposal: if A proposes to B, the proposal names A
    // then B, and the reply names B, who answers, then A.
    show(replyRequest.isCanceled() ? REJECTS_TEXT : ACCEPTS_TEXT, replyRequest.toPlayerColor(),
         replyRequest.fromPlayerColor());
}

void DiplomacyHandler::show(const char* textID, const ColorPtr& first, const ColorPtr& second) {
    auto& owner = updater();
    auto model = owner.gameModel();
    if (!model) throw runtime::error::Error("no game model");
    auto firstPlayer = model->playerModelForColor(first);
    auto secondPlayer = model->playerModelForColor(second);
    // An answer without both players names nobody: nothing to show.
    if (!firstPlayer || !secondPlayer) return;
    // Names and colours follow the same order, so each symbol belongs to the name in the same
    // position of the template.
    showMessage(textID,
                {runtime::Value(owner.getProcessedPlayerName(*firstPlayer)),
                 runtime::Value(owner.getProcessedPlayerName(*secondPlayer))},
                PlayerUpdaterNode::DIPLOMACY_ANIM_DELAY, firstPlayer->color(), secondPlayer->color());
}

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
