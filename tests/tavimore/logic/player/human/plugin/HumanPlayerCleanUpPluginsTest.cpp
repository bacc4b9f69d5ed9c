// The answers a person gives in the clean-up and artifact popups: the bar's
// accept, enabled once the choice is complete, queues the filled request.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerArtifactRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerCleanUpAmbassadorsRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerCleanUpPopulationRequestPluginNode.h"
#include "tavimore/logic/player/human/support/PanelPluginFixture.h"
#include "tavimore/logic/request/action/research/ArtifactKeyRequest.h"
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"

using tavimore::logic::request::action::research::ArtifactKeyRequest;
using tavimore::logic::request::cleanup::CleanupPopulationRequest;
using tavimore::model::ResourceType;
using tavimore::model::PlayerColor;

namespace {

// Shared by the population, ambassador and artifact popups, whose plugins follow one pattern: ask,
// let the bar settle, report amounts through countingPopups, accept, then settle and ask again for
// the filled request.
class HumanCleanUpTest : public ::testing::Test, protected humantest::PanelPluginFixture {
protected:
    // Keyed by name, so the order of the targets does not matter. A resource listed with a count
    // of 0 would still appear in the map, so the exact comparisons also prove that unused tracks
    // are left out of the answer.
    static std::map<std::string, int32_t> counts(const CleanupPopulationRequest& request) {
        std::map<std::string, int32_t> byName;
        request.populationTargets()->forEach(
            [&byName](const std::shared_ptr<ResourceType>& type, const int32_t& count) { byName[type->name] = count; });
        return byName;
    }
    // Keeps order and repeats, unlike counts(), because the artifact answer is a plain list with
    // one entry for each packet.
    static std::vector<std::string> names(const ArtifactKeyRequest& request) {
        std::vector<std::string> chosen;
        for (int32_t i = 0; i < request.choseResources()->size(); ++i) {
            chosen.push_back(request.choseResources()->at(i)->name);
        }
        return chosen;
    }
    // The pointer is tested first because a seat has no active plugin once its request is
    // answered.
    std::string activeName() const { return seat->activePlugin() ? seat->activePlugin()->name() : ""; }
};

TEST_F(HumanCleanUpTest, TwoPlanetCubesAndAnOrbitalCubeGoToMoneyMoneyAndScience) {
    auto request = std::make_shared<CleanupPopulationRequest>(2, 1);
    EXPECT_TRUE(paused(ask(request)));
    EXPECT_EQ(activeName(), "HumanPlayerCleanUpPopulationRequestPlugin");
    bar->settle();
    EXPECT_EQ(bar->text, "CLEAN_UP_POPULATION_TEXT");
    EXPECT_TRUE(called(*bar, "appendControls 100"));
    // One digit stands for each bar control and the first is accept, so "000" turns to "100" once
    // the choice is complete.
    EXPECT_EQ(bar->enabled, "000");
    EXPECT_TRUE(called(*popups, "showPopulationCleanupPopup 2 1"));
    EXPECT_TRUE(called(*ui, "updateResourcesAndInfluence"));

    // The popup reports a running total for each resource, negative because cubes leave the supply
    // of that choice. Money -1 and then -2 therefore means two cubes, not three, and the third
    // argument tells whether all cubes are placed.
    countingPopups->cleanup(ResourceType::Money(), -1, false);
    countingPopups->cleanup(ResourceType::Money(), -2, false);
    bar->trigger("accept");  // not complete yet: nothing is queued
    EXPECT_EQ(seat->requestsToSend()->size(), 0);
    countingPopups->cleanup(ResourceType::Science(), -1, true);
    EXPECT_EQ(bar->enabled, "100");
    // Taking a cube back disables accept again.
    countingPopups->cleanup(ResourceType::Science(), 0, false);
    // The total of 0 comes with the completion flag lowered, so accept follows the latest report
    // and not the fact that the choice was complete once.
    EXPECT_EQ(bar->enabled, "000");
    countingPopups->cleanup(ResourceType::Science(), -1, true);
    EXPECT_EQ(bar->enabled, "100");

    bar->trigger("accept");
    bar->trigger("accept");  // a second accept queues nothing twice
    EXPECT_EQ(seat->requestsToSend()->size(), 1);
    EXPECT_TRUE(called(*popups, "hidePopulationCleanupPopup"));
    // Accept has queued the answer, but the engine stays paused until the bar has finished hiding;
    // settleAndAskAgain() brings that about.
    EXPECT_TRUE(engine->isPaused());
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    // The signs are turned round on the way into the request: the totals of -2 money and -1
    // science become targets of 2 and 1.
    EXPECT_EQ(counts(*request), (std::map<std::string, int32_t>{{"money", 2}, {"science", 1}}));
    EXPECT_EQ(engine->pausedCount(), 0);
    EXPECT_FALSE(seat->readyToSend());
}

// With no orbital cubes the three planet cubes are all there is. One to materials and one to
// science make two, so accept stays off; the second for materials makes three and turns it on.
TEST_F(HumanCleanUpTest, WithoutOrbitalsAcceptComesAfterThePlanetCubes) {
    auto request = std::make_shared<CleanupPopulationRequest>(3, 0);
    ask(request);
    bar->settle();
    EXPECT_TRUE(called(*popups, "showPopulationCleanupPopup 3 0"));
    countingPopups->cleanup(ResourceType::Materials(), -1, false);
    countingPopups->cleanup(ResourceType::Science(), -1, false);
    EXPECT_EQ(bar->enabled, "000");
    countingPopups->cleanup(ResourceType::Materials(), -2, true);
    EXPECT_EQ(bar->enabled, "100");
    bar->trigger("accept");
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    EXPECT_EQ(counts(*request), (std::map<std::string, int32_t>{{"materials", 2}, {"science", 1}}));
}

TEST_F(HumanCleanUpTest, TwoLostAmbassadorsBothToMaterials) {
    auto colors = orvik::collection::TypedList<PlayerColor>::create();
    colors->add(PlayerColor::Second());
    colors->add(PlayerColor::Third());
    // The list of colors is what sends this request to the ambassador plugin; the same class
    // without it goes to the population plugin. The count of 2 matches the two colors in the list.
    auto request = std::make_shared<CleanupPopulationRequest>(2, 0, colors);
    EXPECT_TRUE(paused(ask(request)));
    EXPECT_EQ(activeName(), "HumanPlayerCleanUpAmbassadorsRequestPlugin");
    bar->settle();
    EXPECT_EQ(bar->text, "CLEAN_UP_AMBASSADORS_TEXT");
    EXPECT_EQ(bar->enabled, "000");
    EXPECT_TRUE(called(*popups, "showAmbassadorCleanupPopup 2"));
    // Both cubes may go to the same track: the total moves from -1 to -2, and only the second
    // report completes the choice.
    countingPopups->cleanup(ResourceType::Materials(), -1, false);
    EXPECT_EQ(bar->enabled, "000");
    countingPopups->cleanup(ResourceType::Materials(), -2, true);
    EXPECT_EQ(bar->enabled, "100");
    bar->trigger("cancel");  // not offered: ignored
    bar->trigger("accept");
    EXPECT_TRUE(called(*popups, "hideAmbassadorCleanupPopup"));
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    EXPECT_EQ(counts(*request), (std::map<std::string, int32_t>{{"materials", 2}}));
    EXPECT_EQ(engine->pausedCount(), 0);
}

// The reports are interleaved on purpose. Science goes to 1, money to 1, then science to 2; the
// later science total replaces the earlier one, giving 2 + 1 = 3 cubes and not 4.
TEST_F(HumanCleanUpTest, AmbassadorCubesOverTwoTracksGiveEachItsCount) {
    auto colors = orvik::collection::TypedList<PlayerColor>::create();
    for (const auto& color : {PlayerColor::Second(), PlayerColor::Third(), PlayerColor::Fourth()}) colors->add(color);
    auto request = std::make_shared<CleanupPopulationRequest>(3, 0, colors);
    ask(request);
    bar->settle();
    countingPopups->cleanup(ResourceType::Science(), -1, false);
    countingPopups->cleanup(ResourceType::Money(), -1, false);
    countingPopups->cleanup(ResourceType::Science(), -2, true);
    bar->trigger("accept");
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    EXPECT_EQ(counts(*request), (std::map<std::string, int32_t>{{"money", 1}, {"science", 2}}));
}

TEST_F(HumanCleanUpTest, ThreeArtifactPacketsListMoneyThenScienceTwice) {
    auto request = std::make_shared<ArtifactKeyRequest>(3);
    EXPECT_TRUE(paused(ask(request)));
    EXPECT_EQ(activeName(), "HumanPlayerArtifactRequestPlugin");
    bar->settle();
    EXPECT_EQ(bar->text, "ARTIFACT_KEY_TEXT");
    EXPECT_EQ(bar->enabled, "000");
    EXPECT_TRUE(called(*popups, "showArtifactPopup 3"));
    // Unlike the population popup, this one opens without refreshing the resource display.
    EXPECT_FALSE(called(*ui, "updateResourcesAndInfluence"));

    // Artifact amounts are running totals as well, but positive: science 1, then 2, then money 1
    // make up the three packets.
    countingPopups->artifact(ResourceType::Science(), 1, false);
    countingPopups->artifact(ResourceType::Science(), 2, false);
    countingPopups->artifact(ResourceType::Money(), 1, true);
    EXPECT_EQ(bar->enabled, "100");
    // A packet taken back disables accept until the last one is placed again.
    countingPopups->artifact(ResourceType::Money(), 0, false);
    EXPECT_EQ(bar->enabled, "000");
    // Accept is triggered here while it is disabled, and the plugin ignores it, so the queue stays
    // empty.
    bar->trigger("accept");
    EXPECT_EQ(seat->requestsToSend()->size(), 0);
    countingPopups->artifact(ResourceType::Money(), 1, true);

    bar->trigger("accept");
    EXPECT_TRUE(called(*popups, "hideArtifactPopup"));
    // The engine resumes while the bar is hidden; the bar comes back.
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    // The list follows the order of the resource types and not the order of placing: money comes
    // first although science was reported before it.
    EXPECT_EQ(names(*request), (std::vector<std::string>{"money", "science", "science"}));
    EXPECT_EQ(engine->pausedCount(), 0);
    EXPECT_EQ(bar->calls.back(), "callWhileHidden");
}

TEST_F(HumanCleanUpTest, AChangeAfterTheAnswerLeftIsNotHeard) {
    auto request = std::make_shared<ArtifactKeyRequest>(1);
    ask(request);
    bar->settle();
    countingPopups->artifact(ResourceType::Materials(), 1, true);
    bar->trigger("accept");
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    // The plugin was deactivated: its amounts are gone and it listens no more.
    auto plugin = std::dynamic_pointer_cast<tavimore::logic::player::human::plugin::adhoc::
                                                HumanPlayerArtifactRequestPluginNode>(seat->getNodeByName(
        tavimore::logic::player::human::plugin::adhoc::HumanPlayerArtifactRequestPluginNode::NAME));
    // The plugin is looked up by name because it is no longer the seat's active one after the
    // answer.
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->amounts(), (tavimore::logic::player::human::plugin::adhoc::
                                      HumanPlayerResourceChoiceRequestPluginNode::Amounts{0, 0, 0}));
    // This report claims a complete choice. As finished() stays false, the plugin cannot have
    // received it, and a late event from the popup does not leak into the next request.
    countingPopups->artifact(ResourceType::Money(), 1, true);
    EXPECT_FALSE(plugin->finished());
}

}  // namespace
