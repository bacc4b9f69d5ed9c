// The typed map: a HashMap to the streams and to untyped code, typed to its users.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CollectionTestSupport.h"
#include "orvik/collection/MapEntry.h"
#include "orvik/collection/TypedMap.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "support/StreamTestSupport.h"

using namespace collection_test;
using namespace stream_test_support;
using orvik::collection::HashMap;
using orvik::collection::TypedMap;

namespace {

using Counts = TypedMap<std::string, int32_t>;

std::string documentText(const std::shared_ptr<HashMap>& map) { return written(Value(map)).toJSONString(); }

}  // namespace

TEST(TypedMap, KeepsTheHashMapsOrderAndStoredForm) {
    auto plain = HashMap::create(2);
    auto typed = Counts::create(2);
    std::vector<std::string> keys{"alpha", "beta", "gamma", "delta", "epsilon", "zeta"};
    for (size_t i = 0; i < keys.size(); ++i) {
        plain->put(Value(keys[i]), Value(static_cast<int32_t>(i)));
        typed->set(keys[i], static_cast<int32_t>(i));
        EXPECT_EQ(documentText(typed), documentText(plain));
        EXPECT_EQ(typed->modificationCount(), plain->modificationCount());
    }
    plain->removeKey(Value("beta"));
    typed->removeKey(Value("beta"));
    EXPECT_EQ(documentText(typed), documentText(plain));
    EXPECT_EQ(&orvik::object::ObjectUtil::getClass(Value(typed)), &HashMap::staticClass());
    EXPECT_TRUE(typed->equals(Value(plain)));

    std::vector<std::string> walked;
    typed->forEach([&](const std::string& key, int32_t) { walked.push_back(key); });
    std::vector<std::string> plainOrder;
    for (const Value& key : *plain->keySet()) plainOrder.push_back(key.string());
    EXPECT_EQ(walked, plainOrder);
    EXPECT_EQ(typed->valueFor("gamma"), 2);
    EXPECT_EQ(typed->valueFor("beta", -1), -1);
    EXPECT_TRUE(typed->has("zeta"));
}

// A change made while walking fails where the map's own iterator fails:
// before the next entry, never after the last one.
TEST(TypedMap, ChangesWhileWalkingFailAsTheIteratorDoes) {
    for (int32_t at = 0; at < 3; ++at) {
        auto typed = Counts::create();
        auto plain = HashMap::create();
        for (const char* key : {"a", "b", "c"}) {
            typed->set(key, 1);
            plain->put(Value(key), Value(1));
        }
        int32_t seen = 0;
        bool typedFailed = false;
        try {
            typed->forEach([&](const std::string& key, int32_t) {
                if (seen++ == at) typed->set(key + "+", 2);
            });
        } catch (const orvik::collection::error::ConcurrentModificationError&) {
            typedFailed = true;
        }
        int32_t plainSeen = 0;
        bool plainFailed = false;
        try {
            for (const Value& e : *plain->entrySet()) {
                auto entry = e.as<orvik::collection::MapEntry>();
                if (plainSeen++ == at) plain->put(Value(entry->getKey().string() + "+"), Value(2));
            }
        } catch (const orvik::collection::error::ConcurrentModificationError&) {
            plainFailed = true;
        }
        EXPECT_EQ(typedFailed, plainFailed) << at;
        EXPECT_EQ(typedFailed, at < 2) << at;
        EXPECT_EQ(seen, plainSeen) << at;
    }
}

TEST(TypedMap, RefusesAnotherKindAndChangesNothing) {
    auto typed = Counts::create();
    typed->set("a", 1);
    EXPECT_ERROR(typed->put(Value(1), Value(1)), runtime::error::TypeError,
                 "Type Coercion failed: cannot convert 1 (Number) to the requested class");
    EXPECT_ERROR(typed->put(Value("b"), Value(1.5)), runtime::error::TypeError,
                 "Type Coercion failed: cannot convert 1.5 (Number) to the requested class");
    auto mixed = HashMap::create();
    mixed->put(Value("c"), Value(3));
    mixed->put(Value("d"), Value("four"));
    EXPECT_ERROR(typed->putAll(*mixed), runtime::error::TypeError,
                 "Type Coercion failed: cannot convert four (String) to the requested class");
    EXPECT_EQ(typed->size(), 1);
    // A value changed behind the map's back is refused when it is read typed.
    for (const Value& e : *typed->entrySet()) e.as<orvik::collection::MapEntry>()->setValue(Value("x"));
    EXPECT_ERROR(typed->valueFor("a"), runtime::error::TypeError,
                 "Type Coercion failed: cannot convert x (String) to the requested class");
}

TEST(TypedMap, AdoptsAStoredMapAfterCheckingEveryEntry) {
    auto plain = HashMap::create();
    for (int32_t i = 0; i < 20; ++i) plain->put(Value("k" + std::to_string(i)), Value(i * 2));
    auto back = roundTripAs<HashMap>(Value(plain));
    auto typed = Counts::adopt(*back, "counts");
    EXPECT_EQ(documentText(typed), documentText(plain));
    EXPECT_EQ(typed->valueFor("k7"), 14);
    EXPECT_EQ(Counts::adopt(*typed, "counts"), typed);

    back->put(Value("odd"), Value(Base::staticClass()));
    EXPECT_ERROR(Counts::adopt(*back, "counts"), runtime::error::TypeError,
                 "value for key 'counts' is not a map of String to int (value for odd is a Class)");
    auto badKey = HashMap::create();
    badKey->put(Value(3), Value(3));
    EXPECT_ERROR(Counts::adopt(*badKey, "counts"), runtime::error::TypeError,
                 "value for key 'counts' is not a map of String to int (key 3 is a Number)");
}

TEST(TypedMap, ClonesAsATypedMap) {
    auto typed = Counts::create();
    typed->set("a", 1);
    auto copy = std::dynamic_pointer_cast<Counts>(typed->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->valueFor("a"), 1);
    orvik::object::CloningContext context;
    EXPECT_TRUE(std::dynamic_pointer_cast<Counts>(orvik::object::ObjectUtil::clone(Value(typed), &context).object()));
}
