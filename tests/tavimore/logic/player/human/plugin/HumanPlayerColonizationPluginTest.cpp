// The colonize action of the Action phase by hand: planet taps plan colony
// ships, a white planet asks for its cube, accept sends one ColonizeRequest
// and cancel leaves the game as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/core/ContainerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerPlanetEvent.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerColonizationRequestPluginNode.h"
#include "tavimore/logic/player/human/support/HumanSeatFixture.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/ColonizeRequest.h"
#include "tavimore/logic/request/action/colonize/ColonizationInfo.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/speciesability/coreability/ColonizeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

using namespace logic_test_support::scenario;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::logic::request::action::ColonizeRequest;
using tavimore::model::GamePhaseType;
using tavimore::model::ResourceType;
namespace core = tavimore::model::speciesability::coreability;
namespace action = tavimore::logic::player::human::plugin::action;
namespace events = tavimore::display::navigation::screens::game::controllers::event;

namespace {

// Turns the whole model into one string, so that a test can compare the game before and after a
// plan without naming each field. It sees the changes that the model writes to its stream.
std::string streamed(const std::shared_ptr<tavimore::model::GameModelNode>& model) {
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(model), "model");
    return output.takeJsonData().toJSONString();
}

// First, the current player of the Action phase, may colonize (0) or pass;
// tile 1 on the centre is its own, with a science planet, a planet of two
// money places and a white planet; planet taps come from a stand-in node in
// the board controller's place.
class HumanColonizationTest : public ::testing::Test, protected humantest::HumanSeatFixture {
protected:
    // Colonize is added first and gets index 0, pass index 1. The planets are numbered in the
    // order given: science 0, money 1, white 2. They have four places in all against three ships,
    // so a plan can run out of ships while a place is still free.
    HumanColonizationTest() {
        std::dynamic_pointer_cast<quandrel::core::ContainerNode>(game.root->getNodeByName("Controllers"))
            ->addNode(board);
        clearBoard(*game.model);
        game.model->setCurrentPlayerColor(PlayerColor::First());
        game.model->setGamePhase(GamePhaseType::Action());
        auto actions = player()->availableActions();
        actions->clear();
        actions->add(std::make_shared<core::ColonizeSpeciesAbility>());
        actions->add(std::make_shared<core::PassSpeciesAbility>());
        auto sector = makeSector(1, allEdges(), false, {{science()}, {money(), money()}, {universal()}});
        sector->setOwnerColor(PlayerColor::First());
        // The taps must carry the hex index the board gave the tile, and the sent colonizations
        // are compared with the same value.
        hex = lay(*game.model, 0, sector)->idx();
        player()->setCurrentColonyShips(3);
    }
    // The index is set in advance, so an ask goes straight to the colonization plugin and the
    // action choice is skipped.
    std::shared_ptr<ChooseActionRequest> chosen() {
        auto request = std::make_shared<ChooseActionRequest>(PlayerColor::First());
        request->setChoseActionIndex(0);
        return request;
    }
    // Gives null when another plugin is active, for example the action choice that follows a
    // cancel.
    std::shared_ptr<action::HumanPlayerColonizationRequestPluginNode> plugin() const {
        return std::dynamic_pointer_cast<action::HumanPlayerColonizationRequestPluginNode>(seat->activePlugin());
    }
    // Sends the tap through the board node, as the plugin listens there, and settles the bar
    // afterwards so that each tap starts from a bar at rest.
    void tapPlanet(int32_t planet) {
        auto event = std::make_shared<events::BoardControllerPlanetEvent>(events::BoardControllerPlanetEvent::SELECTED);
        board->dispatchEvent(event->resetHexAndPlanet(hex, planet));
        bar->settle();
    }
    static bool called(const humantest::CallLog& log, const std::string& call) {
        return std::find(log.calls.begin(), log.calls.end(), call) != log.calls.end();
    }
    // Valid only while a colonization is being planned. The seat drops its copy of the game on
    // accept and on cancel, so a test must not call this, or keep the reference, beyond that
    // point.
    tavimore::model::player::PlayerModel& clone() const { return *seat->uiPlayerModel(); }
    int32_t cloneIncome(const std::shared_ptr<ResourceType>& type) const {
        return clone().populationTrack()->incomeIndexForResourceType(type);
    }

    // Built before the constructor body runs, which is needed because the body hangs this node
    // under "Controllers".
    std::shared_ptr<quandrel::core::ContainerNode> board =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("BoardController");
    int32_t hex = 0;
};

