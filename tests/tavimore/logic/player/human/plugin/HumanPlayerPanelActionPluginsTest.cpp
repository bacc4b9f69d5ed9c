// The research and upgrade actions of a person: drags on the HUD panels,
// previewed on the UI clone, end in exactly the answers the states ask
// for; drops the rules refuse change nothing, and cancel leaves the live
// model as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/HashMultiSet.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "orvik/collection/iterator/Iterator.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/Value.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerDowngradeEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerPlayerInfoEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerResearchEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerUpgradeEvent.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerResearchActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerUpgradeActionRequestPluginNode.h"
#include "tavimore/logic/player/human/support/ActionPluginFixture.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/ResearchRequest.h"
#include "tavimore/logic/request/action/UpgradeRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"

using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::logic::request::action::ResearchRequest;
using tavimore::logic::request::action::UpgradeRequest;
using tavimore::model::ResourceType;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipPart;
using tavimore::model::ship::ShipType;
using tavimore::model::speciesability::ResearchSpeciesAbility;
using tavimore::model::speciesability::UpgradeSpeciesAbility;
namespace action = tavimore::logic::player::human::plugin::action;
namespace events = tavimore::display::navigation::screens::game::controllers::event;

namespace {

// Compares by content, not by pointer: the expected request is built in the test while the actual
// one comes from the seat's queue, so they are two different objects. Both are wrapped in a
// runtime Value for ObjectUtil::equals.
bool sameAnswer(const std::shared_ptr<quandrel::arbiter::request::Request>& expected,
                const std::shared_ptr<quandrel::arbiter::request::Request>& actual) {
    return orvik::object::ObjectUtil::equals(runtime::Value(expected), runtime::Value(actual));
}

// The tests stand in for the person: drop, partOn and partOff dispatch the FINISHED event of a
// drag straight on the UI, with no start or movement before it. The outcome is then read from the
// plugin's counters, the bar's buttons and the clone beside the live model.
class PanelActionPluginsTest : public ::testing::Test, protected humantest::ActionPluginFixture {
protected:
    // Three tiles on offer; the player has none of them.
    PanelActionPluginsTest() {
        // A tile has to lie on the research track before it can be dragged. The tests take the
        // order from offered() instead of relying on the order of this list.
        for (const char* name : {"starbase", "plasma-cannon", "orbital"}) {
            game.model->researchTrack()->addTechnology(game.model->technologyWithName(name));
        }
    }
    // The names of the research track's technologies, in the track's order.
    std::vector<std::string> offered() const {
        // Reads the live track, not the clone's. A tile whose research is only previewed is
        // therefore still listed here, and a test that wants another tile has to filter it out
        // itself.
        std::vector<std::string> names;
        for (auto it = game.model->researchTrack()->technologies()->iterator(); it->hasNext();) {
            names.push_back(it->next().cast<tavimore::model::research::technology::Technology>()->name());
        }
        return names;
    }
    // The plugin reacts within the dispatch: the tests read its counters and the clone right after
    // this call, without settling anything.
    void drop(const std::string& technologyName) {
        auto event = std::make_shared<events::UIControllerResearchEvent>(events::UIControllerResearchEvent::FINISHED);
        ui->dispatchEvent(event->resetTechnologyName(technologyName));
    }
    // Sends the player info event with a null colour. The research plugin answers it by redrawing
    // its panel, even though no drag took place.
    void peekEnded() {
        auto event =
            std::make_shared<events::UIControllerPlayerInfoEvent>(events::UIControllerPlayerInfoEvent::SELECTED);
        ui->dispatchEvent(event->resetPlayerColor(nullptr));
    }
    // Slots count from zero, so slot 3 is the fourth place of the blueprint. The type defaults to
    // the interceptor because the tests plan on that ship.
    void partOn(const std::string& partName, int32_t slot,
                const std::shared_ptr<ShipType>& type = ShipType::Interceptor()) {
        auto event = std::make_shared<events::UIControllerUpgradeEvent>(events::UIControllerUpgradeEvent::FINISHED);
        ui->dispatchEvent(event->resetPart(partName, type, slot));
    }
    // Names a slot but no part: whatever lies there at that moment is meant, be it printed, placed
    // before the action or planned during it.
    void partOff(int32_t slot, const std::shared_ptr<ShipType>& type = ShipType::Interceptor()) {
        auto event = std::make_shared<events::UIControllerDowngradeEvent>(events::UIControllerDowngradeEvent::FINISHED);
        ui->dispatchEvent(event->resetPart(type, slot));
    }
    // Adds to the live player's supply. The tests call it before ask(), so that the count is
    // already there in the clone the plugin plans on.
    void supply(const std::string& partName, int32_t count) {
        player()->shipParts()->addCount(runtime::Value(game.model->shipPartForName(partName)), count);
    }
    // Takes the player as an argument so that the same question can be put to the clone and to the
    // live player. That the two differ is what proves a preview.
    int32_t supplyCount(const tavimore::model::player::PlayerModel& player, const std::string& partName) const {
        return player.shipParts()->elementCount(runtime::Value(game.model->shipPartForName(partName)));
    }
    // Looks at First's interceptor in whichever model is passed, live or clone. An empty slot
    // gives a null pointer, so check that a part is there before asking for its name.
    std::shared_ptr<ShipPart> slotOf(const tavimore::model::GameModelNode& model, int32_t slot) const {
        return model.shipDesignForTypeAndPlayerColor(*ShipType::Interceptor(), PlayerColor::First())
            ->shipParts()
            ->at(slot);
    }
    // Null while a plugin of another kind is active or none is, so this also tells whether the
    // action reached the research plugin. Tests that read the plugin after accept or cancel keep
    // the returned pointer.
    std::shared_ptr<action::HumanPlayerResearchActionRequestPluginNode> researcher() const {
        return std::dynamic_pointer_cast<action::HumanPlayerResearchActionRequestPluginNode>(seat->activePlugin());
    }
    std::shared_ptr<action::HumanPlayerUpgradeActionRequestPluginNode> upgrader() const {
        return std::dynamic_pointer_cast<action::HumanPlayerUpgradeActionRequestPluginNode>(seat->activePlugin());
    }
};

TEST_F(PanelActionPluginsTest, TwoResearchesAnswerWithTheLiveIndexesInOrder) {
    // Plenty for two tiles, so in this test the number of researches sets the limit and not the
    // price.
    player()->setResources(200, *ResourceType::Science());
    const auto names = offered();
    ASSERT_GE(names.size(), 2u);
    ui->technology = true;  // open before the action: it stays open
    // The argument is the number of researches the action grants. It shows up as the plugin's
    // researchCount and falls with each accepted drop, here from 2 to 1 to 0.
    auto request = chosen(std::make_shared<ResearchSpeciesAbility>(2));
    EXPECT_TRUE(paused(ask(request)));
    auto plugin = researcher();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->name(), "HumanPlayerResearchActionRequestPlugin");
    bar->settle();
    EXPECT_EQ(bar->text, "RESEARCH_SELECT_TECHS_TEXT");
    // One digit per button, accept first and cancel second. Accept stays off until something is
    // planned, then the text becomes "110".
    EXPECT_EQ(bar->enabled, "010");
    EXPECT_TRUE(ui->research);
    EXPECT_FALSE(popups->info);

