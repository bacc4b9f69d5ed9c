// The explore action by hand: hex, sector, turn and control, one answer per
// hex, and a cancel that leaves the game as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "orvik/object/ObjectOutputStream.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "quandrel/core/ContainerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexRotationEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerExplorationEvent.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerExploreActionRequestPluginNode.h"
#include "tavimore/logic/player/human/support/HumanSeatFixture.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/ExploreRequest.h"
#include "tavimore/logic/request/action/ExploreWithManySectorsRequest.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/board/HexModelType.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

using namespace logic_test_support::scenario;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::logic::request::action::ExploreRequest;
using tavimore::logic::request::action::ExploreWithManySectorsRequest;
using tavimore::model::GamePhaseType;
namespace abilities = tavimore::model::speciesability;
namespace core = tavimore::model::speciesability::coreability;
namespace action = tavimore::logic::player::human::plugin::action;
namespace events = tavimore::display::navigation::screens::game::controllers::event;
using Plugin = action::HumanPlayerExploreActionRequestPluginNode;
using Step = Plugin::Step;

namespace {

// Writes the whole model out as JSON text, so two strings taken before and after a step show a
// change in any streamed field, not just in those a test thinks of. It relies on an unchanged
// model giving the same text twice.
std::string streamed(const std::shared_ptr<tavimore::model::GameModelNode>& model) {
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(model), "model");
    return output.takeJsonData().toJSONString();
}

// First owns the centre, whose wormholes open as given; it may explore
// (index 0) or pass. The inner stack is made to order. The board's events
// are sent from a stand-in node in the board controller's place (the
// plugin draws nothing without a real board).
class HumanExploreTest : public ::testing::Test, protected humantest::HumanSeatFixture {
protected:
    HumanExploreTest() {
        auto controllers = game.root->getNodeByName("Controllers");
        std::dynamic_pointer_cast<quandrel::core::ContainerNode>(controllers)->addNode(board);
        clearBoard(*game.model);
        game.model->setCurrentPlayerColor(PlayerColor::First());
        game.model->setGamePhase(GamePhaseType::Action());
    }
    // The species' counts; the centre's open edges; the inner stack, top first.
    void setUp(int32_t hexes, int32_t sectors, const std::vector<Dir>& centre,
               const std::vector<std::shared_ptr<Sector>>& stack) {
        // GoogleTest calls SetUp, not this method, so each test has to call it itself before
        // asking the seat. The abilities are cleared first so that explore is sure to be at index
        // 0, the index that chosen() sets.
        auto actions = player()->availableActions();
        actions->clear();
        actions->add(std::make_shared<abilities::ExploreSpeciesAbility>(hexes, sectors));
        actions->add(std::make_shared<core::PassSpeciesAbility>());
        auto sector = makeSector(1, centre);
        sector->setOwnerColor(PlayerColor::First());
        lay(*game.model, 0, sector);
        auto inner = orvik::collection::TypedList<Sector>::create();
        // The first tile given is the first one drawn. With {101, 102}, rejecting 101 brings up
        // 102.
        for (const auto& tile : stack) inner->add(tile);
        game.model->setInnerSectors(inner);
    }
    // The action is already picked in this request, so asking the seat leads straight to the
    // explore plugin. With the index unset, the same request leads to the choice of action
    // instead.
    std::shared_ptr<ChooseActionRequest> chosen() {
        auto request = std::make_shared<ChooseActionRequest>(PlayerColor::First());
        request->setChoseActionIndex(0);
        return request;
    }
    // Null when another plugin, or none, is active, so a test can check that the explore plugin is
    // the one running.
    std::shared_ptr<Plugin> plugin() const { return std::dynamic_pointer_cast<Plugin>(seat->activePlugin()); }
    // Reads the direction's column and row as board coordinates, which gives the neighbour of the
    // centre and of no other hex.
    static int32_t next(const Dir& direction) { return hexIndex(direction->col, direction->row); }
    static bool called(const humantest::CallLog& log, const std::string& call) {
        return std::find(log.calls.begin(), log.calls.end(), call) != log.calls.end();
    }
    // Reads the clone's track, so it may be called only while the plugin holds a clone.
    int32_t cloneInfluence() const { return seat->uiPlayerModel()->influenceTrack()->influenceIndex(); }

