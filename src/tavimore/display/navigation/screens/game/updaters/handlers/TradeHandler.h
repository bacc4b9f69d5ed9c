#pragma once

#include "tavimore/display/navigation/screens/game/updaters/handlers/InfoMessageHandler.h"

namespace tavimore::logic::request::action {
class TradeRequest;
}

namespace tavimore::display::navigation::screens::game::updaters::handlers {

// "{0} is trading {1} for {2} ({3} for {4})..." for the current player of
// the live model: what is given and what the species' ratios give back.
class TradeHandler : public InfoMessageHandler {
public:
    static constexpr const char* TRADING_TEXT = "PLAYER_IS_TRADING_TEMPLATE";

    using InfoMessageHandler::InfoMessageHandler;

    void animate(const logic::request::action::TradeRequest& tradeRequest);
};

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
