// Stream forms of the trade attributes. Disabled until the object streams
// are built; enable them together with the streams.
#include <gtest/gtest.h>

#include "../ShipStreamTestSupport.h"
#include "com/veltrane/model/trade/CommonTradeAttribute.h"
#include "com/veltrane/model/trade/TerranTradeAttribute.h"
#include "com/veltrane/model/trade/TradeAttribute.h"
#include "com/veltrane/model/trade/ZadurTradeAttribute.h"
#include "runtime/ClassInfo.h"

using namespace com::veltrane::model::trade;
using namespace ship_stream_test;
using nlohmann::json;
using runtime::Value;

// Trade attributes have no members to store, so the class name in the record is all that tells
// them apart. A wrong name would bring back another kind of attribute with nothing else to reveal
// it.
TEST(TradeStream, TheClassIsTheWholeContent) {
    const Value attributes[] = {
        std::make_shared<TradeAttribute>(),
        std::make_shared<CommonTradeAttribute>(),
        std::make_shared<ZadurTradeAttribute>(),
        std::make_shared<TerranTradeAttribute>(),
    };
    for (const Value& a : attributes) {
        const auto& clazz = a.object()->getClass();
        json doc = written(a);
        EXPECT_EQ(record(doc, doc.at("globalKeys").at("value")).at("className"), clazz.qualifiedName());
        EXPECT_TRUE(members(doc).empty()) << clazz.name();
        Value back = roundTrip(a);
        ASSERT_TRUE(back.isObject());
        // This check carries the test: with empty members, comparing content alone might not
        // separate the base class from the classes derived from it.
        EXPECT_EQ(&back.object()->getClass(), &clazz);
        EXPECT_TRUE(back.as<TradeAttribute>()->equals(a)) << clazz.name();
    }
}