    // The person's hands.
    void tap(int32_t idx) {
        auto event = std::make_shared<events::BoardControllerHexEvent>(events::BoardControllerHexEvent::SELECTED);
        board->dispatchEvent(event->resetHex(idx));
    }
    // One drag through the given turns, each relative to where it began.
    void drag(const std::vector<Dir>& turns) {
        using Rotation = events::BoardControllerHexRotationEvent;
        auto began = std::make_shared<Rotation>(Rotation::BEGAN);
        board->dispatchEvent(began->resetRotation(F()));
        // The turns are not added up within one drag. drag({FR(), BR()}) ends two sixth-turns from
        // its start, not three, because BR() replaces FR(). The next BEGAN then counts from the
        // position reached so far.
        for (const auto& turn : turns) {
            auto changed = std::make_shared<Rotation>(Rotation::CHANGED);
            board->dispatchEvent(changed->resetRotation(turn));
        }
    }
    // An index from 0 keeps that sector of those shown in the popup; -1 rejects what was drawn.
    void choose(int32_t index) {
        auto event = std::make_shared<events::PopupControllerExplorationEvent>(
            events::PopupControllerExplorationEvent::SELECTED);
        popups->dispatchEvent(event->resetIndex(index));
        bar->settle();
    }
    void accept() {
        bar->trigger("accept");
        bar->settle();
    }
    // The answers the explore state asks for, in order.
    std::vector<std::shared_ptr<ExploreRequest>> sent(int32_t count) {
        // The fresh request passed to ask() only poses the question; what comes back is the next
        // answer from the seat's queue. An answer of another type becomes null in the list, and
        // the count must not exceed the answers queued.
        std::vector<std::shared_ptr<ExploreRequest>> answers;
        for (int32_t i = 0; i < count; ++i) {
            answers.push_back(std::dynamic_pointer_cast<ExploreRequest>(answered(ask(std::make_shared<ExploreRequest>()))));
        }
        return answers;
    }

    std::shared_ptr<quandrel::core::ContainerNode> board =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("BoardController");
};

