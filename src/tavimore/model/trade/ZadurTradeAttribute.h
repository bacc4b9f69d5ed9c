#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/model/trade/TradeAttribute.h"

namespace tavimore::model::trade {

// 4 for 1, whatever the resources: the ratio of the Zadur.
class ZadurTradeAttribute : public TradeAttribute {
    ORVIK_CLASS(ZadurTradeAttribute)
public:
    ZadurTradeAttribute() = default;

    // The base's test and an instance of this class.
    bool equals(const runtime::Value& other) const override;
    int32_t tradeRatioFromTo(const ResourceType& from,
                             const ResourceType& to) const override;
    int32_t tradeRatioToFrom(const ResourceType& to,
                             const ResourceType& from) const override;
};

}  // namespace tavimore::model::trade
