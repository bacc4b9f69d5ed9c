// Stored form of technology tracks.
#include <gtest/gtest.h>

#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackField.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackPattern.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackPatternFactory.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "support/StreamTestSupport.h"

using namespace stream_test_support;
using namespace tavimore::model::research::technologytrack;
using tavimore::model::research::technology::Technology;
using tavimore::model::research::technology::TechnologyCategory;
using runtime::Value;

// A field is stored as its two numbers, in this order, and comes back equal by value.
TEST(TechnologyTrackStream, FieldKeys) {
    auto field = std::make_shared<TechnologyTrackField>(6, 2);
    auto doc = written(Value(field));
    const Json& rec = topRecord(doc);
    EXPECT_EQ(className(rec), "com.veltrane.model.research.technologytrack::TechnologyTrackField");
    EXPECT_EQ(memberKeys(rec), (std::vector<std::string>{"discount", "victoryPoints"}));
    EXPECT_EQ(text(member(rec, "discount")), "6");
    EXPECT_EQ(text(member(rec, "victoryPoints")), "2");
    EXPECT_TRUE(roundTripAs<TechnologyTrackField>(Value(field))->equals(Value(field)));
}

// The three lists of a standard pattern are separate objects that hold the same eight fields. Both
// halves must survive storage: lists merged into one, or fields split into 24 objects, would fail
// here although the pattern might still compare equal.
TEST(TechnologyTrackStream, StandardPatternKeepsItsSharedFields) {
    auto pattern = TechnologyTrackPatternFactory().standardTechnologyTrackPattern();
    auto doc = written(Value(pattern));
    EXPECT_EQ(memberKeys(topRecord(doc)), (std::vector<std::string>{"militaryPattern", "gridPattern", "nanoPattern"}));
    auto back = roundTripAs<TechnologyTrackPattern>(Value(pattern));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->equals(Value(pattern)));
    EXPECT_NE(back->militaryPattern(), back->gridPattern());
    EXPECT_NE(back->gridPattern(), back->nanoPattern());
    for (int32_t i = 0; i < 8; ++i) {
        // Comparing military and grid with nano is enough to prove that all three lists share the
        // field.
        EXPECT_EQ(back->militaryPattern()->at(i).get(), back->nanoPattern()->at(i).get());
        EXPECT_EQ(back->gridPattern()->at(i).get(), back->nanoPattern()->at(i).get());
    }
}

// A track stores its pattern and three rows. The row indexes have no key, so after reading they
// have to follow from the rows.
TEST(TechnologyTrackStream, TrackKeysAndRoundTrip) {
    auto pattern = TechnologyTrackPatternFactory().standardTechnologyTrackPattern();
    auto track = std::make_shared<TechnologyTrack>(pattern);
    track->addTechnology(std::make_shared<Technology>("starbase", TechnologyCategory::Military(), 4, 3));
    track->addTechnology(std::make_shared<Technology>("orbital", TechnologyCategory::Nano(), 8, 5));
    auto doc = written(Value(track));
    const Json& rec = topRecord(doc);
    EXPECT_EQ(className(rec), "com.veltrane.model.research.technologytrack::TechnologyTrack");
    EXPECT_EQ(memberKeys(rec),
              (std::vector<std::string>{"technologyTrackPattern", "militaryTrack", "gridTrack", "nanoTrack"}));
    auto back = roundTripAs<TechnologyTrack>(Value(track));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->equals(Value(track)));
    // One military technology was added, so the index is 1.
    EXPECT_EQ(back->militaryIndex(), 1);
    // The nano row also holds one technology, so its index is 1 as well, and field 1 of the
    // standard pattern has discount 1.
    EXPECT_EQ(back->nanoFieldForIndex(back->nanoIndex())->discount(), 1);
}

// Both tracks are written in one list, hence in one document, and that is what lets the reader
// give them the same pattern object.
TEST(TechnologyTrackStream, TracksOfOneProfileShareThePatternAfterReading) {
    auto pattern = TechnologyTrackPatternFactory().standardTechnologyTrackPattern();
    auto both = orvik::collection::ArrayList::create();
    both->add(Value(std::make_shared<TechnologyTrack>(pattern)));
    both->add(Value(std::make_shared<TechnologyTrack>(pattern)));
    auto back = roundTripAs<orvik::collection::ArrayList>(Value(both));
    // Pointer comparison: two equal patterns would not be enough.
    EXPECT_EQ(back->getAs<TechnologyTrack>(0)->technologyTrackPattern(),
              back->getAs<TechnologyTrack>(1)->technologyTrackPattern());
}

// Null is given for the pattern and for all three rows. The error names militaryTrack and not the
// pattern, so it is the null row that stops the reading. The line breaks inside the raw string
// fall between JSON tokens, where white space has no meaning.
TEST(TechnologyTrackStream, MissingRowIsRefused) {
    EXPECT_ERROR(readDocument(R"({"serializedObjects": [{"className":
        "com.veltrane.model.research.technologytrack::TechnologyTrack", "members": {"technologyTrackPattern":
        {"thisIsANullObject": true}, "militaryTrack": {"thisIsANullObject": true}, "gridTrack":
        {"thisIsANullObject": true}, "nanoTrack": {"thisIsANullObject": true}}}],
        "globalKeys": {"value": {"objectIndex": 0}}})"),
                 runtime::error::TypeError, "value for key 'militaryTrack' is not a list");
}
