/*
 * Checks a research track as a counted collection of technologies: copies are counted by equality,
 * while a lookup by name answers one particular object. Tiles are built afresh by two helpers, so
 * equal but distinct objects show which of the two rules is at work. Whole tracks are then
 * compared and cloned, and the errors for a disposed track and for null come last.
 */
#include <gtest/gtest.h>

#include "com/veltrane/model/research/ResearchTrack.h"
#include "com/veltrane/model/research/technology/Technology.h"
#include "com/veltrane/model/research/technology/TechnologyFactory.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using com::veltrane::model::research::ResearchTrack;
using com::veltrane::model::research::technology::Technology;
using com::veltrane::model::research::technology::TechnologyCategory;
using com::veltrane::model::research::technology::TechnologyFactory;
using quandrel::core::Node;
using runtime::Value;

namespace {

// Each call builds a new object, equal to the earlier ones but at another address. Returning a
// shared instance would make the identity checks below pass without proving anything.
std::shared_ptr<Technology> orbital() {
    return std::make_shared<Technology>("orbital", TechnologyCategory::Nano(), 8, 5);
}
std::shared_ptr<Technology> monolith() {
    return std::make_shared<Technology>("monolith", TechnologyCategory::Nano(), 12, 6);
}

}  // namespace

TEST(ResearchTrack, StartsEmpty) {
    ResearchTrack track;
    // The other tests add tiles without this call, so a track has to be usable straight after
    // construction.
    track.initialize();
    EXPECT_EQ(track.technologyCount(orbital()), 0);
    EXPECT_EQ(track.technologyWithName("orbital"), nullptr);
    EXPECT_EQ(track.technologyCount(nullptr), 0);
}

TEST(ResearchTrack, SecondCopyKeepsTheFirstObjectUnderItsName) {
    ResearchTrack track;
    auto first = orbital();
    auto equal = orbital();
    track.addTechnology(first);
    track.addTechnology(equal);
    EXPECT_EQ(track.technologyCount(first), 2);
    EXPECT_EQ(track.technologyCount(orbital()), 2);
    // Comparing shared pointers compares addresses: the answer must be the object added first, and
    // the equal second one must not replace it.
    EXPECT_EQ(track.technologyWithName("orbital"), first);
}

TEST(ResearchTrack, LastCopyTakesTheNameAlong) {
    ResearchTrack track;
    auto t = orbital();
    track.addTechnology(t);
    track.addTechnology(t);
    track.addTechnology(monolith());
    // Removal goes by equality, so a fresh object takes one of the two copies away. The name must
    // stay registered while a copy is left: 2 - 1 = 1 still answers t.
    track.removeTechnology(orbital());
    EXPECT_EQ(track.technologyCount(t), 1);
    EXPECT_EQ(track.technologyWithName("orbital"), t);
    track.removeTechnology(t);
    EXPECT_EQ(track.technologyCount(t), 0);
    EXPECT_EQ(track.technologyWithName("orbital"), nullptr);
    EXPECT_EQ(track.technologyCount(monolith()), 1);
    // A new first copy registers the object it arrives with.
    auto again = orbital();
    track.addTechnology(again);
    EXPECT_EQ(track.technologyWithName("orbital"), again);
}

TEST(ResearchTrack, RemovingWhatIsNotOnOfferChangesNothing) {
    ResearchTrack track;
    track.addTechnology(monolith());
    auto before = std::make_shared<ResearchTrack>();
    before->addTechnology(monolith());
    track.removeTechnology(orbital());
    EXPECT_TRUE(track.equals(Value(before)));
    EXPECT_EQ(track.technologyCount(monolith()), 1);
}

TEST(ResearchTrack, EqualityIgnoresOrderButNotCounts) {
    auto a = std::make_shared<ResearchTrack>();
    auto b = std::make_shared<ResearchTrack>();
    a->addTechnology(orbital());
    a->addTechnology(monolith());
    b->addTechnology(monolith());
    b->addTechnology(orbital());
    EXPECT_TRUE(a->equals(Value(b)));
    b->addTechnology(orbital());
    EXPECT_FALSE(a->equals(Value(b)));
    EXPECT_FALSE(a->equals(Value(orbital())));
}

TEST(ResearchTrack, CloneHasItsOwnContainersAndSharesTheTiles) {
    auto factory = Node::create<TechnologyFactory>();
    auto deck = factory->createStandardTechnologies();
    auto track = std::make_shared<ResearchTrack>();
    // These twelve tiles hold five copies equal to tile 0, and tiles 10 and 11 are the two plasma
    // cannons. The checks below depend on this order of the standard deck.
    for (int32_t i = 0; i < 12; ++i) track->addTechnology(deck->getAs<Technology>(i));
    auto copy = std::static_pointer_cast<ResearchTrack>(track->clone(nullptr));
    EXPECT_TRUE(copy->equals(Value(track)));
    EXPECT_EQ(copy->technologyWithName("starbase"), deck->getAs<Technology>(5));
    EXPECT_EQ(copy->technologyCount(deck->getAs<Technology>(0)), 5);
    // Taking both plasma cannons from the copy must leave the count of 2 in the source; shared
    // containers would bring it to 0.
    copy->removeTechnology(deck->getAs<Technology>(10));
    copy->removeTechnology(deck->getAs<Technology>(11));
    EXPECT_EQ(copy->technologyWithName("plasma-cannon"), nullptr);
    EXPECT_EQ(track->technologyCount(deck->getAs<Technology>(10)), 2);
    EXPECT_FALSE(copy->equals(Value(track)));
}

TEST(ResearchTrack, DisposedTrackIsNotUsedAgain) {
    ResearchTrack track;
    track.addTechnology(orbital());
    track.dispose();
    EXPECT_ERROR(track.addTechnology(orbital()), runtime::error::TypeError, "the research track was disposed");
    EXPECT_ERROR(track.technologyWithName("orbital"), runtime::error::TypeError, "the research track was disposed");
}

TEST(ResearchTrack, HoldsTechnologiesOnly) {
    ResearchTrack track;
    EXPECT_ERROR(track.addTechnology(nullptr), runtime::error::TypeError,
                 "a research track holds technologies, not null");
}
