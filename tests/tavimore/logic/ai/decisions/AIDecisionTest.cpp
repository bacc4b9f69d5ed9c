// The decision base, its stored form and the AI configuration.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/record/FieldTable.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Value.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "support/StreamTestSupport.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/ai/decisions/AIDecision.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/PlayerColor.h"

using namespace stream_test_support;
using quandrel::core::Node;
using runtime::Value;
using tavimore::logic::StandardGameRules;
using tavimore::logic::ai::helper::AIConfig;
using tavimore::logic::ai::decisions::AIDecision;
using tavimore::logic::ai::helper::AIHelperNode;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::model::PlayerColor;
using Keys = std::vector<std::string>;

namespace tests_tavimore::logic::ai::decisions {

// A decision of its own with one key: the pattern every decision class
// follows (the base's keys first).
class CountingDecision : public AIDecision {
    ORVIK_CLASS(CountingDecision)
public:
    // The default count lets the class be made without arguments, while a test can pass another
    // count to tell a stored value from the default.
    explicit CountingDecision(int32_t count = 2) : _count(count) {}

    void compute(const tavimore::model::player::PlayerModelPtr& playerModel, const AIConfig& aiConfig) override {
        AIDecision::compute(playerModel, aiConfig);
        for (int32_t i = 0; i < _count; ++i) {
            // Each request carries its own place in the list, so with a count of 3 the indexes are
            // 0, 1 and 2. A request lost or moved on the way through the stored form would then
            // show up.
            auto request = std::make_shared<ChooseActionRequest>(playerModel->color());
            request->setChoseActionIndex(i);
            computedRequests()->add(request);
        }
    }
    int32_t count() const noexcept { return _count; }
    // Reading and writing go through the same table, so the two cannot disagree about keys or
    // their order.
    void readObject(orvik::object::ObjectInputStream& input) override { fields().read(*this, input); }
    void writeObject(orvik::object::ObjectOutputStream& output) const override { fields().write(*this, output); }

private:
    static const orvik::record::FieldTable<CountingDecision>& fields() {
        // The table is built on the first call and then shared by all objects of the class.
        // Inheriting before adding the own field puts "computedRequests" ahead of "count" in the
        // written form, as a test below checks.
        static const orvik::record::FieldTable<CountingDecision> table =
            orvik::record::FieldTable<CountingDecision>()
                .inherit(AIDecision::fields())
                .intField("count", &CountingDecision::_count, 2);
        return table;
    }

    int32_t _count;
};

// The string is the class name for the stored form, and the last argument names the parent class.
ORVIK_DEFINE_CLASS(CountingDecision, "tests.aidecision::CountingDecision", AIDecision)

}  // namespace tests_tavimore::logic::ai::decisions

using tests_tavimore::logic::ai::decisions::CountingDecision;

namespace {

// The order of the members matters, since they are initialised as declared: the factories make the
// model, and the configuration takes the model. Moving config up would hand it a model that does
// not exist yet.
struct Computation {
    game_model_test_support::Factories factories;
    tavimore::model::GameModelNodePtr model = factories.standard(game_model_test_support::firstSeats(2));
    AIConfig config{model, Node::create<StandardGameRules>(), Node::create<AIHelperNode>()};
};

}  // namespace

TEST(AIConfig, HoldsWhatItWasGiven) {
    Computation c;
    EXPECT_EQ(c.config.gameModel(), c.model);
    EXPECT_NE(c.config.gameRules(), nullptr);
    EXPECT_EQ(c.config.aiHelper()->name(), "AIHelperNode");
    // A second configuration made from the parts of the first must return the same rules object,
    // so the comparison is by pointer.
    AIConfig trial(c.model, c.config.gameRules(), c.config.aiHelper());
    EXPECT_EQ(trial.gameRules(), c.config.gameRules());
    // The stored name makes the helper node through Node::create.
    auto made = runtime::ClassRegistry::instance().find("com.veltrane.logic.player.aiplayer.aihelper::AIHelperNode");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<AIHelperNode>(made->create()), nullptr);
}

TEST(AIDecision, TheBaseComputesNothingAndStoresItsList) {
    Computation c;
    AIDecision decision;
    // The list exists from construction on, before compute is called. The check is an assertion
    // because the lines below dereference the list.
    ASSERT_NE(decision.computedRequests(), nullptr);
    decision.compute(c.model->playerModelForColor(PlayerColor::First()), c.config);
    EXPECT_TRUE(decision.computedRequests()->isEmpty());

    EXPECT_EQ(writtenKeys(Value(std::make_shared<AIDecision>())), (Keys{"computedRequests"}));
    // On its way to the worker a decision carries its empty list.
    auto bare = roundTripAs<AIDecision>(Value(std::make_shared<AIDecision>()));
    // An empty list must come back as an empty list and not as null, so both are checked, the
    // pointer first.
    ASSERT_NE(bare->computedRequests(), nullptr);
    EXPECT_TRUE(bare->computedRequests()->isEmpty());
}

TEST(AIDecision, ADecisionOfItsOwnKeepsTheBaseKeysFirstAndItsRequests) {
    Computation c;
    auto decision = std::make_shared<CountingDecision>(3);
    EXPECT_EQ(writtenKeys(Value(decision)), (Keys{"computedRequests", "count"}));
    // A decision made without a count has 2, so the 3 read back further down can only come from
    // the stored document.
    EXPECT_EQ(CountingDecision().count(), 2);

    decision->compute(c.model->playerModelForColor(PlayerColor::Second()), c.config);
    ASSERT_EQ(decision->computedRequests()->size(), 3);
    // The decision is stored after computing, so this covers the way back, with the list filled.
    auto read = roundTripAs<CountingDecision>(Value(decision));
    EXPECT_EQ(read->count(), 3);
    ASSERT_EQ(read->computedRequests()->size(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        auto request = std::dynamic_pointer_cast<ChooseActionRequest>(read->computedRequests()->at(i));
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->choseActionIndex(), i);
        // The requests read back are new objects, so they are compared by value with equals and
        // not by pointer.
        EXPECT_TRUE(request->equals(Value(decision->computedRequests()->at(i))));
    }
}

// An empty list is accepted, but a null or a list with a wrong element is not. In the second
// document the object indexes count from 0: the decision at 0 points to the list at 1, whose
// elements are in the array at 2. The entry there is the number 7, which the message reports as
// element 0.
TEST(AIDecision, DamagedDocumentsAreRefused) {
    auto document = written(Value(std::make_shared<AIDecision>()));
    // This is a reference into the document, so the edit below changes the document that is read
    // afterwards.
    Json& top = editableTopRecord(document);
    setMember(document, editableMembers(top), "computedRequests", nullMarker());
    EXPECT_ERROR(readDocument(document), runtime::error::TypeError, "value for key 'computedRequests' is not a list");

    // A list whose element is no request.
    EXPECT_ERROR(readDocument(R"({"serializedObjects": [)"
                              R"({"className": "com.veltrane.logic.player.aiplayer.aidecision::AIDecision",)"
                              R"( "members": {"computedRequests": {"objectIndex": 1}}},)"
                              R"({"className": "orvik.collection::ArrayList",)"
                              R"( "members": {"size": 1, "elementData": {"objectIndex": 2}}},)"
                              R"({"className": "Array", "members": {"arrLength": 10, "0": 7}}],)"
                              R"( "globalKeys": {"value": {"objectIndex": 0}}})"),
                 runtime::error::TypeError,
                 "value for key 'computedRequests' is not a list of Request (element 0 is a Number)");
}
