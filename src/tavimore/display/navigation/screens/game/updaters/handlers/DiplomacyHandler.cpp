#include "tavimore/display/navigation/screens/game/updaters/handlers/DiplomacyHandler.h"

#include "runtime/error/Error.h"
#include "tavimore/display/navigation/screens/game/updaters/PlayerUpdaterNode.h"
#include "tavimore/logic/request/action/DiplomacyReplyRequest.h"
#include "tavimore/logic/request/action/DiplomacyRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::display::navigation::screens::game::updaters::handlers {

void DiplomacyHandler::animateProposal(const logic::request::action::DiplomacyRequest& diplomacyRequest) {
    show(PROPOSING_TEXT, diplomacyRequest.fromPlayerColor(), diplomacyRequest.toPlayerColor());
}

void DiplomacyHandler::animateReply(const logic::request::action::DiplomacyReplyRequest& replyRequest) {
    show(replyRequest.isCanceled() ? REJECTS_TEXT : ACCEPTS_TEXT, replyRequest.toPlayerColor(),
         replyRequest.fromPlayerColor());
}

void DiplomacyHandler::show(const char* textID, const ColorPtr& first, const ColorPtr& second) {
    auto& owner = updater();
    auto model = owner.gameModel();
    if (!model) throw runtime::error::Error("no game model");
    auto firstPlayer = model->playerModelForColor(first);
    auto secondPlayer = model->playerModelForColor(second);
    if (!firstPlayer || !secondPlayer) throw runtime::error::Error("no player of the diplomacy colour");
    showMessage(textID,
                {runtime::Value(owner.getProcessedPlayerName(*firstPlayer)),
                 runtime::Value(owner.getProcessedPlayerName(*secondPlayer))},
                PlayerUpdaterNode::DIPLOMACY_ANIM_DELAY, firstPlayer->color(), secondPlayer->color());
}

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