TEST_F(HumanExploreTest, APersonKeepsTurnsAndHoldsASectorAndOneAnswerIsSent) {
    // The target lies Forward of the centre, so a sector there joins it through its own Back side.
    // 101 opens only Forward and needs three sixth-turns; 102 opens Back and fits as it is drawn.
    // The other tests build on the same pair.
    setUp(1, 1, {F()}, {makeSector(101, {F()}), makeSector(102, {B()})});
    const int32_t target = next(F());
    // setUp() fills the inner stack alone, so the rest of the test makes sense only if the target
    // draws from that ring.
    ASSERT_EQ(hexAt(*game.model, target)->hexModelType(), tavimore::model::board::HexModelType::Inner());
    // Both values are taken before the first ask, as the base for everything the clone does
    // afterwards.
    const std::string live = streamed(game.model);
    const int32_t discs = player()->influenceTrack()->influenceIndex();

    auto request = chosen();
    EXPECT_TRUE(paused(ask(request)));
    ASSERT_NE(plugin(), nullptr);
    EXPECT_EQ(cloneInfluence(), discs + 1);  // the action's own disc
    EXPECT_FALSE(popups->info);
    bar->settle();
    EXPECT_EQ(bar->text, "EXPLORE_SELECT_HEX_TEXT");
    EXPECT_TRUE(called(*bar, "appendControls 010"));
    EXPECT_EQ(plugin()->createIdxesToExplore(), std::vector<int32_t>{target});

    tap(next(B()));  // not explorable
    EXPECT_EQ(plugin()->step(), Step::HexChoice);
    tap(target);
    bar->settle();
    EXPECT_EQ(plugin()->step(), Step::SectorChoice);
    EXPECT_EQ(bar->text, "EXPLORE_SELECT_SECTOR_TEXT");
    EXPECT_TRUE(called(*popups, "showExplorePopup"));
    choose(0);
    EXPECT_TRUE(called(*popups, "hideExplorePopup"));
    EXPECT_EQ(plugin()->step(), Step::Turning);
    EXPECT_EQ(bar->text, "EXPLORE_ROTATE_SECTOR_TEXT");
    EXPECT_TRUE(called(*bar, "appendControls 100"));
    // Facing Forward, 101's only wormhole looks away from the centre.
    EXPECT_EQ(bar->enabled, "001");
    accept();  // disabled: nothing happens
    EXPECT_EQ(plugin()->step(), Step::Turning);
    tap(target);  // taps while turning are ignored
    EXPECT_EQ(plugin()->step(), Step::Turning);

    // Two drags of one and two sixth-turns: three from Forward, joined to the centre.
    drag({FR()});
    EXPECT_EQ(bar->enabled, "001");
    drag({FR(), BR()});
    // One sixth-turn from the first drag plus two from the second make three, which is Back. The
    // wormhole now meets the centre's, and accept opens.
    EXPECT_EQ(hexAt(*seat->uiGameModel(), target)->sector()->direction(), B());
    EXPECT_EQ(bar->enabled, "101");

    accept();
    EXPECT_EQ(plugin()->step(), Step::ControlChoice);
    EXPECT_EQ(bar->text, "EXPLORE_TAKE_CONTROL_TEXT");
    EXPECT_EQ(bar->enabled, "101");
    // Control is taken by default on reaching this step: one disc for the action and one for the
    // sector. Each tap below gives the second disc back or lays it again.
    EXPECT_EQ(cloneInfluence(), discs + 2);
    tap(next(B()));  // any hex gives the sector up, and takes it again
    EXPECT_EQ(cloneInfluence(), discs + 1);
    EXPECT_EQ(hexAt(*seat->uiGameModel(), target)->sector()->ownerColor(), nullptr);
    tap(target);
    EXPECT_EQ(cloneInfluence(), discs + 2);

    // Back to turning and accepted again: the same disc count.
    bar->trigger("back");
    bar->settle();
    EXPECT_EQ(plugin()->step(), Step::Turning);
    EXPECT_EQ(cloneInfluence(), discs + 1);
    // Back has returned the sector's disc, so accepting again must end at two discs over the start
    // and not at three.
    accept();
    EXPECT_EQ(cloneInfluence(), discs + 2);
    EXPECT_EQ(streamed(game.model), live);  // only the clone has changed

    bar->trigger("accept");
    bar->trigger("accept");  // a second accept queues nothing twice
    // One entry is the chosen action itself, the other the answer for the single hex.
    ASSERT_EQ(seat->requestsToSend()->size(), 2);
    EXPECT_TRUE(seat->requestColonizationAfterAction());
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    auto answers = sent(1);
    ASSERT_NE(answers[0], nullptr);
    // The many-sector request is itself an ExploreRequest, so the first cast would let it through.
    // This check shows that an ability drawing one sector sends the plain type.
    EXPECT_EQ(std::dynamic_pointer_cast<ExploreWithManySectorsRequest>(answers[0]), nullptr);
    EXPECT_EQ(answers[0]->hexIndex(), target);
    EXPECT_EQ(answers[0]->hexDirection(), B());
    EXPECT_TRUE(answers[0]->isTakeControl());
    EXPECT_FALSE(answers[0]->isCanceled());
    EXPECT_FALSE(seat->readyToSend());
    EXPECT_EQ(engine->pausedCount(), 0);
}

TEST_F(HumanExploreTest, TwoHexesARejectionThenAKeptSectorWithoutCancelAfterTheFirst) {
    setUp(2, 1, {F()}, {makeSector(101, {F()}), makeSector(102, {B()})});
    const int32_t target = next(F());
    auto request = chosen();
    ask(request);
    bar->settle();
    tap(target);
    bar->settle();
    choose(-1);
    // The hex is empty again and 102 is on top: the second hex, without cancel.
    EXPECT_EQ(plugin()->step(), Step::HexChoice);
    // A rejection uses up one of the two explores, and the clone alone records 101 as discarded.
    EXPECT_EQ(plugin()->exploresLeft(), 1);
    EXPECT_EQ(game.model->discardInnerSectors()->size(), 0);
    EXPECT_EQ(seat->uiGameModel()->discardInnerSectors()->size(), 1);
    // The first hex choice logged the same controls entry, so without clearing the log the
    // negative check below would find the old one.
    bar->calls.clear();
    bar->settle();
    EXPECT_EQ(bar->text, "EXPLORE_SELECT_HEX_TEXT");
    EXPECT_FALSE(called(*bar, "appendControls 010"));
    bar->trigger("cancel");  // not offered any more
    // A cancel would have unset the index; that it is still 0 shows the action stands.
    EXPECT_EQ(request->choseActionIndex(), 0);

    tap(target);
    bar->settle();
    choose(0);
    EXPECT_EQ(bar->enabled, "101");  // 102 faces the centre already
    // The first accept fixes the rotation and the second confirms control. Since this was the last
    // hex, the second one also queues all the answers.
    accept();
    accept();
    // The action and one answer for each of the two hexes, with the rejection counted as an answer
    // too.
    ASSERT_EQ(seat->requestsToSend()->size(), 3);
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    auto answers = sent(2);
    // A rejected hex is still reported by its index, marked as canceled and without a direction or
    // control.
    EXPECT_EQ(answers[0]->hexIndex(), target);
    EXPECT_TRUE(answers[0]->isCanceled());
    EXPECT_EQ(answers[0]->hexDirection(), nullptr);
    EXPECT_FALSE(answers[0]->isTakeControl());
    EXPECT_EQ(answers[1]->hexIndex(), target);
    EXPECT_FALSE(answers[1]->isCanceled());
    EXPECT_EQ(answers[1]->hexDirection(), F());
}

