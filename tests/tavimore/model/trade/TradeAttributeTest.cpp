/*
 * Checks the exchange ratios of the trade attributes and how they compare. A ratio is split over
 * two methods, one for the amount given away and one for the amount received, and both take the
 * resources as arguments without letting them change the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tavimore/model/ResourceType.h"
#include "tavimore/model/trade/CommonTradeAttribute.h"
#include "tavimore/model/trade/TerranTradeAttribute.h"
#include "tavimore/model/trade/TradeAttribute.h"
#include "tavimore/model/trade/ZadurTradeAttribute.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassInfo.h"

using namespace tavimore::model;
using namespace tavimore::model::trade;
using orvik::object::ObjectUtil;
using runtime::Value;

// Tries all ordered pairs of resources, a resource with itself included, against one fixed ratio
// per class. For Zadur that is 4 given for 1 received; the plain base gives 0 and 0.
TEST(TradeAttribute, RatiosIgnoreTheResources) {
    struct Row {
        std::shared_ptr<TradeAttribute> attribute;
        int32_t givenAway;
        int32_t received;
    };
    const Row rows[] = {
        {std::make_shared<TradeAttribute>(), 0, 0},
        {std::make_shared<CommonTradeAttribute>(), 3, 1},
        {std::make_shared<ZadurTradeAttribute>(), 4, 1},
        {std::make_shared<TerranTradeAttribute>(), 2, 1},
    };
    for (const Row& r : rows) {
        const std::string label = r.attribute->getClass().name();
        for (const auto& from : ResourceType::all()) {
            for (const auto& to : ResourceType::all()) {
                EXPECT_EQ(r.attribute->tradeRatioFromTo(*from, *to), r.givenAway) << label;
                // The arguments are swapped along with the method name, so both calls describe the
                // same exchange.
                EXPECT_EQ(r.attribute->tradeRatioToFrom(*to, *from), r.received) << label;
            }
        }
    }
    EXPECT_EQ(TerranTradeAttribute::staticClass().qualifiedName(), "com.veltrane.model.trade::TerranTradeAttribute");
}

// Attributes of two different derived classes are unequal both ways round. The plain base on the
// left accepts a derived attribute, while a derived one on the left rejects the base, so the order
// within a row matters. Null is unequal even to the base.
TEST(TradeAttribute, EqualityIsByClass) {
    struct Row {
        Value a;
        Value b;
        bool equal;
    };
    const Row rows[] = {
        {std::make_shared<TerranTradeAttribute>(), std::make_shared<TerranTradeAttribute>(), true},
        {std::make_shared<CommonTradeAttribute>(), std::make_shared<ZadurTradeAttribute>(), false},
        {std::make_shared<ZadurTradeAttribute>(), std::make_shared<CommonTradeAttribute>(), false},
        {std::make_shared<CommonTradeAttribute>(), std::make_shared<TradeAttribute>(), false},
        // The base accepts any trade attribute.
        {std::make_shared<TradeAttribute>(), std::make_shared<ZadurTradeAttribute>(), true},
        {std::make_shared<TradeAttribute>(), std::make_shared<TradeAttribute>(), true},
        {std::make_shared<TradeAttribute>(), nullptr, false},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(ObjectUtil::equals(rows[i].a, rows[i].b), rows[i].equal) << "row " << i;
    }
}
