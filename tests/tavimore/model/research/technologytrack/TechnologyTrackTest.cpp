/*
 * Tests the technology track together with the pattern of fields that gives it discounts and
 * victory points. A track keeps one row of technologies for each category; the length of a row is
 * its index, and that index picks the field from the category's pattern list. The helpers take
 * their technologies from a real deck and their pattern from the factory, so positions such as the
 * second grid technology refer to the standard deck's order. The later tests cover copying,
 * missing categories or patterns, and the hook through which each addition passes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackField.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackPattern.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackPatternFactory.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using namespace tavimore::model::research::technologytrack;
using tavimore::model::research::technology::Technology;
using tavimore::model::research::technology::TechnologyCategory;
using tavimore::model::research::technology::TechnologyFactory;
using tavimore::model::research::technology::TechnologyPtr;
using orvik::collection::ArrayList;
using quandrel::core::Node;
using runtime::Value;

namespace {

// Each call builds a new pattern with new fields, equal by value to the one before. Tests that
// need one shared pattern keep the result in a variable.
TechnologyTrackPatternPtr standard() {
    return TechnologyTrackPatternFactory().standardTechnologyTrackPattern();
}

// The deck's distinct technologies of one category, cheapest first.
std::vector<TechnologyPtr> distinctOf(const std::shared_ptr<TechnologyCategory>& category) {
    // Each call also builds a fresh deck, so technologies from two calls are equal but not the
    // same objects.
    auto deck = Node::create<TechnologyFactory>()->createStandardTechnologies();
    std::vector<TechnologyPtr> out;
    for (int32_t i = 0; i < deck->size(); ++i) {
        const auto& t = deck->at(i);
        // The copies of a technology are one object and lie side by side, so comparing with the
        // last one kept is enough to skip them. Copies scattered over the deck would appear more
        // than once.
        if (t->category() == category && (out.empty() || out.back() != t)) out.push_back(t);
    }
    return out;
}

// Turns a list into plain names, so a failed comparison prints something readable and the order is
// checked too.
std::vector<std::string> names(const orvik::collection::TypedList<Technology>& list) {
    std::vector<std::string> out;
    for (const auto& technology : list) out.push_back(technology->name());
    return out;
}

}  // namespace

TEST(TechnologyTrackPattern, StandardFields) {
    struct Expected {
        int32_t discount;
        int32_t victoryPoints;
    };
    // The position is the number of technologies already in the row. The discount climbs up to
    // position 6, and the last field, reached with seven technologies, gives no discount but 5
    // victory points.
    const Expected fields[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}, {6, 2}, {8, 3}, {0, 5}};
    auto pattern = standard();
    for (const auto& list : {pattern->militaryPattern(), pattern->gridPattern(), pattern->nanoPattern()}) {
        // ASSERT guards the loop below, which reads eight positions.
        ASSERT_EQ(list->size(), 8);
        for (int32_t i = 0; i < 8; ++i) {
            const auto& field = list->at(i);
            EXPECT_EQ(field->discount(), fields[i].discount) << i;
            EXPECT_EQ(field->victoryPoints(), fields[i].victoryPoints) << i;
        }
    }
}

// The lists are three objects, the fields in them only eight, and the pointer comparisons check
// both.
TEST(TechnologyTrackPattern, ThreeListsShareTheEightFields) {
    auto pattern = standard();
    EXPECT_NE(pattern->militaryPattern(), pattern->gridPattern());
    EXPECT_NE(pattern->gridPattern(), pattern->nanoPattern());
    EXPECT_NE(pattern->militaryPattern(), pattern->nanoPattern());
    for (int32_t i = 0; i < 8; ++i) {
        EXPECT_EQ(pattern->militaryPattern()->at(i).get(), pattern->gridPattern()->at(i).get());
        EXPECT_EQ(pattern->gridPattern()->at(i).get(), pattern->nanoPattern()->at(i).get());
    }
    // Sharing stops at the pattern: a second standard pattern has its own fields.
    EXPECT_NE(standard()->militaryPattern()->at(0).get(), pattern->militaryPattern()->at(0).get());
}

TEST(TechnologyTrackPattern, CopiesTheGivenListsAndComparesThemInOrder) {
    auto fields = orvik::collection::TypedList<TechnologyTrackField>::create();
    fields->add(std::make_shared<TechnologyTrackField>(0, 0));
    fields->add(std::make_shared<TechnologyTrackField>(2, 1));
    auto pattern = std::make_shared<TechnologyTrackPattern>(fields, nullptr, fields);
    // The pattern holds a list of its own, so the removal below shortens the caller's list to one
    // field and leaves the pattern's at two.
    EXPECT_NE(pattern->militaryPattern(), fields);
    // A null list is accepted and becomes an empty one, so readers of the pattern still get a
    // list.
    EXPECT_EQ(pattern->gridPattern()->size(), 0);
    fields->removeAt(0);
    EXPECT_EQ(pattern->militaryPattern()->size(), 2);
    auto same = std::make_shared<TechnologyTrackPattern>(pattern->militaryPattern(), nullptr, pattern->nanoPattern());
    // Equality goes by the contents: the two patterns have separate lists holding the same fields
    // in the same order.
    EXPECT_TRUE(pattern->equals(Value(same)));
    auto reversed = orvik::collection::TypedList<TechnologyTrackField>::create();
    reversed->add(pattern->militaryPattern()->at(1));
    reversed->add(pattern->militaryPattern()->at(0));
    EXPECT_FALSE(pattern->equals(Value(std::make_shared<TechnologyTrackPattern>(reversed, nullptr, fields))));
    EXPECT_FALSE(pattern->equals(Value(fields)));
    EXPECT_TRUE(standard()->equals(Value(standard())));
}

TEST(TechnologyTrackField, EqualByValue) {
    TechnologyTrackField field;
    // Without arguments both numbers are -1, which no field of the standard pattern uses.
    EXPECT_EQ(field.discount(), -1);
    EXPECT_EQ(field.victoryPoints(), -1);
    auto a = std::make_shared<TechnologyTrackField>(4, 1);
    EXPECT_TRUE(a->equals(Value(std::make_shared<TechnologyTrackField>(4, 1))));
    EXPECT_FALSE(a->equals(Value(std::make_shared<TechnologyTrackField>(4, 2))));
    EXPECT_FALSE(a->equals(Value(std::make_shared<TechnologyTrackField>(3, 1))));
    EXPECT_FALSE(a->equals(Value(4)));
}

// An empty row has index 0, so even a new track has a current field, the one with no discount and
// no points.
TEST(TechnologyTrack, NewTrackStandsAtTheFirstField) {
    TechnologyTrack track(standard());
    for (const auto& category : TechnologyCategory::all()) {
        EXPECT_EQ(track.trackIndexForCategory(category), 0);
        EXPECT_EQ(track.trackSizeForCategory(category), 8);
        auto field = track.technologyFieldForCategory(category, 0);
        EXPECT_EQ(field->discount(), 0);
        EXPECT_EQ(field->victoryPoints(), 0);
        EXPECT_EQ(track.technologiesForCategory(category)->size(), 0);
        // The row has room for eight technologies, as many as the pattern list has fields, though
        // its size is still 0.
        EXPECT_EQ(track.technologiesForCategory(category)->capacity(), 8);
    }
    EXPECT_EQ(track.militaryTrackSize(), 8);
    EXPECT_EQ(track.gridTrackSize(), 8);
    EXPECT_EQ(track.nanoTrackSize(), 8);
}

TEST(TechnologyTrack, FieldFollowsTheRowLength) {
    TechnologyTrack track(standard());
    auto military = distinctOf(TechnologyCategory::Military());
    for (int32_t i = 0; i < 4; ++i) track.addTechnology(military[i]);
    // Four technologies give index 4, and field 4 is {4, 1}.
    EXPECT_EQ(track.militaryIndex(), 4);
    auto field = track.technologyFieldForCategory(TechnologyCategory::Military(), track.militaryIndex());
    EXPECT_EQ(field->discount(), 4);
    EXPECT_EQ(field->victoryPoints(), 1);
    // Three more bring the row to seven, the last position that has a field.
    for (int32_t i = 4; i < 7; ++i) track.addTechnology(military[i]);
    // The field has to be fetched again, since the one held in the variable belongs to the old
    // index and doesn't follow the row.
    field = track.militaryFieldForIndex(track.militaryIndex());
    EXPECT_EQ(field->discount(), 0);
    EXPECT_EQ(field->victoryPoints(), 5);
    EXPECT_EQ(track.gridIndex(), 0);
    EXPECT_EQ(track.nanoIndex(), 0);
    // A field can be looked up ahead of the row: the grid row is empty, yet index 6 can be read.
    EXPECT_EQ(track.gridFieldForIndex(6)->discount(), 8);
    EXPECT_EQ(track.nanoFieldForIndex(5)->victoryPoints(), 2);
}

TEST(TechnologyTrack, FieldPastThePatternIsARangeError) {
    TechnologyTrack track(standard());
    // Valid indexes run from 0 to 7. A row of eight technologies would have index 8, which has no
    // field.
    EXPECT_ERROR(track.militaryFieldForIndex(8), runtime::error::RangeError, "Index: 8, Size: 8");
    // A negative index behaves differently from one that is too large: it returns null and doesn't
    // throw.
    EXPECT_EQ(track.nanoFieldForIndex(-1), nullptr);
}

TEST(TechnologyTrack, AllTechnologiesListNanoFirst) {
    TechnologyTrack track(standard());
    track.addTechnology(distinctOf(TechnologyCategory::Military())[0]);
    track.addTechnology(distinctOf(TechnologyCategory::Grid())[1]);
    track.addTechnology(distinctOf(TechnologyCategory::Nano())[2]);
    track.addTechnology(distinctOf(TechnologyCategory::Nano())[0]);
    auto all = track.allTechnologies();
    // The rows are joined as nano, grid, military, whatever the order of adding. Inside a row the
    // order of adding stays, so advanced-robotics comes before the cheaper nanorobots.
    EXPECT_EQ(names(*all),
              (std::vector<std::string>{"advanced-robotics", "nanorobots", "improved-hull", "neutron-bombs"}));
    // The joined list is a new object and not the nano row itself.
    EXPECT_NE(all, track.nanoTrack());
    EXPECT_TRUE(track.hasTechnologyWithName("improved-hull"));
    EXPECT_FALSE(track.hasTechnologyWithName("gauss-shield"));
}

TEST(TechnologyTrack, RemoveTakesTheFirstEqualEntry) {
    TechnologyTrack track(standard());
    auto nano = distinctOf(TechnologyCategory::Nano());
    track.addTechnology(nano[0]);
    track.addTechnology(nano[1]);
    // A row accepts the same technology twice; nothing here rejects duplicates.
    track.addTechnology(nano[0]);
    // The argument is a fresh object, so the entry is found by value. Of nanorobots, fusion-drive,
    // nanorobots only the first goes, and the later one moves up.
    track.removeTechnology(std::make_shared<Technology>("nanorobots", TechnologyCategory::Nano(), 2, 2));
    EXPECT_EQ(names(*track.nanoTrack()), (std::vector<std::string>{"fusion-drive", "nanorobots"}));
    // Removing a technology that the track doesn't hold changes nothing and raises no error.
    track.removeTechnology(distinctOf(TechnologyCategory::Grid())[0]);
    EXPECT_EQ(track.nanoIndex(), 2);
}

TEST(TechnologyTrack, OrderWithinARowMatters) {
    auto pattern = standard();
    auto grid = distinctOf(TechnologyCategory::Grid());
    auto a = std::make_shared<TechnologyTrack>(pattern);
    // Track b has a pattern of its own, so the equality below rests on the pattern's values and
    // not on its identity.
    auto b = std::make_shared<TechnologyTrack>(standard());
    a->addTechnology(grid[0]);
    a->addTechnology(grid[1]);
    b->addTechnology(grid[0]);
    b->addTechnology(grid[1]);
    EXPECT_TRUE(a->equals(Value(b)));
    auto c = std::make_shared<TechnologyTrack>(pattern);
    c->addTechnology(grid[1]);
    c->addTechnology(grid[0]);
    // Both tracks use the same pattern and hold the same two technologies, so the order alone
    // makes them unequal.
    EXPECT_FALSE(a->equals(Value(c)));
}

// The copy has its own rows but points to the same pattern and technologies. Adding to the copy
// therefore leaves the original at index 1, while a change inside a shared object would be seen
// through both tracks.
TEST(TechnologyTrack, CloneSharesThePatternAndTheTechnologies) {
    auto track = std::make_shared<TechnologyTrack>(standard());
    auto grid = distinctOf(TechnologyCategory::Grid());
    track->addTechnology(grid[0]);
    auto copy = std::static_pointer_cast<TechnologyTrack>(track->clone(nullptr));
    EXPECT_TRUE(copy->equals(Value(track)));
    EXPECT_EQ(copy->technologyTrackPattern(), track->technologyTrackPattern());
    EXPECT_NE(copy->gridTrack(), track->gridTrack());
    EXPECT_EQ(copy->gridTrack()->at(0).get(), grid[0].get());
    copy->addTechnology(grid[1]);
    EXPECT_EQ(copy->gridIndex(), 2);
    EXPECT_EQ(track->gridIndex(), 1);
}

TEST(TechnologyTrack, AnythingButACategoryFindsNothing) {
    TechnologyTrack track(standard());
    // The numeric lookups answer -1 and the others null, so a caller must check before using the
    // result as an index or a pointer.
    EXPECT_EQ(track.trackIndexForCategory(nullptr), -1);
    EXPECT_EQ(track.trackSizeForCategory(nullptr), -1);
    EXPECT_EQ(track.technologiesForCategory(nullptr), nullptr);
    EXPECT_EQ(track.technologyFieldForCategory(nullptr, 0), nullptr);
    // Adding a technology without a category raises no error, and it doesn't show up in the list
    // of all technologies.
    track.addTechnology(std::make_shared<Technology>("stray", nullptr, 2, 2));
    EXPECT_EQ(track.allTechnologies()->size(), 0);
}

// A track made without a pattern has empty rows whose index can be read, but asking for a track
// size or adding a technology needs the pattern and throws.
TEST(TechnologyTrack, WithoutAPattern) {
    TechnologyTrack track;
    EXPECT_EQ(track.technologyTrackPattern(), nullptr);
    EXPECT_EQ(track.militaryIndex(), 0);
    EXPECT_ERROR(track.militaryTrackSize(), runtime::error::TypeError, "the technology track has no pattern");
    EXPECT_ERROR(track.addTechnology(distinctOf(TechnologyCategory::Nano())[0]), runtime::error::TypeError,
                 "the technology track has no pattern");
    // The track still has no pattern, yet the message is about the null technology, so that check
    // comes first.
    EXPECT_ERROR(track.addTechnology(nullptr), runtime::error::TypeError,
                 "a technology track holds technologies, not null");
}

namespace {

// Sees what the track hands to its hook.
class RecordingTrack : public TechnologyTrack {
public:
    using TechnologyTrack::TechnologyTrack;
    // Raw addresses for comparison only; they own nothing and stay valid as long as the track and
    // its pattern live.
    std::vector<const orvik::collection::TypedList<Technology>*> rows;
    std::vector<const orvik::collection::TypedList<TechnologyTrackField>*> patternLists;

protected:
    // Runs in place of the base version, so it has to pass the call on. Without that, the row
    // would stay empty and the index check at the end of the test would fail.
    void addTechnologyCore(const TechnologyPtr& technology, orvik::collection::TypedList<Technology>& row,
                           const orvik::collection::TypedListPtr<TechnologyTrackField>& patternList) override {
        rows.push_back(&row);
        patternLists.push_back(patternList.get());
        TechnologyTrack::addTechnologyCore(technology, row, patternList);
    }
};

}  // namespace

TEST(TechnologyTrack, AddGoesThroughTheHookWithTheCategorysPatternList) {
    auto pattern = standard();
    auto track = std::make_shared<RecordingTrack>(pattern);
    track->addTechnology(distinctOf(TechnologyCategory::Grid())[0]);
    track->addTechnology(distinctOf(TechnologyCategory::Military())[0]);
    // ASSERT, because the lines below read two recorded entries.
    ASSERT_EQ(track->rows.size(), 2u);
    // The hook receives the track's own row and the pattern's own list, not copies, so an override
    // that changes the row changes the track.
    EXPECT_EQ(track->rows[0], track->gridTrack().get());
    EXPECT_EQ(track->patternLists[0], pattern->gridPattern().get());
    EXPECT_EQ(track->rows[1], track->militaryTrack().get());
    EXPECT_EQ(track->patternLists[1], pattern->militaryPattern().get());
    EXPECT_EQ(track->gridIndex(), 1);
}
