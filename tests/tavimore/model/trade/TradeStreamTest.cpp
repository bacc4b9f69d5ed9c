// Stream forms of the trade attributes.
#include <gtest/gtest.h>

#include "tavimore/model/trade/CommonTradeAttribute.h"
#include "tavimore/model/trade/TerranTradeAttribute.h"
#include "tavimore/model/trade/TradeAttribute.h"
#include "tavimore/model/trade/ZadurTradeAttribute.h"
#include "runtime/ClassInfo.h"
#include "support/StreamTestSupport.h"

using namespace tavimore::model::trade;
using namespace stream_test_support;
using runtime::Value;

TEST(TradeStream, TheClassIsTheWholeContent) {
    // One instance of each class is written and read back, so the same four checks run on every
    // one.
    const Value attributes[] = {
        std::make_shared<TradeAttribute>(),
        std::make_shared<CommonTradeAttribute>(),
        std::make_shared<ZadurTradeAttribute>(),
        std::make_shared<TerranTradeAttribute>(),
    };
    for (const Value& a : attributes) {
        const auto& clazz = a.object()->getClass();
        auto doc = written(a);
        EXPECT_EQ(className(topRecord(doc)), clazz.qualifiedName());
        // With no members in the record, the class name checked above is all that tells the four
        // apart.
        EXPECT_EQ(text(members(topRecord(doc))), "{}") << clazz.name();
        Value back = roundTrip(a);
        ASSERT_TRUE(back.isObject());
        // The addresses are compared, so the object read back must share the very ClassInfo of the
        // one written, not just a class of equal name.
        EXPECT_EQ(&back.object()->getClass(), &clazz);
        EXPECT_TRUE(back.as<TradeAttribute>()->equals(a)) << clazz.name();
    }
}
