// Stored form of the research track.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/HashMultiSet.h"
#include "orvik/object/JsonData.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "support/StreamTestSupport.h"

using tavimore::model::research::ResearchTrack;
using tavimore::model::research::technology::Technology;
using tavimore::model::research::technology::TechnologyFactory;
using orvik::collection::ArrayList;
using orvik::collection::HashMap;
using orvik::collection::HashMultiSet;
using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;
using runtime::Value;
using namespace stream_test_support;

namespace {

// A track in play over a standard deck: first copies of most rows, second
// copies of a few, and some taken off again.
std::shared_ptr<ResearchTrack> trackInPlay(const ArrayList& deck) {
    // Positions 0 to 4 of the deck are all neutron-bombs, so the finished track holds four of
    // them: 0 and 4 come from the stride of four, 1 and 2 from the second list.
    auto track = std::make_shared<ResearchTrack>();
    for (int32_t i = 0; i < deck.size(); i += 4) track->addTechnology(deck.getAs<Technology>(i));
    for (int32_t i : {1, 2, 6, 43, 70}) track->addTechnology(deck.getAs<Technology>(i));
    // All four positions are multiples of four, so the stride has laid each of them and each call
    // really lowers a count. Where an equal copy is left the technology stays: starbase arrives
    // through 8 and then 6, and drops from two copies to one.
    for (int32_t i : {8, 12, 44, 92}) track->removeTechnology(deck.getAs<Technology>(i));
    return track;
}

// Names are compared instead of objects because a track read back walks over its own technologies,
// not those of the track that was written.
std::vector<std::string> walk(const ResearchTrack& track) {
    std::vector<std::string> names;
    for (const Value& v : *track.technologies()) names.push_back(v.cast<Technology>()->name());
    return names;
}

}  // namespace

TEST(ResearchTrackStream, KeysInOrder) {
    auto deck = quandrel::core::Node::create<TechnologyFactory>()->createStandardTechnologies();
    auto doc = written(Value(trackInPlay(*deck)));
    const auto& track = topRecord(doc);
    // The stored class name does not follow the C++ namespace, so moving the class in C++ must not
    // change the name in the record.
    EXPECT_EQ(className(track), "com.veltrane.model.research::ResearchTrack");
    EXPECT_EQ(memberKeys(track), (std::vector<std::string>{"technologies", "nameToTechnology"}));
    EXPECT_EQ(className(record(doc, member(track, "technologies"))), "orvik.collection::HashMultiSet");
    EXPECT_EQ(className(record(doc, member(track, "nameToTechnology"))), "orvik.collection::HashMap");
}