    drop(names[0]);
    EXPECT_EQ(bar->enabled, "110");
    EXPECT_EQ(plugin->researchCount(), 1);
    // The preview lives on the clone: the tile is on the clone's technology track and its price is
    // taken from the clone's science, while the live player still lacks the tile.
    EXPECT_TRUE(seat->uiPlayerModel()->technologyTrack()->hasTechnologyWithName(names[0]));
    EXPECT_FALSE(player()->technologyTrack()->hasTechnologyWithName(names[0]));
    EXPECT_LT(seat->uiPlayerModel()->resourcesForType(*ResourceType::Science()), 200);
    // Looks for a tile other than the first that the clone's track still offers. offered() still
    // contains names[0] because it reads the live track, hence the comparison by name. The loop
    // has no break, so the last match wins.
    std::string second;
    for (const auto& name : offered()) {
        if (name != names[0] && seat->uiGameModel()->researchTrack()->technologyWithName(name)) second = name;
    }
    ASSERT_FALSE(second.empty());
    drop(second);
    EXPECT_EQ(plugin->researchCount(), 0);
    // With the count at 0 this drop must leave the list at two names and must not push the count
    // below zero.
    drop(second);  // no research left
    EXPECT_EQ(plugin->researchedNames().size(), 2u);

    bar->trigger("accept");
    // Accept queues two answers: the choice itself and then the research. Their order matters
    // because the states ask for the choice first and for the follow-up second.
    ASSERT_EQ(seat->requestsToSend()->size(), 2);
    EXPECT_EQ(seat->requestsToSend()->at(0), request);
    // The indexes are looked up in the live model, since that is where the answer will be applied.
    // They are added in the order of the drops, and swapping them would make another answer.
    auto expected = std::make_shared<ResearchRequest>();
    const auto& track = *game.model->researchTrack();
    expected->addResearchTechnology(game.model->idxForTechnology(track.technologyWithName(names[0])));
    expected->addResearchTechnology(game.model->idxForTechnology(track.technologyWithName(second)));
    EXPECT_TRUE(sameAnswer(expected, seat->requestsToSend()->at(1)));
    bar->settle();
    EXPECT_FALSE(ui->research);  // closed before the action: closed again
    EXPECT_TRUE(ui->technology);
    // The first ask gets back the very request object that was chosen, and the second, with an
    // empty ResearchRequest, gets the queued research. After both the queue is used up and the
    // seat is no longer ready to send.
    EXPECT_EQ(answered(ask(request)), request);
    EXPECT_NE(std::dynamic_pointer_cast<ResearchRequest>(answered(ask(std::make_shared<ResearchRequest>()))), nullptr);
    EXPECT_FALSE(seat->readyToSend());
}

