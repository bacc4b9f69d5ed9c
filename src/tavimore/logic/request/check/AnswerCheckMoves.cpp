// The checks of moves and alliances.
#include "runtime/Value.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/request/action/DiplomacyReplyRequest.h"
#include "tavimore/logic/request/action/DiplomacyRequest.h"
#include "tavimore/logic/request/action/MoveRequest.h"
#include "tavimore/logic/request/action/move/MoveInfo.h"
#include "tavimore/logic/request/check/AnswerCheck.h"
#include "tavimore/logic/request/check/AnswerCheckSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::request::check {

using S = AnswerCheckSupport;

// Replays the listed moves in order on a copy of the model, so a later move is judged on the board
// the earlier ones left. An empty string means the answer stands; any other text is the reason for
// refusal. An absent or empty list passes, since the seat need not move.
std::string AnswerCheck::move(const Request& asked, const Request& answer, const ColorPtr& color,
                              const ModelPtr& gameModel, GameRulesNode& rules) {
    const auto& sent = static_cast<const action::MoveRequest&>(asked);
    const auto& given = static_cast<const action::MoveRequest&>(answer);
    // The answer carries its own copy of the count, so it must match before the list is measured.
    // From here on the limit is read from the sent request.
    if (given.availableMovesCount() != sent.availableMovesCount()) return "the move count is not the one sent";
    const auto& moves = given.moves();
    if (!moves || moves->isEmpty()) return {};
    if (moves->size() > sent.availableMovesCount()) {
        return S::text(moves->size()) + " moves of " + S::text(sent.availableMovesCount());
    }
    // The moves are carried out on this copy, not on gameModel, and the copy is dropped on return.
    auto copy = S::tryOut(*gameModel);
    for (const auto& entry : *moves) {
        if (!entry || !entry->shipType()) return "a move names no ship type";
        // Asked on the copy, so with two entries leaving the same hex the second is judged after
        // the first ship has gone.
        if (!rules.canMoveShipTypeFrom(entry->shipType(), entry->sourceHexIndex(), color, copy)) {
            return "no " + entry->shipType()->toString() + " can leave hex " + S::text(entry->sourceHexIndex());
        }
        auto destinations = rules.destinationHexesForMoveShipType(entry->shipType(), sent.availableMovesCount(),
                                                                  entry->sourceHexIndex(), color, copy);
        auto route = rules.bestRouteToMoveShipType(entry->shipType(), entry->sourceHexIndex(), entry->destHexIndex(),
                                                   color, *destinations, entry->dontBreakAlliance(), copy);
        // A null route is how an unreachable destination shows; it has to be caught before the
        // route is dereferenced below.
        if (!route) {
            return "no route leads from hex " + S::text(entry->sourceHexIndex()) + " to hex " +
                   S::text(entry->destHexIndex());
        }
        // Must stay the last step of the loop: the next entry's questions depend on this move
        // having been made.
        rules.moveShipType(entry->shipType(), *route, color, copy);
    }
    return {};
}

namespace {

// Shared by the proposal and the reply: tells whether the seat may give a cube of this resource. A
// null resource is refused under every rule set.
bool canGiveAmbassador(const AnswerCheck::ColorPtr& color, const std::shared_ptr<model::ResourceType>& resource,
                       const AnswerCheck::ModelPtr& gameModel, GameRulesNode& rules) {
    if (!resource) return false;
    auto* standard = dynamic_cast<StandardGameRules*>(&rules);
    // Only StandardGameRules can list the resources on offer; under other rules a resource that is
    // not null passes.
    if (!standard) return true;
    auto offered = standard->possibleResourcesInAllianceForPlayerColor(color, gameModel);
    return offered && offered->contains(runtime::Value(resource));
}

}  // namespace

std::string AnswerCheck::diplomacy(const Request& asked, const Request& answer, const ColorPtr& color,
                                   const ModelPtr& gameModel, GameRulesNode& rules) {
    const auto& sent = static_cast<const action::DiplomacyRequest&>(asked);
    const auto& given = static_cast<const action::DiplomacyRequest&>(answer);
    // Shared pointers compare by identity, so the colour must be the very same object, not merely
    // one of the same name.
    if (given.fromPlayerColor() != sent.fromPlayerColor()) return "the proposing colour is not the one sent";
    // A cancelled proposal passes before the invited colour and the resource are looked at, so
    // both may be absent.
    if (given.isCanceled()) return {};
    auto invitable = rules.possiblePlayerColorsToAlliance(color, gameModel);
    if (!given.toPlayerColor() || !invitable || !invitable->contains(runtime::Value(given.toPlayerColor()))) {
        return "colour " + S::nameOf(given.toPlayerColor()) + " cannot be invited";
    }
    if (!canGiveAmbassador(color, given.fromResourceType(), gameModel, rules)) {
        return "no " + S::nameOf(given.fromResourceType()) + " cube can become an ambassador";
    }
    return {};
}

std::string AnswerCheck::diplomacyReply(const Request& asked, const Request& answer, const ColorPtr& color,
                                        const ModelPtr& gameModel, GameRulesNode& rules) {
    const auto& sent = static_cast<const action::DiplomacyReplyRequest&>(asked);
    const auto& given = static_cast<const action::DiplomacyReplyRequest&>(answer);
    // The reply repeats the three parts of the proposal, and they must come back unchanged even
    // when it is cancelled. Only toResourceType is the replying seat's own choice, and it is
    // tested below.
    if (given.fromPlayerColor() != sent.fromPlayerColor() || given.toPlayerColor() != sent.toPlayerColor() ||
        given.fromResourceType() != sent.fromResourceType()) {
        return "the proposal is not the one sent";
    }
    if (given.isCanceled()) return {};
    if (!canGiveAmbassador(color, given.toResourceType(), gameModel, rules)) {
        return "no " + S::nameOf(given.toResourceType()) + " cube can become an ambassador";
    }
    return {};
}

}  // namespace tavimore::logic::request::check
