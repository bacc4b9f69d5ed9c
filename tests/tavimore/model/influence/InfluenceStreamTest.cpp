// Stored form of influence patterns and tracks.
#include <gtest/gtest.h>

#include "tavimore/model/influence/InfluencePattern.h"
#include "tavimore/model/influence/InfluencePatternFactory.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/population/PopulationPatternFactory.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "support/StreamTestSupport.h"

using namespace stream_test_support;
using namespace tavimore::model::influence;
using runtime::Value;

// Fixes the stored class name and member key. Saved data is found by these strings, so renaming
// either would break reading what was written before.
TEST(InfluenceStream, PatternKey) {
    auto pattern = InfluencePatternFactory().standardInfluencePattern();
    auto doc = written(Value(pattern));
    const Json& rec = topRecord(doc);
    EXPECT_EQ(className(rec), "com.veltrane.model.influence::InfluencePattern");
    EXPECT_EQ(memberKeys(rec), (std::vector<std::string>{"pattern"}));
    EXPECT_TRUE(roundTripAs<InfluencePattern>(Value(pattern))->equals(Value(pattern)));
}

// The track stores its influence table under the key populationPattern, although the record it
// points to is an InfluencePattern. The key has to stay as it is for stored tracks to be readable.
TEST(InfluenceStream, TrackKeepsItsTableUnderPopulationPattern) {
    auto track = std::make_shared<InfluenceTrack>(InfluencePatternFactory().standardInfluencePattern());
    track->setInfluenceIndex(5);
    // A negative start index is a valid state and must come back with its sign.
    track->setInfluenceStartIndex(-2);
    auto doc = written(Value(track));
    const Json& rec = topRecord(doc);
    EXPECT_EQ(className(rec), "com.veltrane.model.influence::InfluenceTrack");
    EXPECT_EQ(memberKeys(rec),
              (std::vector<std::string>{"populationPattern", "influenceIndex", "influenceStartIndex"}));
    EXPECT_EQ(className(record(doc, member(rec, "populationPattern"))),
              "com.veltrane.model.influence::InfluencePattern");
    EXPECT_EQ(text(member(rec, "influenceIndex")), "5");
    EXPECT_EQ(text(member(rec, "influenceStartIndex")), "-2");
    auto back = roundTripAs<InfluenceTrack>(Value(track));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->equals(Value(track)));
    // Index 5 of the standard table costs -5. The size counts from the start index to the end of
    // the 13 entries, so 13 - (-2) gives 15.
    EXPECT_EQ(back->influenceCost(), -5);
    EXPECT_EQ(back->influenceSize(), 15);
}

TEST(InfluenceStream, PopulationTablesAreNoCostTable) {
    auto population = tavimore::model::population::PopulationPatternFactory().standardPopulationPattern();
    auto track = std::make_shared<InfluenceTrack>();
    auto doc = written(Value(population));
    // The written records, then a track whose pattern is the population pattern (record 0).
    const Json& records = at(doc.document(), "serializedObjects");
    // The track record is built as text, because the test needs a reference that points to a
    // pattern of the wrong class.
    std::string recordsText = text(records);
    recordsText.pop_back();  // the closing bracket
    // The leading comma continues the array that was just opened up, and the last bracket in this
    // text closes it again.
    recordsText += R"(,{"className":"com.veltrane.model.influence::InfluenceTrack","members":)"
                   R"({"populationPattern":{"objectIndex":0},"influenceIndex":0,"influenceStartIndex":0}}])";
    // The new record goes after the existing ones, so its index equals their old number: with one
    // record written before, the track would be record 1.
    std::string document = R"({"serializedObjects":)" + recordsText + R"(,"globalKeys":{"value":{"objectIndex":)" +
                           std::to_string(records.Size()) + "}}}";
    // The reader checks the class of the referenced object and names the key that failed, so a
    // population table cannot slip in as a cost table.
    EXPECT_ERROR(readDocument(document), runtime::error::TypeError,
                 "value for key 'populationPattern' is not an InfluencePattern");
}

TEST(InfluenceStream, MissingTableIsRefused) {
    // The key is present, but its value is a null marker. Reading fails at once, so no pattern
    // without a table is ever handed out.
    EXPECT_ERROR(readDocument(R"({"serializedObjects": [{"className": "com.veltrane.model.influence::InfluencePattern",
        "members": {"pattern": {"thisIsANullObject": true}}}], "globalKeys": {"value": {"objectIndex": 0}}})"),
                 runtime::error::TypeError, "value for key 'pattern' is not a list");
}