TEST_F(PanelActionPluginsTest, ATechnologyTheScienceCannotPayIsRefusedAndNothingIsSent) {
    // With no science at all the drop is refused for its price, although the action still has its
    // one research.
    player()->setResources(0, *ResourceType::Science());
    const auto names = offered();
    ASSERT_FALSE(names.empty());
    auto request = chosen(std::make_shared<ResearchSpeciesAbility>(1));
    // Taken after the choice is set up and before ask(), so the comparison at the end covers just
    // what happened while the plugin was at work.
    const std::string before = stored();
    ask(request);
    bar->settle();
    // One research gives the singular text; the test with two researches expects the TECHS form.
    EXPECT_EQ(bar->text, "RESEARCH_SELECT_TECH_TEXT");
    auto plugin = researcher();
    // Opening the panel may already have redrawn it, so the test counts from here instead of
    // expecting an absolute number.
    const int redrawn = count(*ui, "updateResearchPanel");
    drop(names[0]);
    EXPECT_EQ(count(*ui, "updateResearchPanel"), redrawn + 1);  // the panel shows the refusal
    EXPECT_TRUE(plugin->researchedNames().empty());
    // A refused drop costs nothing: the research is still available, and accept stays off because
    // no name was recorded.
    EXPECT_EQ(plugin->researchCount(), 1);
    EXPECT_EQ(bar->enabled, "010");
    bar->trigger("accept");  // nothing researched: nothing to send
    EXPECT_TRUE(seat->requestsToSend()->isEmpty());
    // Leaving the view of a player redraws the panel too, which makes two redraws since the count
    // was taken: one for the refusal and one for this.
    peekEnded();
    EXPECT_EQ(count(*ui, "updateResearchPanel"), redrawn + 2);

    bar->trigger("cancel");
    bar->settle();
    // Cancel takes the choice back by unsetting its index and lets the engine run on, so the same
    // request can be asked again as an open choice.
    EXPECT_EQ(request->choseActionIndex(), ChooseActionRequest::unsetIndex());
    EXPECT_TRUE(seat->requestsToSend()->isEmpty());
    EXPECT_FALSE(engine->isPaused());
    EXPECT_EQ(stored(), before);
}

TEST_F(PanelActionPluginsTest, ASecondResearchIsPricedOnTheCloneAfterTheFirstWasPaid) {
    const auto names = offered();
    ASSERT_GE(names.size(), 2u);
    const auto first = game.model->technologyWithName(names[0]);
    // Exactly the price of the first tile. Once it is paid the clone has nothing left, while the
    // live player still holds the full amount. A second drop checked against the live science
    // could pass, so its refusal shows that the clone is asked.
    player()->setResources(game.rules->currentTechnologyCost(first, PlayerColor::First(), game.model),
                           *ResourceType::Science());
    ask(chosen(std::make_shared<ResearchSpeciesAbility>(2)));
    bar->settle();
    auto plugin = researcher();
    drop(names[0]);
    ASSERT_EQ(plugin->researchedNames().size(), 1u);
    EXPECT_EQ(seat->uiPlayerModel()->resourcesForType(*ResourceType::Science()), 0);
    drop(names[1]);  // the science is spent
    EXPECT_EQ(plugin->researchedNames(), std::vector<std::string>{names[0]});
    // One of the two researches is left, but without science it can't be used. The refusal does
    // not consume it.
    EXPECT_EQ(plugin->researchCount(), 1);
    // Accept needs at least one research, not all that were granted, so the answer goes out with a
    // single technology.
    bar->trigger("accept");
    auto expected = std::make_shared<ResearchRequest>();
    expected->addResearchTechnology(game.model->idxForTechnology(first));
    EXPECT_TRUE(sameAnswer(expected, seat->requestsToSend()->at(1)));
}

