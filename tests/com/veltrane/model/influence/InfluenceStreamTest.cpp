// Stored form of influence patterns and tracks. Disabled until the object
// streams are built; enable them together with the streams.
#include <gtest/gtest.h>

#include "com/veltrane/model/ModelStreamSupport.h"
#include "com/veltrane/model/influence/InfluencePattern.h"
#include "com/veltrane/model/influence/InfluencePatternFactory.h"
#include "com/veltrane/model/influence/InfluenceTrack.h"
#include "com/veltrane/model/population/PopulationPatternFactory.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using namespace model_stream_test;
using namespace com::veltrane::model::influence;
using runtime::Value;

// The pattern record holds one key, and the value read back must equal the one written.
TEST(InfluenceStream, PatternKey) {
    auto pattern = InfluencePatternFactory().standardInfluencePattern();
    Json doc = written(Value(pattern));
    const Json& rec = topRecord(doc);
    EXPECT_EQ(rec.at("className"), "com.veltrane.model.influence::InfluencePattern");
    EXPECT_EQ(memberKeys(rec), (std::vector<std::string>{"pattern"}));
    EXPECT_TRUE(roundTripAs<InfluencePattern>(Value(pattern))->equals(Value(pattern)));
}

// The key populationPattern holds an influence pattern here. The name is part of the stored form,
// so renaming it would make stored tracks unreadable.
TEST(InfluenceStream, TrackKeepsItsTableUnderPopulationPattern) {
    auto track = std::make_shared<InfluenceTrack>(InfluencePatternFactory().standardInfluencePattern());
    track->setInfluenceIndex(5);
    // A negative start index is a legal value and must keep its sign in the document.
    track->setInfluenceStartIndex(-2);
    Json doc = written(Value(track));
    const Json& rec = topRecord(doc);
    EXPECT_EQ(rec.at("className"), "com.veltrane.model.influence::InfluenceTrack");
    EXPECT_EQ(memberKeys(rec),
              (std::vector<std::string>{"populationPattern", "influenceIndex", "influenceStartIndex"}));
    // The table is stored as a reference to a record of its own, which has to be followed to see
    // its class.
    EXPECT_EQ(record(doc, rec.at("members").at("populationPattern")).at("className"),
              "com.veltrane.model.influence::InfluencePattern");
    EXPECT_EQ(rec.at("members").at("influenceIndex"), 5);
    EXPECT_EQ(rec.at("members").at("influenceStartIndex"), -2);
    auto back = roundTripAs<InfluenceTrack>(Value(track));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->equals(Value(track)));
    // Asks the reread track for its figures as well, so the test does not rest on equals alone:
    // the restored table must still answer at index 5.
    EXPECT_EQ(back->influenceCost(), -5);
    EXPECT_EQ(back->influenceSize(), 15);
}

// A population pattern in the place of the influence table must be refused. The writer is not used
// for the faulty track; its record is put together by hand around a real population pattern.
TEST(InfluenceStream, PopulationTablesAreNoCostTable) {
    auto population = com::veltrane::model::population::PopulationPatternFactory().standardPopulationPattern();
    auto track = std::make_shared<InfluenceTrack>();
    orvik::object::ObjectOutputStream output;
    output.writeObject(Value(population), "pattern");
    Json doc = Json::parse(output.saveToJSONString());
    // Object index 0 is the population pattern, the first object written above.
    Json trackRecord = {
        {"className", "com.veltrane.model.influence::InfluenceTrack"},
        {"members", {{"populationPattern", {{"objectIndex", 0}}}, {"influenceIndex", 0}, {"influenceStartIndex", 0}}}};
    doc["serializedObjects"].push_back(trackRecord);
    // Runs after the push, so size minus one is the index of the track record just added.
    doc["globalKeys"]["value"] = {{"objectIndex", doc["serializedObjects"].size() - 1}};
    // The document itself is well formed; it is the conversion to the influence pattern class that
    // fails.
    EXPECT_ERROR(readDocument(doc.dump()), runtime::error::TypeError,
                 "Type Coercion failed: cannot convert [object PopulationPattern] (PopulationPattern) to the "
                 "requested class");
}

// A null table gives the error of a value that is not a list, so a pattern without a table can
// never come out of the reader.
TEST(InfluenceStream, MissingTableIsRefused) {
    EXPECT_ERROR(readDocument(R"({"serializedObjects": [{"className": "com.veltrane.model.influence::InfluencePattern",
        "members": {"pattern": {"thisIsANullObject": true}}}], "globalKeys": {"value": {"objectIndex": 0}}})"),
                 runtime::error::TypeError, "value for key 'pattern' is not a list");
}
