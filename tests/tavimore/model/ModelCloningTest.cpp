/*
 * Clones four model records through a CloningContext and checks that sharing inside an object
 * graph survives the copy. A table of named factories supplies one filled record per type. The
 * single test puts each record twice into a runtime array, clones the array with ObjectUtil and
 * inspects both slots and the context. To cover another record type, add a row to the table; the
 * checks need no change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/model/influence/InfluencePatternFactory.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/population/PopulationPatternFactory.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/reputation/ReputationPattern.h"
#include "tavimore/model/reputation/ReputationTile.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackPatternFactory.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/Array.h"

using namespace tavimore::model;
using orvik::object::ObjectUtil;
using runtime::Value;

namespace {

// The name labels failures through SCOPED_TRACE. The factory runs inside the test loop, so each
// case gets a fresh record.
struct CloneCase {
    std::string name;
    std::function<runtime::ObjectPtr()> make;
};

std::vector<CloneCase> recordsThatCopyThroughAContext() {
    return {
        {"InfluenceTrack",
         [] {
             auto t = std::make_shared<influence::InfluenceTrack>(
                 influence::InfluencePatternFactory().standardInfluencePattern());
             // Both indexes are set explicitly, and to different values, so a clone that drops or
             // swaps one can fail the equality check.
             t->setInfluenceIndex(3);
             t->setInfluenceStartIndex(-1);
             return t;
         }},
        {"PopulationTrack",
         [] {
             auto t = std::make_shared<population::PopulationTrack>(
                 population::PopulationPatternFactory().standardPopulationPattern());
             t->setMaterialsIncomeIndex(4);
             return t;
         }},
        {"ReputationTrack",
         [] {
             auto masks = orvik::collection::ArrayList::create();
             for (int32_t m : {1, 3, 2}) masks->add(Value(m));
             auto t = std::make_shared<reputation::ReputationTrack>(
                 std::make_shared<reputation::ReputationPattern>(masks));
             t->setReputationTile(std::make_shared<reputation::AmbassadorTile>(1, tavimore::model::PlayerColor::Second()), 0);
             // Slots 0 and 2 get tiles of different classes and slot 1 is left unset, so the clone
             // has to carry a gap as well as two tile types.
             t->setReputationTile(std::make_shared<reputation::ReputationTile>(4), 2);
             return t;
         }},
        {"TechnologyTrack",
         [] {
             auto t = std::make_shared<research::technologytrack::TechnologyTrack>(
                 research::technologytrack::TechnologyTrackPatternFactory().standardTechnologyTrackPattern());
             t->addTechnology(std::make_shared<research::technology::Technology>(
                 "orbital", research::technology::TechnologyCategory::Nano(), 8, 5));
             return t;
         }},
    };
}

}  // namespace

// A record held twice in one graph stays one copy, which only works when its
// clone records the copy in the context.
TEST(ModelCloning, RecordsCopyThroughACloningContext) {
    for (const auto& c : recordsThatCopyThroughAContext()) {
        SCOPED_TRACE(c.name);
        Value source(c.make());
        auto graph = std::make_shared<runtime::Array>();
        // The same pointer goes in twice. Two equal but separate records would not show whether
        // the context is consulted.
        graph->push(source);
        graph->push(source);
        orvik::object::CloningContext context;
        auto copied = ObjectUtil::clone(Value(graph), &context).cast<runtime::Array>();
        // This has to be an assertion that stops the test, because the next line dereferences the
        // result.
        ASSERT_NE(copied, nullptr);
        Value copy = copied->items()[0];
        ASSERT_TRUE(copy.isObject());
        EXPECT_NE(copy.get(), source.get());
        // Comparing the addresses of the class objects catches a clone that comes back as a base
        // class.
        EXPECT_EQ(&copy.get()->getClass(), &source.get()->getClass());
        EXPECT_TRUE(ObjectUtil::equals(copy, source));
        // The second slot must hold the very object made for the first, so the pointers are
        // compared rather than the contents.
        EXPECT_EQ(copied->items()[1].get(), copy.get());
        EXPECT_EQ(context.fetchClone(source).get(), copy.get());
    }
}
