#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/model/trade/TradeAttribute.h"

namespace tavimore::model::trade {

// 3 for 1, whatever the resources: the ratio of Duduz, Vedeviz, Rerudo, Zidevarad and Dazero.
class CommonTradeAttribute : public TradeAttribute {
    ORVIK_CLASS(CommonTradeAttribute)
public:
    CommonTradeAttribute() = default;

    // The base's test and an instance of this class.
    bool equals(const runtime::Value& other) const override;
    int32_t tradeRatioFromTo(const ResourceType& from,
                             const ResourceType& to) const override;
    int32_t tradeRatioToFrom(const ResourceType& to,
                             const ResourceType& from) const override;
};

}  // namespace tavimore::model::trade
