/*
 * Implements the fixed 2 for 1 exchange, with equality resting on the class alone.
 */
#include "tavimore/model/trade/TerranTradeAttribute.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::trade {

ORVIK_DEFINE_CLASS(TerranTradeAttribute, "com.veltrane.model.trade::TerranTradeAttribute", TradeAttribute)

bool TerranTradeAttribute::equals(const runtime::Value& other) const {
    return TradeAttribute::equals(other) && other.is<TerranTradeAttribute>();
}

// Both resources are ignored. Giving 6 units is three steps and so brings 3.
int32_t TerranTradeAttribute::tradeRatioFromTo(const ResourceType&, const ResourceType&) const {
    return 2;
}

int32_t TerranTradeAttribute::tradeRatioToFrom(const ResourceType&, const ResourceType&) const {
    return 1;
}

}  // namespace tavimore::model::trade
