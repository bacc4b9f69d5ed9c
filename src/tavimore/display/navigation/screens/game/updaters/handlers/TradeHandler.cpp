/*
 * Turns a trade request into one timed message in the current player's colour. animate reads the
 * player from the live model, works out from the species' trade ratios what comes back for the
 * resources given, and passes names and amounts to the inherited showMessage. No model is changed
 * here.
 */
#include "tavimore/display/navigation/screens/game/updaters/handlers/TradeHandler.h"

#include "runtime/error/Error.h"
#include "tavimore/display/game/ui/ResourceConst.h"
#include "tavimore/display/navigation/screens/game/updaters/PlayerUpdaterNode.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/logic/request/action/TradeRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/trade/TradeAttribute.h"

namespace tavimore::display::navigation::screens::game::updaters::handlers {

void TradeHandler::animate(const logic::request::action::TradeRequest& tradeRequest) {
    // A trade of nothing (sent when nothing can be traded) changes nothing:
    // nothing to show.
    if (!tradeRequest.sourceResource() || !tradeRequest.destResource()) return;
    // Reached only with both resources set, so an empty trade returns quietly even when there is
    // no model, while a real one without model, texts, player or species throws.
    auto& owner = updater();
    auto model = owner.gameModel();
    auto locale = owner.localeService();
    if (!model || !locale) throw runtime::error::Error("no game model");
    auto player = model->playerModelForColor(model->currentPlayerColor());
    if (!player || !player->species()) throw runtime::error::Error("no current player");
    const auto& source = tradeRequest.sourceResource();
    const auto& dest = tradeRequest.destResource();
    const int32_t given = tradeRequest.sourceResourcesCount();
    const auto& trade = player->species()->tradeAttribute();
    // Whole lots are counted first, and the remainder buys nothing: with 5 given at from 3 and to
    // 2, 5 / 3 gives 1 lot and 1 * 2 = 2 received. Multiplying first would give 10 / 3 = 3.
    // Without a trade attribute both ratios are 0.
    const int32_t from = trade ? trade->tradeRatioFromTo(*source, *dest) : 0;
    const int32_t to = trade ? trade->tradeRatioToFrom(*dest, *source) : 0;
    // A species that cannot trade receives nothing rather than dividing by zero.
    const int32_t received = from > 0 ? given / from * to : 0;
    const auto bundle = tavimore::display::game::ui::ResourceConst::RESOURCE_UI_BUNDLE;
    showMessage(TRADING_TEXT,
                {runtime::Value(owner.getProcessedPlayerName(*player)),
                 runtime::Value(locale->getString(bundle, source->name)),
                 runtime::Value(locale->getString(bundle, dest->name)), runtime::Value(given),
                 runtime::Value(received)},
                PlayerUpdaterNode::TRADE_ANIM_DELAY, player->color());
}

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
