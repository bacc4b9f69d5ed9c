/*
 * Implements the fixed 4 for 1 exchange, with equality resting on the class alone.
 */
#include "tavimore/model/trade/ZadurTradeAttribute.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::trade {

ORVIK_DEFINE_CLASS(ZadurTradeAttribute, "com.veltrane.model.trade::ZadurTradeAttribute", TradeAttribute)

bool ZadurTradeAttribute::equals(const runtime::Value& other) const {
    return TradeAttribute::equals(other) && other.is<ZadurTradeAttribute>();
}

// Both resources are ignored. Giving 8 units is two steps and so brings 2.
int32_t ZadurTradeAttribute::tradeRatioFromTo(const ResourceType&, const ResourceType&) const {
    return 4;
}

int32_t ZadurTradeAttribute::tradeRatioToFrom(const ResourceType&, const ResourceType&) const {
    return 1;
}

}  // namespace tavimore::model::trade