TEST_F(PanelActionPluginsTest, CancelAfterAResearchLeavesTheLiveModelAsItWas) {
    player()->setResources(200, *ResourceType::Science());
    auto request = chosen(std::make_shared<ResearchSpeciesAbility>(1));
    const std::string before = stored();
    ask(request);
    bar->settle();
    // Something must really be planned before the cancel, otherwise the comparison of the stored
    // model would prove little.
    drop(offered()[0]);
    ASSERT_EQ(researcher()->researchedNames().size(), 1u);
    bar->trigger("cancel");
    bar->settle();
    EXPECT_TRUE(seat->requestsToSend()->isEmpty());
    // Cancel drops the clone together with the plan, so from here on uiGameModel() is null and
    // must not be dereferenced.
    EXPECT_EQ(seat->uiGameModel(), nullptr);
    EXPECT_EQ(stored(), before);
}

// The interceptor: ion-cannon, nuclear-source, nuclear-drive printed, slot 3 free.
TEST_F(PanelActionPluginsTest, ASecondPartOnOneSlotReplacesTheFirstAndOnlyTheSecondIsSent) {
    // One of each part, so a part that is taken or given back moves its supply between 1 and 0.
    supply("improved-hull", 1);
    supply("electron-computer", 1);
    auto request = chosen(std::make_shared<UpgradeSpeciesAbility>(2));
    EXPECT_TRUE(paused(ask(request)));
    auto plugin = upgrader();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->name(), "HumanPlayerUpgradeActionRequestPlugin");
    bar->settle();
    EXPECT_EQ(bar->text, "UPGRADE_SELECT_PARTS_TEXT");
    EXPECT_EQ(bar->enabled, "010");
    EXPECT_TRUE(ui->ships);

    // Slot 3 is free, so this is a plain addition: upgradeCount goes from 2 to 1 and the clone's
    // only hull leaves its supply. The live supply keeps its hull.
    partOn("improved-hull", 3);
    EXPECT_EQ(plugin->upgradeCount(), 1);
    EXPECT_EQ(bar->enabled, "110");
    EXPECT_EQ(supplyCount(*seat->uiPlayerModel(), "improved-hull"), 0);
    EXPECT_EQ(supplyCount(*player(), "improved-hull"), 1);
    // The replacement first undoes the earlier plan: the hull returns to the supply and its
    // addition is refunded, from 1 to 2. The computer then costs one, which leaves 1 again and not
    // 0.
    partOn("electron-computer", 3);
    EXPECT_EQ(plugin->upgradeCount(), 1);  // the replaced addition is given back
    EXPECT_EQ(supplyCount(*seat->uiPlayerModel(), "improved-hull"), 1);
    EXPECT_EQ(supplyCount(*seat->uiPlayerModel(), "electron-computer"), 0);
    EXPECT_EQ(slotOf(*seat->uiGameModel(), 3)->name(), "electron-computer");
    // There is one planned entry for the slot, not a history of what was dropped on it.
    ASSERT_EQ(plugin->upgradeData().size(), 1u);

    bar->trigger("accept");
    auto expected = std::make_shared<UpgradeRequest>();
    // The answer names the part by its index among the live player's parts. The hull must not
    // appear in it, since it was replaced before accept.
    expected->upgrade(ShipType::Interceptor(), 3, player()->shipPartIndexForName("electron-computer"));
    ASSERT_EQ(seat->requestsToSend()->size(), 2);
    EXPECT_EQ(seat->requestsToSend()->at(0), request);
    EXPECT_TRUE(sameAnswer(expected, seat->requestsToSend()->at(1)));
    bar->settle();
    EXPECT_FALSE(ui->ships);  // closed before the action: closed again
}