TEST_F(HumanColonizationTest, APersonPlansThreeShipsAndOneColonizeRequestIsSent) {
    // Taken before the first ask, so it also covers changes made while the plugin is being set up.
    const std::string live = streamed(game.model);
    auto request = chosen();
    EXPECT_TRUE(paused(ask(request)));
    ASSERT_NE(plugin(), nullptr);
    bar->settle();
    EXPECT_FALSE(popups->info);
    EXPECT_EQ(bar->text, "COLONIZATION_INFO_TEXT");
    EXPECT_EQ(bar->enabled, "010");  // accept waits for a plan
    EXPECT_TRUE(called(*ui, "updateResourcesAndInfluence"));
    // The starting income index of the money track, against which the taps are measured: each
    // planned money cube raises it by one in the copy.
    const int32_t money = cloneIncome(ResourceType::Money());

    // Two money places: two taps plan both, a third gives both ships back.
    tapPlanet(1);
    tapPlanet(1);
    EXPECT_EQ(plugin()->colonizedData().size(), 2u);
    EXPECT_EQ(cloneIncome(ResourceType::Money()), money + 2);
    // Two of the three ships are planned. The third tap on this planet finds both places planned
    // and clears the planet, which returns the count to 3.
    EXPECT_EQ(clone().currentColonyShips(), 1);
    EXPECT_EQ(bar->enabled, "110");
    tapPlanet(1);
    EXPECT_TRUE(plugin()->colonizedData().empty());
    EXPECT_EQ(cloneIncome(ResourceType::Money()), money);
    EXPECT_EQ(clone().currentColonyShips(), 3);

    tapPlanet(0);
    tapPlanet(1);
    // The white planet asks for its cube; the plan waits for the choice.
    tapPlanet(2);
    EXPECT_TRUE(called(*popups, "showPlanetColonizationPopup 111"));
    // The tap on the white planet has not used a ship yet. The two entries are the science planet
    // and one money place; the third is added once a resource is chosen.
    EXPECT_EQ(plugin()->colonizedData().size(), 2u);
    popups->colonizationResource(ResourceType::Materials());
    bar->settle();
    EXPECT_TRUE(called(*popups, "hidePlanetColonizationPopup"));
    EXPECT_EQ(clone().currentColonyShips(), 0);
    EXPECT_EQ(bar->text, "COLONIZATION_NO_MORE_SHIPS_INFO_TEXT");
    EXPECT_EQ(bar->enabled, "110");
    tapPlanet(1);  // the second money place would need a ship: nothing happens
    // Planet 1 still has a free place, but no ship is left. The tap neither adds an entry nor
    // removes the one planned there, so the count stays at three.
    EXPECT_EQ(plugin()->colonizedData().size(), 3u);
    EXPECT_EQ(streamed(game.model), live);  // only the clone has changed

    bar->trigger("accept");
    // The second accept must add nothing. One accept queues two requests, the action choice and
    // the colonize request, so a repeated one would show as more than 2.
    bar->trigger("accept");
    ASSERT_EQ(seat->requestsToSend()->size(), 2);
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    // The queue is emptied in order: the first ask returned the choice, and this one, made with a
    // blank ColonizeRequest, returns the filled plan.
    auto colonize = std::dynamic_pointer_cast<ColonizeRequest>(answered(ask(std::make_shared<ColonizeRequest>())));
    ASSERT_NE(colonize, nullptr);
    // The copy is down to 0 ships at this point, so the 3 shows that the count was not taken from
    // there.
    EXPECT_EQ(colonize->colonyShipsCount(), 3);  // the live count
    EXPECT_FALSE(colonize->isCanceled());
    ASSERT_EQ(colonize->colonizations()->size(), 3);
    std::vector<std::string> plans;
    for (int32_t i = 0; i < 3; ++i) {
        const auto& info = colonize->colonizations()->at(i);
        EXPECT_EQ(info->hexIndex(), hex);
        // Each plan is written as planet, place and resource, so "1/0 Money" is the first place of
        // planet 1.
        plans.push_back(std::to_string(info->planetIndex()) + "/" + std::to_string(info->populationPlaceIndex()) +
                        " " + info->resourceType()->toString());
    }
    // The plans keep the order of the taps. The white planet carries the materials chosen in its
    // popup, and planet 1 appears once because only one of its two places was planned.
    EXPECT_EQ(plans, (std::vector<std::string>{"0/0 Science", "1/0 Money", "2/0 Materials"}));
    EXPECT_EQ(seat->uiGameModel(), nullptr);
    // The popup information was off during the planning and has to be on again once the plan has
    // been sent.
    EXPECT_TRUE(popups->info);
    EXPECT_EQ(engine->pausedCount(), 0);
}

TEST_F(HumanColonizationTest, ACancelLeavesTheGameAsItWasAndGoesBackToTheChoice) {
    const std::string live = streamed(game.model);
    auto request = chosen();
    ask(request);
    bar->settle();
    tapPlanet(0);
    tapPlanet(1);
    bar->trigger("cancel");
    // Checked before the bar settles: dropping the copy does not wait for the hide.
    EXPECT_EQ(seat->uiGameModel(), nullptr);  // the clone goes at once
    // Clearing the index is what leads back to the choice. The same request, asked again below,
    // counts as not yet chosen and goes to the action choice plugin.
    EXPECT_EQ(request->choseActionIndex(), ChooseActionRequest::unsetIndex());
    EXPECT_TRUE(seat->requestsToSend()->isEmpty());
    bar->settle();
    EXPECT_EQ(engine->pausedCount(), 0);
    EXPECT_TRUE(paused(ask(request)));
    EXPECT_EQ(seat->activePlugin()->name(), "HumanPlayerChooseActionRequestPlugin");
    // Two planets had been planned, yet the live game reads the same as before, since the cancel
    // had only the copy to throw away.
    EXPECT_EQ(streamed(game.model), live);
}

// Both requests choose the same index 0 for the same ability, so the game phase alone decides
// which of the two plugins takes them.
TEST_F(HumanColonizationTest, TheUpkeepPluginKeepsTheUpkeepAndThisOneTheActionPhase) {
    auto request = chosen();
    ask(request);
    EXPECT_EQ(seat->activePlugin()->name(), "HumanPlayerColonizationRequestPlugin");
    bar->settle();
    // The first colonization has to be ended and the bar settled before the phase changes;
    // otherwise its plugin would still be the active one when the upkeep request is asked.
    bar->trigger("cancel");
    bar->settle();
    game.model->setGamePhase(GamePhaseType::Upkeep());
    auto upkeep = chosen();
    ask(upkeep);
    EXPECT_EQ(seat->activePlugin()->name(), "HumanPlayerUpkeepColonizationRequestPlugin");
}

}  // namespace