TEST_F(HumanExploreTest, WhenNothingIsLeftToExploreTheRemainingAnswersSayNothing) {
    // Two hexes, two sectors drawn, one tile in the stack: the single popup,
    // and still the many-sector answers.
    setUp(2, 2, {F()}, {makeSector(102, {B()})});
    auto request = chosen();
    ask(request);
    bar->settle();
    tap(next(F()));
    bar->settle();
    EXPECT_EQ(bar->text, "EXPLORE_SELECT_SECTORS_TEXT");
    choose(0);
    accept();
    accept();
    // One of the two explores is unused, but with the stack empty the plugin counts none as left
    // and finishes.
    EXPECT_EQ(plugin()->exploresLeft(), 0);
    // The number of answers follows the ability's two hexes and not the tiles drawn, so the unused
    // explore is filled with a canceled answer that has hex 0 and sector number -1.
    ASSERT_EQ(seat->requestsToSend()->size(), 3);
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    auto answers = sent(2);
    auto kept = std::dynamic_pointer_cast<ExploreWithManySectorsRequest>(answers[0]);
    auto nothing = std::dynamic_pointer_cast<ExploreWithManySectorsRequest>(answers[1]);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(nothing, nullptr);
    EXPECT_EQ(kept->selectedSectorNumbers()->get(0).number(), 102);
    EXPECT_EQ(nothing->hexIndex(), 0);
    EXPECT_TRUE(nothing->isCanceled());
    EXPECT_EQ(nothing->selectedSectorNumbers()->get(0).number(), -1);
}

TEST_F(HumanExploreTest, AllRejectedAsksForNoColonization) {
    setUp(1, 1, {F()}, {makeSector(101, {F()})});
    // Set to true beforehand so that the false seen at the end must come from the plugin and not
    // from a starting value.
    seat->setRequestColonizationAfterAction(true);
    auto request = chosen();
    ask(request);
    bar->settle();
    tap(next(F()));
    bar->settle();
    choose(-1);
    EXPECT_FALSE(seat->requestColonizationAfterAction());
    ASSERT_EQ(seat->requestsToSend()->size(), 2);
}

TEST_F(HumanExploreTest, WithoutAFreeDiscTheSectorStaysOwnerlessAndTapsChangeNothing) {
    setUp(1, 1, {F()}, {makeSector(102, {B()})});
    auto& track = *player()->influenceTrack();
    // The reference is to the live track. One step below the maximum, the action's disc brings the
    // clone to the maximum, and nothing remains for the sector.
    track.setInfluenceIndex(track.influenceMaxIndex() - 1);  // the action's disc is the last
    auto request = chosen();
    ask(request);
    bar->settle();
    tap(next(F()));
    bar->settle();
    choose(0);
    accept();
    EXPECT_EQ(bar->text, "EXPLORE_CANT_TAKE_CONTROL_INF_TEXT");
    // In the ordinary case this tap would switch control; here the owner stays null and the disc
    // count stays at the maximum.
    tap(next(F()));
    EXPECT_EQ(hexAt(*seat->uiGameModel(), next(F()))->sector()->ownerColor(), nullptr);
    EXPECT_EQ(cloneInfluence(), track.influenceMaxIndex());
    accept();
    ASSERT_EQ(seat->requestsToSend()->size(), 2);
    EXPECT_FALSE(std::dynamic_pointer_cast<ExploreRequest>(seat->requestsToSend()->at(1))->isTakeControl());
}

