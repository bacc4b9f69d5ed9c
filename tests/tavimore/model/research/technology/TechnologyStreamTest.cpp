// Stored form of technologies.
#include <gtest/gtest.h>

#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "support/StreamTestSupport.h"

using namespace stream_test_support;
using tavimore::model::research::technology::Technology;
using tavimore::model::research::technology::TechnologyCategory;
using tavimore::model::research::technology::TechnologyFactory;
using orvik::collection::ArrayList;
using quandrel::core::Node;
using runtime::Value;

// The order of the keys is part of the stored form, so the vector comparison fails on a reordering
// as well as on a missing or extra key.
TEST(TechnologyStream, KeysInOrder) {
    auto t = std::make_shared<Technology>("plasma-cannon", TechnologyCategory::Military(), 6, 4);
    auto doc = written(Value(t));
    const Json& rec = topRecord(doc);
    EXPECT_EQ(className(rec), "com.veltrane.model.research.technology::Technology");
    EXPECT_EQ(memberKeys(rec), (std::vector<std::string>{"name", "category", "cost", "minimalCost"}));
    // The expected text includes the JSON quotes, while the two costs are stored as bare numbers.
    EXPECT_EQ(text(member(rec, "name")), R"("plasma-cannon")");
    EXPECT_EQ(text(member(rec, "category")),
              enumMarker("Military", "com.veltrane.model.research.technology::TechnologyCategory"));
    EXPECT_EQ(text(member(rec, "cost")), "6");
    EXPECT_EQ(text(member(rec, "minimalCost")), "4");
}

TEST(TechnologyStream, ReadsBackEqualWithItsHash) {
    auto t = std::make_shared<Technology>("wormhole-generator", TechnologyCategory::Nano(), 16, 8);
    auto back = roundTripAs<Technology>(Value(t));
    ASSERT_TRUE(back);
    // Reading makes a new technology, yet its category is the very constant in use, as the pointer
    // comparison below shows. The hash has no key of its own in the record, so it has to be right
    // again after the name is read.
    EXPECT_NE(back, t);
    EXPECT_TRUE(back->equals(Value(t)));
    EXPECT_EQ(back->category(), TechnologyCategory::Nano());
    EXPECT_EQ(back->hashCode(), t->hashCode());
}

TEST(TechnologyStream, DeckKeepsItsSharedCopies) {
    auto deck = Node::create<TechnologyFactory>()->createStandardTechnologies();
    auto doc = written(Value(deck));
    // The list, its array and one record per distinct technology.
    EXPECT_EQ(at(doc.document(), "serializedObjects").Size(), 2u + 24u);
    auto back = roundTripAs<ArrayList>(Value(deck));
    ASSERT_EQ(back->size(), 96);
    EXPECT_TRUE(back->equals(Value(deck)));
    // Positions 0 to 4 are the five neutron-bombs copies and 5 is the first starbase. Sharing must
    // survive the round trip, or the list would come back with 96 separate objects.
    EXPECT_EQ(back->get(0).get(), back->get(4).get());
    EXPECT_NE(back->get(4).get(), back->get(5).get());
}
