/*
 * Exercises a research track in memory, where two containers have to stay in step: a multiset
 * counting the copies of each technology, and a map from a name to one technology object. Adding
 * and removing go by equality, so any equal technology reaches the same count, while a name lookup
 * returns the particular object that was registered. The tests follow that pair through adding,
 * removing, comparing, cloning and disposal. Disposal comes last in a track's life, since
 * changing, cloning or writing it afterwards is an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/HashMultiSet.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using tavimore::model::research::ResearchTrack;
using tavimore::model::research::technology::Technology;
using tavimore::model::research::technology::TechnologyCategory;
using tavimore::model::research::technology::TechnologyFactory;
using quandrel::core::Node;
using orvik::collection::HashMap;
using orvik::collection::HashMultiSet;
using runtime::Value;

namespace {

// Each call creates a new object that equals the earlier ones. The tests rely on this to tell
// equality, which decides counts, from identity, which shows whose object a name leads to.
std::shared_ptr<Technology> orbital() {
    return std::make_shared<Technology>("orbital", TechnologyCategory::Nano(), 8, 5);
}
std::shared_ptr<Technology> monolith() {
    return std::make_shared<Technology>("monolith", TechnologyCategory::Nano(), 12, 6);
}

// The identifiers in the order the track's multiset walks them.
std::vector<std::string> walk(const ResearchTrack& track) {
    std::vector<std::string> names;
    // The track must not be disposed, because technologies() is then null and is dereferenced
    // here.
    for (const Value& v : *track.technologies()) names.push_back(v.cast<Technology>()->name());
    return names;
}

// Lays copies of the deck's positions on the track, then takes some off
// again, as set-up, research and clean-up do.
void playOut(ResearchTrack& track, const orvik::collection::TypedList<Technology>& deck) {
    // Positions 0 and 1 are both neutron-bombs, so these 24 calls lay 23 different technologies.
    // No plasma-missile is among them.
    for (int32_t i : {0, 1, 5, 10, 15, 19, 23, 29, 32, 37, 42, 47, 51, 55, 58, 61, 64, 69, 74, 79, 83, 87, 90, 93}) {
        track.addTechnology(deck.at(i));
    }
    // Position 1 leaves one neutron-bombs behind, while 10, 61 and 90 take away the only copy of
    // their technology: 23 different ones become 20.
    for (int32_t i : {1, 10, 61, 90}) track.removeTechnology(deck.at(i));
    // Position 2 brings neutron-bombs back to two copies, 11 puts plasma-cannon on the track anew
    // and 20 adds no new technology, which makes 21.
    for (int32_t i : {2, 11, 20}) track.addTechnology(deck.at(i));
}

}  // namespace

TEST(ResearchTrack, StartsEmpty) {
    ResearchTrack track;
    track.initialize();
    EXPECT_EQ(track.technologyCount(orbital()), 0);
    EXPECT_EQ(track.technologyWithName("orbital"), nullptr);
    // Counting null gives zero, whereas adding or removing null is an error.
    EXPECT_EQ(track.technologyCount(nullptr), 0);
}

TEST(ResearchTrack, SecondCopyKeepsTheFirstObjectUnderItsName) {
    ResearchTrack track;
    auto first = orbital();
    auto equal = orbital();
    track.addTechnology(first);
    track.addTechnology(equal);
    // The two objects fall under one count because they are equal, yet the name keeps leading to
    // the first. The second copy must not replace it.
    EXPECT_EQ(track.technologyCount(first), 2);
    EXPECT_EQ(track.technologyCount(orbital()), 2);
    EXPECT_EQ(track.technologyWithName("orbital"), first);
}

TEST(ResearchTrack, LastCopyTakesTheNameAlong) {
    ResearchTrack track;
    auto t = orbital();
    track.addTechnology(t);
    track.addTechnology(t);
    track.addTechnology(monolith());
    // Removal by an equal object that was never added still lowers the count, from two to one. The
    // name stays registered until the count reaches zero.
    track.removeTechnology(orbital());
    EXPECT_EQ(track.technologyCount(t), 1);
    EXPECT_EQ(track.technologyWithName("orbital"), t);
    track.removeTechnology(t);
    EXPECT_EQ(track.technologyCount(t), 0);
    EXPECT_EQ(track.technologyWithName("orbital"), nullptr);
    EXPECT_EQ(track.technologyCount(monolith()), 1);
    // A new first copy registers the object it arrives with.
    auto again = orbital();
    // The earlier registration went away with the last copy, so this object is registered and not
    // the former one.
    track.addTechnology(again);
    EXPECT_EQ(track.technologyWithName("orbital"), again);
}

TEST(ResearchTrack, RemovingWhatIsNotOnOfferChangesNothing) {
    ResearchTrack track;
    track.addTechnology(monolith());
    auto before = std::make_shared<ResearchTrack>();
    before->addTechnology(monolith());
    // Had the removal been carried out regardless, the count could fall below zero or a name could
    // vanish. Comparing with a track built the same way covers the counts and the names together.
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
    // The second orbital leaves both tracks with the same set of technologies, so only the count
    // of two against one makes them differ.
    b->addTechnology(orbital());
    EXPECT_FALSE(a->equals(Value(b)));
    // An object of another class compares as unequal and raises no error.
    EXPECT_FALSE(a->equals(Value(orbital())));
}

TEST(ResearchTrack, CloneHasItsOwnContainersAndSharesTheTiles) {
    auto factory = Node::create<TechnologyFactory>();
    auto deck = factory->createStandardTechnologies();
    auto track = std::make_shared<ResearchTrack>();
    // The first twelve positions hold five neutron-bombs, five starbase and two plasma-cannon.
    for (int32_t i = 0; i < 12; ++i) track->addTechnology(deck->at(i));
    auto copy = std::static_pointer_cast<ResearchTrack>(track->clone(nullptr));
    EXPECT_TRUE(copy->equals(Value(track)));
    EXPECT_EQ(copy->technologyWithName("starbase"), deck->at(5));
    EXPECT_EQ(copy->technologyCount(deck->at(0)), 5);
    // Both plasma-cannon copies leave the clone, so its name entry goes too. The original still
    // counts two, which shows that the containers are separate.
    copy->removeTechnology(deck->at(10));
    copy->removeTechnology(deck->at(11));
    EXPECT_EQ(copy->technologyWithName("plasma-cannon"), nullptr);
    EXPECT_EQ(track->technologyCount(deck->at(10)), 2);
    EXPECT_FALSE(copy->equals(Value(track)));
}

TEST(ResearchTrack, TechnologiesIsTheLiveMultiset) {
    ResearchTrack track;
    // Fetched before anything is added, so the checks below see later changes through the multiset
    // itself and not through a snapshot.
    const auto& technologies = track.technologies();
    ASSERT_NE(technologies, nullptr);
    auto first = orbital();
    track.addTechnology(first);
    track.addTechnology(orbital());
    track.addTechnology(monolith());
    EXPECT_EQ(track.technologies(), technologies);
    // Three technologies were added, but the size counts distinct ones: two orbitals and one
    // monolith give two. The copies show up in elementCount.
    EXPECT_EQ(technologies->size(), 2);
    EXPECT_EQ(technologies->elementCount(Value(orbital())), 2);
    // The object that brought the first copy is the multiset's key.
    for (const Value& v : *technologies) {
        if (v.cast<Technology>()->name() == "orbital") {
            EXPECT_EQ(v.get(), first.get());
        }
    }
    track.removeTechnology(monolith());
    EXPECT_FALSE(technologies->contains(Value(monolith())));
}

TEST(ResearchTrack, TheSameStepsWalkAlike) {
    // Each track gets a deck from its own factory, so the order of the walk has to come from the
    // technologies and the steps taken, not from sharing one deck.
    auto deckA = Node::create<TechnologyFactory>()->createStandardTechnologies();
    auto deckB = Node::create<TechnologyFactory>()->createStandardTechnologies();
    ResearchTrack a;
    ResearchTrack b;
    playOut(a, *deckA);
    playOut(b, *deckB);
    auto order = walk(a);
    EXPECT_EQ(order.size(), 21u);
    EXPECT_EQ(walk(b), order);
    EXPECT_EQ(a.technologyCount(deckA->at(0)), 2);
    EXPECT_EQ(a.technologyWithName("plasma-missile"), nullptr);
    EXPECT_EQ(a.technologyWithName("advanced-mining"), deckA->at(19));
}

TEST(ResearchTrack, InitializeForCloneAddsCountsAndNames) {
    auto o = orbital();
    auto m = monolith();
    auto counts = HashMultiSet::create();
    counts->addCount(Value(o), 2);
    counts->add(Value(m));
    auto names = HashMap::create();
    names->put(Value("orbital"), Value(o));
    names->put(Value("monolith"), Value(m));

    ResearchTrack track;
    auto earlier = orbital();
    // The track already holds an orbital, which shows that the counts are added to what is there:
    // one plus two gives three.
    track.addTechnology(earlier);
    track.initializeForClone(*counts, *names);
    EXPECT_EQ(track.technologyCount(o), 3);
    EXPECT_EQ(track.technologyCount(m), 1);
    // The given map wins over the entry already present, unlike addTechnology, which keeps the
    // first object for a name.
    EXPECT_EQ(track.technologyWithName("orbital"), o);
    EXPECT_EQ(track.technologyWithName("monolith"), m);
    // The given containers are copied, not taken.
    EXPECT_NE(track.technologies(), counts);
    // Removing from the track must leave the caller's containers as they were, or a clone would
    // change its original.
    track.removeTechnology(m);
    EXPECT_EQ(counts->elementCount(Value(m)), 1);
    EXPECT_TRUE(names->containsKey(Value("monolith")));
}

TEST(ResearchTrack, CloneThroughACloningContext) {
    auto track = std::make_shared<ResearchTrack>();
    auto o = orbital();
    track->addTechnology(o);
    orvik::object::CloningContext context;
    auto copy = orvik::object::ObjectUtil::clone(Value(track), &context).cast<ResearchTrack>();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, track);
    EXPECT_TRUE(copy->equals(Value(track)));
    // The context has to know the clone under its original, so that further references to the
    // track within the same cloning lead to this one copy.
    EXPECT_EQ(context.fetchClone(Value(track)).get(), copy.get());
    // Technologies are shared, not copied through the context.
    EXPECT_EQ(copy->technologyWithName("orbital"), o);
    EXPECT_EQ(copy->technologies()->iterator()->next().get(), o.get());
}

TEST(ResearchTrack, DisposedTrackIsNotUsedAgain) {
    auto track = std::make_shared<ResearchTrack>();
    track->addTechnology(orbital());
    track->dispose();
    // Reading the multiset of a disposed track gives null and no error, so callers holding a track
    // that may be disposed have to check for it.
    EXPECT_EQ(track->technologies(), nullptr);
    EXPECT_ERROR(track->addTechnology(orbital()), runtime::error::TypeError, "the research track was disposed");
    EXPECT_ERROR(track->technologyWithName("orbital"), runtime::error::TypeError, "the research track was disposed");
    EXPECT_ERROR(track->clone(nullptr), runtime::error::TypeError, "the research track was disposed");
    orvik::object::ObjectOutputStream output;
    EXPECT_ERROR(output.writeObject(Value(track), "track"), runtime::error::TypeError,
                 "the research track was disposed");
    auto other = std::make_shared<ResearchTrack>();
    // Comparison still works after disposal: a disposed track differs from a live empty one and
    // equals another disposed one.
    EXPECT_FALSE(track->equals(Value(other)));
    other->dispose();
    EXPECT_TRUE(track->equals(Value(other)));
}

TEST(ResearchTrack, HoldsTechnologiesOnly) {
    ResearchTrack track;
    EXPECT_ERROR(track.addTechnology(nullptr), runtime::error::TypeError,
                 "a research track holds technologies, not null");
    EXPECT_ERROR(track.removeTechnology(nullptr), runtime::error::TypeError,
                 "a research track holds technologies, not null");
    // The refused calls must not leave a null entry behind.
    EXPECT_EQ(track.technologies()->size(), 0);
}