TEST_F(HumanExploreTest, ACancelLeavesTheGameAsItWasAndGoesBackToTheChoice) {
    // The centre opens on two sides, which makes two hexes explorable and the later tap a valid
    // target, so that only the cancel can be the reason it selects nothing.
    setUp(1, 1, {F(), B()}, {makeSector(101, {F()}), makeSector(102, {B()})});
    seat->setRequestColonizationAfterAction(true);
    const std::string live = streamed(game.model);
    auto request = chosen();
    ask(request);
    bar->settle();
    EXPECT_EQ(plugin()->createIdxesToExplore().size(), 2u);
    bar->trigger("cancel");
    tap(next(F()));  // after the cancel a tap selects nothing
    EXPECT_EQ(plugin()->selectedIdx(), Plugin::NO_HEX);
    EXPECT_EQ(request->choseActionIndex(), ChooseActionRequest::unsetIndex());
    EXPECT_FALSE(seat->requestColonizationAfterAction());
    EXPECT_TRUE(seat->requestsToSend()->isEmpty());
    // The plugin is still active between the cancel and this call, which is what lets the test tap
    // it once more. Settling the bar is what releases the engine.
    bar->settle();
    EXPECT_EQ(engine->pausedCount(), 0);
    // The same request object is asked again; its index is now unset, so it reaches the choice of
    // action.
    EXPECT_TRUE(paused(ask(request)));
    EXPECT_EQ(seat->activePlugin()->name(), "HumanPlayerChooseActionRequestPlugin");
    EXPECT_EQ(seat->uiGameModel(), nullptr);
    EXPECT_TRUE(popups->info);
    EXPECT_EQ(streamed(game.model), live);
}

// The tap on the hex is the one step that sets this apart from the cancel that succeeds: once the
// plugin is at the sector choice, the action index must stay 0.
TEST_F(HumanExploreTest, CancelIsRefusedOnceASectorIsDrawn) {
    setUp(1, 1, {F()}, {makeSector(101, {F()})});
    auto request = chosen();
    ask(request);
    bar->settle();
    tap(next(F()));
    bar->settle();
    bar->trigger("cancel");
    EXPECT_EQ(request->choseActionIndex(), 0);
    EXPECT_EQ(plugin()->step(), Step::SectorChoice);
}

TEST_F(HumanExploreTest, AHexOfNoRingHasNoStackToTestTheConnectionWith) {
    setUp(1, 1, {F()}, {makeSector(102, {B()})});
    ask(chosen());
    bar->settle();
    tap(next(F()));
    bar->settle();
    choose(0);
    // The type is removed after the sector has been placed, because the earlier steps need it to
    // draw from a stack. The drag below turns nothing, but it still runs the connection test,
    // which reads the type again.
    hexAt(*seat->uiGameModel(), next(F()))->setHexModelType(nullptr);
    EXPECT_ERROR(drag({F()}), runtime::error::ArgumentError, "unhandled hex type: null");
}

TEST_F(HumanExploreTest, KeepingTheRightOfTwoSectorsDiscardsTheLeftOne) {
    // Two sectors are drawn per hex, so 101 and 102 are shown and 103 is not. Index 1 keeps 102,
    // 101 goes to the discard pile, and one of the three tiles is left on the clone's stack.
    setUp(1, 2, {F()}, {makeSector(101, {F()}), makeSector(102, {B()}), makeSector(103, {B()})});
    auto request = chosen();
    ask(request);
    bar->settle();
    tap(next(F()));
    bar->settle();
    choose(1);
    const auto& clone = *seat->uiGameModel();
    EXPECT_EQ(hexAt(clone, next(F()))->sector()->sectorNumber(), 102);
    ASSERT_EQ(clone.discardInnerSectors()->size(), 1);
    EXPECT_EQ(clone.discardInnerSectors()->at(0)->sectorNumber(), 101);
    EXPECT_EQ(clone.innerSectors()->size(), 1);  // 103 stays on the stack
    // 102 already faces the centre with its open side, so the rotation can be accepted without a
    // drag.
    accept();
    accept();
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    auto kept = std::dynamic_pointer_cast<ExploreWithManySectorsRequest>(sent(1)[0]);
    ASSERT_NE(kept, nullptr);
    // The answer names the kept sector alone; the discarded 101 is not listed.
    EXPECT_EQ(kept->selectedSectorNumbers()->size(), 1);
    EXPECT_EQ(kept->selectedSectorNumbers()->get(0).number(), 102);
    EXPECT_EQ(kept->hexIndex(), next(F()));
    EXPECT_EQ(game.model->innerSectors()->size(), 3);  // the live stack is untouched
}

}  // namespace
