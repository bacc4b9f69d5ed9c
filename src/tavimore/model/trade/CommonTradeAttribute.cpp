/*
 * Implements the fixed 3 for 1 exchange, with equality resting on the class alone.
 */
#include "tavimore/model/trade/CommonTradeAttribute.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::trade {

ORVIK_DEFINE_CLASS(CommonTradeAttribute, "com.veltrane.model.trade::CommonTradeAttribute", TradeAttribute)

bool CommonTradeAttribute::equals(const runtime::Value& other) const {
    return TradeAttribute::equals(other) && other.is<CommonTradeAttribute>();
}

// Both resources are ignored. Giving 6 units is two steps and so brings 2.
int32_t CommonTradeAttribute::tradeRatioFromTo(const ResourceType&, const ResourceType&) const {
    return 3;
}

int32_t CommonTradeAttribute::tradeRatioToFrom(const ResourceType&, const ResourceType&) const {
    return 1;
}

}  // namespace tavimore::model::trade
