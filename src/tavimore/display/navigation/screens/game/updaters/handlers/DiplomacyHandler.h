#pragma once

#include "tavimore/display/navigation/screens/game/updaters/handlers/InfoMessageHandler.h"

namespace tavimore::logic::request::action {
class DiplomacyRequest;
class DiplomacyReplyRequest;
}  // namespace tavimore::logic::request::action

namespace tavimore::display::navigation::screens::game::updaters::handlers {

// The proposal of a diplomatic pact and its reply, named from the live
// model with both players' symbols.
class DiplomacyHandler : public InfoMessageHandler {
public:
    static constexpr const char* PROPOSING_TEXT = "PLAYER_IS_PROPOSING_DIPLOMACY_TEMPLATE";
    static constexpr const char* ACCEPTS_TEXT = "PLAYER_IS_ACCEPTS_DIPLOMACY_TEMPLATE";
    static constexpr const char* REJECTS_TEXT = "PLAYER_IS_REJECTS_DIPLOMACY_TEMPLATE";

    using InfoMessageHandler::InfoMessageHandler;

    void animateProposal(const logic::request::action::DiplomacyRequest& diplomacyRequest);
    // The one who replies is `toPlayerColor`, the proposer `fromPlayerColor`.
    void animateReply(const logic::request::action::DiplomacyReplyRequest& replyRequest);

private:
    void show(const char* textID, const ColorPtr& first, const ColorPtr& second);
};

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