TEST(ResearchTrackStream, RoundTripKeepsCountsOrderAndSharing) {
    auto deck = quandrel::core::Node::create<TechnologyFactory>()->createStandardTechnologies();
    auto track = trackInPlay(*deck);
    ObjectOutputStream output;
    // Deck and track go into one stream so that a technology used by both is stored as one shared
    // object. With a stream for each, the track would come back with technologies of its own and
    // the identity checks further down could not hold.
    output.writeObject(Value(deck), "deck");
    output.writeObject(Value(track), "track");
    auto input = std::make_unique<ObjectInputStream>(output.takeJsonData());
    auto readDeck = input->readObjectAs<ArrayList>("deck");
    auto read = input->readObjectAs<ResearchTrack>("track");
    ASSERT_NE(read, nullptr);
    EXPECT_NE(read, track);
    // Equality is asked in both directions, so a comparison that only looks at what one side
    // contains would show up.
    EXPECT_TRUE(read->equals(Value(track)));
    EXPECT_TRUE(track->equals(Value(read)));
    EXPECT_EQ(walk(*read), walk(*track));
    // The size counts distinct technologies, not copies: neutron-bombs adds one to it although
    // four copies lie on the track.
    EXPECT_EQ(read->technologies()->size(), 19);
    EXPECT_EQ(read->technologyCount(deck->getAs<Technology>(0)), 4);   // neutron-bombs
    EXPECT_EQ(read->technologyCount(deck->getAs<Technology>(42)), 1);  // fusion-source
    EXPECT_EQ(read->technologyCount(deck->getAs<Technology>(10)), 0);  // plasma-cannon
    EXPECT_EQ(read->technologyWithName("plasma-cannon"), nullptr);

    // The multiset's keys, the name map's values and the deck's entries are
    // one object per technology.
    for (const Value& v : *read->technologies()) {
        auto tile = v.cast<Technology>();
        EXPECT_EQ(read->technologyWithName(tile->name()), tile) << tile->name();
        int32_t at = readDeck->indexOf(v);
        // A failed search must end the test here, because its negative result would otherwise be
        // used as an index.
        ASSERT_GE(at, 0) << tile->name();
        // Raw pointers are compared to prove identity; an equal technology created separately by
        // the reader would not do.
        EXPECT_EQ(readDeck->get(at).get(), tile.get()) << tile->name();
    }
    // The read track goes on like the one written.
    read->removeTechnology(readDeck->getAs<Technology>(0));
    // Both tracks take the same two steps: neutron-bombs goes from four copies to three, and
    // plasma-cannon goes from none to a first copy, which must also enter the name map that was
    // read.
    track->removeTechnology(deck->getAs<Technology>(0));
    read->addTechnology(readDeck->getAs<Technology>(10));
    track->addTechnology(deck->getAs<Technology>(10));
    EXPECT_EQ(walk(*read), walk(*track));
    EXPECT_EQ(read->technologyWithName("plasma-cannon"), readDeck->getAs<Technology>(10));
    EXPECT_EQ(read->technologyCount(readDeck->getAs<Technology>(0)), 3);
}

TEST(ResearchTrackStream, EmptyTrackRoundTrips) {
    ObjectOutputStream output;
    output.writeObject(Value(std::make_shared<ResearchTrack>()), "track");
    auto read = ObjectInputStream(output.takeJsonData()).readObjectAs<ResearchTrack>("track");
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->equals(Value(std::make_shared<ResearchTrack>())));
    EXPECT_EQ(read->technologies()->size(), 0);
}

TEST(ResearchTrackStream, ContainersOfAnotherKindAreRefused) {
    auto o = std::make_shared<Technology>("orbital",
                                          tavimore::model::research::technology::TechnologyCategory::Nano(), 8, 5);
    auto track = std::make_shared<ResearchTrack>();
    track->addTechnology(o);
    // The clone has containers of its own, so it keeps the state from before the failed reads.
    auto before = std::static_pointer_cast<ResearchTrack>(track->clone());

    // Read at the top level, the track's keys are the document's global keys.
    ObjectOutputStream wrongMap;
    // The first key holds a valid, empty multiset and only the second has the wrong kind. If the
    // multiset were taken over before the map is checked, the track would lose its orbital.
    wrongMap.writeObject(Value(HashMultiSet::create()), "technologies");
    wrongMap.writeObject(Value(HashMultiSet::create()), "nameToTechnology");
    ObjectInputStream input1(wrongMap.takeJsonData());
    EXPECT_ERROR(track->readObject(input1), runtime::error::TypeError,
                 "value for key 'nameToTechnology' is not a HashMap");

    ObjectOutputStream wrongSet;
    // A null value is refused with the same error as a container of another kind.
    wrongSet.writeObject(Value(nullptr), "technologies");
    wrongSet.writeObject(Value(HashMap::create()), "nameToTechnology");
    ObjectInputStream input2(wrongSet.takeJsonData());
    EXPECT_ERROR(track->readObject(input2), runtime::error::TypeError,
                 "value for key 'technologies' is not a HashMultiSet");

    EXPECT_TRUE(track->equals(Value(before)));
    // Equality would accept another orbital with the same values, so this also checks that the
    // very object is still registered.
    EXPECT_EQ(track->technologyWithName("orbital"), o);
}