TEST_F(PanelActionPluginsTest, DraggingAPlannedPartOffCancelsItsAdditionAndSendsNoRemoval) {
    // Two hulls, so that after the first is placed one is still in the supply. The second drop
    // then can't be refused for want of a part.
    supply("improved-hull", 2);
    ask(chosen(std::make_shared<UpgradeSpeciesAbility>(1)));
    bar->settle();
    auto plugin = upgrader();
    partOn("improved-hull", 3);
    EXPECT_EQ(plugin->upgradeCount(), 0);
    EXPECT_TRUE(called(*ui, "setUserUpgradeDragEnabled"));
    // The additions are at 0, so the plan must stay at its single entry.
    partOn("improved-hull", 3);  // no addition left
    EXPECT_EQ(plugin->upgradeData().size(), 1u);
    // The hull was never on the live blueprint, so taking it off just erases the plan. Its
    // addition is refunded, from 0 to 1, the supply is back at 2, and no removal is recorded.
    partOff(3);
    EXPECT_EQ(plugin->upgradeCount(), 1);
    EXPECT_TRUE(plugin->upgradeData().empty());
    EXPECT_TRUE(plugin->downgradeData().empty());
    EXPECT_EQ(supplyCount(*seat->uiPlayerModel(), "improved-hull"), 2);
    EXPECT_EQ(slotOf(*seat->uiGameModel(), 3), nullptr);
    // With neither additions nor removals left the plan is empty, and accept goes off again.
    EXPECT_EQ(bar->enabled, "010");
}

TEST_F(PanelActionPluginsTest, ARemovalThenAnAdditionOnOneSlotSendsBothTheRemovalFirst) {
    // Before the action the blueprint holds a hull in its free slot.
    game.rules->upgradeShipType(ShipType::Interceptor(), game.model->shipPartForName("improved-hull"), 3,
                                PlayerColor::First(), game.model);
    supply("electron-computer", 1);
    auto request = chosen(std::make_shared<UpgradeSpeciesAbility>(2));
    ask(request);
    bar->settle();
    auto plugin = upgrader();
    partOff(3);
    EXPECT_EQ(bar->enabled, "110");                                      // a removal alone may be accepted
    EXPECT_EQ(supplyCount(*seat->uiPlayerModel(), "improved-hull"), 0);  // a removed part is gone
    // A removal does not use up an addition: both are still available after the slot was emptied.
    EXPECT_EQ(plugin->upgradeCount(), 2);
    partOn("electron-computer", 3);
    bar->trigger("accept");
    auto expected = std::make_shared<UpgradeRequest>();
    // Unlike a planned part that is dragged off, a part the blueprint already had leaves a removal
    // in the answer. It has to come before the addition that fills the same slot.
    expected->downgrade(ShipType::Interceptor(), 3);
    expected->upgrade(ShipType::Interceptor(), 3, player()->shipPartIndexForName("electron-computer"));
    EXPECT_TRUE(sameAnswer(expected, seat->requestsToSend()->at(1)));
}

TEST_F(PanelActionPluginsTest, APartTheBlueprintCannotTakeIsRefusedAndCancelLeavesTheModel) {
    supply("plasma-cannon", 1);
    supply("improved-hull", 1);
    auto request = chosen(std::make_shared<UpgradeSpeciesAbility>(2));
    const std::string before = stored();
    ask(request);
    bar->settle();
    auto plugin = upgrader();
    // Makes sure that the rules themselves refuse the cannon on the clone. One cannon is in the
    // supply, so a missing part can't be the cause of the refusal.
    ASSERT_FALSE(game.rules->canUpgradeShipType(ShipType::Interceptor(), game.model->shipPartForName("plasma-cannon"),
                                                3, PlayerColor::First(), seat->uiGameModel()));
    const int redrawn = count(*ui, "updateShipPanel");
    partOn("plasma-cannon", 3);  // more energy than the blueprint makes
    partOff(0);                  // a printed part stays
    // Both refused drops redraw the panel, so that it shows the unchanged blueprint again after
    // the drag.
    EXPECT_EQ(count(*ui, "updateShipPanel"), redrawn + 2);
    EXPECT_TRUE(plugin->upgradeData().empty());
    EXPECT_TRUE(plugin->downgradeData().empty());
    EXPECT_EQ(plugin->upgradeCount(), 2);
    EXPECT_EQ(bar->enabled, "010");
    EXPECT_EQ(supplyCount(*seat->uiPlayerModel(), "plasma-cannon"), 1);

    // A permitted part still goes in after the refusals, and it gives the cancel below something
    // to undo.
    partOn("improved-hull", 3);
    ASSERT_EQ(plugin->upgradeData().size(), 1u);
    bar->trigger("cancel");
    bar->settle();
    EXPECT_EQ(request->choseActionIndex(), ChooseActionRequest::unsetIndex());
    EXPECT_TRUE(seat->requestsToSend()->isEmpty());
    EXPECT_FALSE(engine->isPaused());
    EXPECT_EQ(stored(), before);
}

}  // namespace
