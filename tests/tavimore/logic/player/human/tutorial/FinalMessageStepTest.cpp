// The tutorial's last step: every action at the third round's first choice,
// its page, and the controls' help screen once that page is closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/notice/Notice.h"
#include "engine/ui/Button.h"
#include "quandrel/core/Node.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorSprite.h"
#include "tavimore/display/navigation/events/NavigatorPopupEvent.h"
#include "tavimore/display/support/NavigatorScene.h"
#include "tavimore/display/support/TestMenuPopups.h"
#include "tavimore/logic/player/human/support/HumanSeatFixture.h"
#include "tavimore/logic/player/human/tutorial/FinalMessageChooseActionRequestPlugin.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/ColonizeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

using namespace logic_test_support::scenario;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::model::GamePhaseType;
namespace abilities = tavimore::model::speciesability;
namespace core = tavimore::model::speciesability::coreability;
namespace tutorial = tavimore::logic::player::human::tutorial;
namespace ev = tavimore::display::navigation::events;
using Journal = std::vector<std::string>;

namespace {

const std::string FINAL_PAGE = "tutorial_round_three_final_message.html";

// The script's own seat under a game root that stands in the scene of a
// real navigator, whose test popups note what they show; First holds all
// seven actions of a turn.
class FinalStepTest : public ::testing::Test, protected humantest::HumanSeatFixture {
protected:
    // The base fixture has already put a plain human seat under the root. That seat is taken out
    // and the root is moved into the navigator's scene before the tutorial seat is added, so First
    // has one seat and its pages reach a navigator that the tests can read.
    FinalStepTest() {
        nav.navigator->setPopupFactory(factory);
        // A HIDE event adds "hidden" to the same journal as the popups' own entries, so a
        // comparison with the whole journal holds just as long as nothing has been hidden.
        nav.navigator->addEventListener(ev::NavigatorPopupEvent::HIDE, quandrel::event::Listener::keyed(this, [this] {
                                            journal.push_back("hidden");
                                        }));
        seat->removeFromParent();
        game.root->removeFromParent();
        nav.scene->addNode(game.root);
        seat = quandrel::core::Node::create<tutorial::TutorialPlayerNode>(player());
        game.root->addNode(seat);
        clearBoard(*game.model);
        game.model->setCurrentPlayerColor(PlayerColor::First());
        game.model->setGamePhase(GamePhaseType::Action());
        auto actions = player()->availableActions();
        actions->clear();
        // The order of these adds fixes the indexes a request is answered with: explore 0,
        // research 1, upgrade 2, build 3, move 4, colonize 5, pass 6.
        actions->add(std::make_shared<abilities::ExploreSpeciesAbility>());
        actions->add(std::make_shared<abilities::ResearchSpeciesAbility>());
        actions->add(std::make_shared<abilities::UpgradeSpeciesAbility>());
        actions->add(std::make_shared<abilities::BuildSpeciesAbility>());
        actions->add(std::make_shared<abilities::MoveSpeciesAbility>());
        actions->add(std::make_shared<core::ColonizeSpeciesAbility>());
        actions->add(std::make_shared<core::PassSpeciesAbility>());
        player()->setCurrentColonyShips(0);
    }
    // Moves the game to a step key, which is the live round and the size of the player's action
    // history. The history is emptied and refilled with that many moves; their kind does not
    // matter to the key. at(2, 0) leaves it empty, at(1, 11) puts in eleven.
    void at(int32_t round, int32_t actions) {
        game.model->setCurrentRound(round);
        player()->actionHistory()->clear();
        for (int32_t i = 0; i < actions; ++i) {
            player()->actionHistory()->add(std::make_shared<abilities::MoveSpeciesAbility>());
        }
    }
    // The reveals and closes of the navigator's clock run to their ends (a close
    // and the reveal that waited for it).
    void run(double seconds = 0.6) {
        // Time passes in six slices, 0.1 s each for the default 0.6, and not in one jump, so that
        // a reveal which begins when a close ends still gets clock time of its own.
        for (int32_t i = 0; i < 6; ++i) nav.advance(seconds / 6);
        // Six rounded slices can add up to slightly less than the whole; this tiny step carries
        // the clock past the end.
        nav.advance(1e-6);
    }
    // Presses the next button of the popup the factory made last, so the page must have been made
    // by then. The ASSERT leaves this helper alone: with no page up the failure is recorded, but
    // the calling test runs on.
    void pressContinue() {
        auto popup = std::dynamic_pointer_cast<displaytest::TutorialPopup>(factory->last);
        ASSERT_TRUE(popup) << "no tutorial page is up";
        engine::notice::Notice triggered(engine::ui::Button::TRIGGERED);
        popup->next->dispatchNotice(triggered);
    }
    // Tells what is on display now, while made() counts what was ever built. "-" stands for no
    // popup and also for one that is not a PlainPopup.
    std::string shownLabel() const {
        auto popup =
            std::dynamic_pointer_cast<displaytest::PlainPopup>(nav.navigator->navigatorDisplay()->popupDisplay());
        return popup ? popup->label : "-";
    }
    // Counts whole entries since the journal was last cleared, so a popup that has closed again
    // still counts.
    int32_t made(const std::string& label) const {
        return static_cast<int32_t>(std::count(journal.begin(), journal.end(), "made " + label));
    }
    // Uses the class name because the final step keeps the node name of the normal choice it
    // narrows, so name() could not tell the two apart.
    std::string activeClass() const {
        return seat->activePlugin() ? seat->activePlugin()->getClass().name() : "<none>";
    }
    // Lists what the UI clone of the player offers, in order. Without a clone the list is empty,
    // which is how a choice that was not narrowed looks here.
    std::vector<std::string> cloneActions() const {
        std::vector<std::string> names;
        if (auto clone = seat->uiPlayerModel()) {
            for (int32_t i = 0; i < clone->availableActions()->size(); ++i) {
                names.push_back(clone->availableActions()->at(i)->getClass().name());
            }
        }
        return names;
    }
    std::shared_ptr<ChooseActionRequest> choice() { return std::make_shared<ChooseActionRequest>(PlayerColor::First()); }

    // The journal outlives the navigator, whose teardown still takes a page off.
    Journal journal;
    std::shared_ptr<displaytest::TestPopupFactory> factory = std::make_shared<displaytest::TestPopupFactory>(&journal);
    // Declared last and so destroyed first: the factory and the journal still exist while it is
    // torn down, and so does the game root held by the base class.
    displaytest::NavigatorScene nav;
};

}  // namespace

TEST_F(FinalStepTest, AtTwoZeroEveryActionIsOfferedWithTheFinalPage) {
    at(2, 0);
    auto request = choice();
    EXPECT_TRUE(paused(ask(request)));
    EXPECT_EQ(activeClass(), "FinalMessageChooseActionRequestPlugin");
    // The node name is still that of the normal choice, although the class is the final step's.
    EXPECT_EQ(seat->activePlugin()->name(), "HumanPlayerChooseActionRequestPlugin");
    EXPECT_EQ(cloneActions(),
              (std::vector<std::string>{"ExploreSpeciesAbility", "ResearchSpeciesAbility", "UpgradeSpeciesAbility",
                                        "BuildSpeciesAbility", "MoveSpeciesAbility", "ColonizeSpeciesAbility",
                                        "PassSpeciesAbility"}));
    // The page is revealed on the navigator's clock, so the journal is read after the clock has
    // run.
    run();
    EXPECT_EQ(journal, (Journal{"made tutorial", "page on " + FINAL_PAGE}));
    // The person's choice is the normal one, looked up in the live list.
    bar->settle();
    // Research is the second action First was given, hence index 1 in the live list.
    bar->trigger("research");
    EXPECT_EQ(request->choseActionIndex(), 1);
}

TEST_F(FinalStepTest, ClosingTheFinalPageOpensTheHelpScreenOnce) {
    at(2, 0);
    auto request = choice();
    ask(request);
    run();
    // Refreshed again before the page is closed: still one help screen.
    seat->resetActivePlugin();
    bar->settle();
    // With the active plugin dropped, this ask sets the step up afresh and puts the page up a
    // second time. The count of two pages at the end of the test rests on it.
    ask(request);
    run();
    // Two showings of the page have not opened the help screen; it takes the close.
    EXPECT_EQ(made("help"), 0);
    pressContinue();
    run();
    EXPECT_EQ(made("help"), 1);
    EXPECT_EQ(shownLabel(), "help");
    // The help screen's own close opens nothing more.
    nav.navigator->hideHelpScreenPopup(true);
    run();
    EXPECT_EQ(shownLabel(), "-");
    EXPECT_EQ(made("help"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "page on " + FINAL_PAGE), 2);
}

TEST_F(FinalStepTest, AnActionChosenBeforeThePageIsClosedStillLeadsToTheHelpScreen) {
    at(2, 0);
    auto request = choice();
    ask(request);
    run();
    bar->settle();
    bar->trigger("research");
    EXPECT_EQ(request->choseActionIndex(), 1);
    // The answered request is asked again and goes to another plugin, so the page is still up when
    // its step is no longer the active one. The close below must lead to the help screen all the
    // same.
    settleAndAskAgain(request);
    EXPECT_NE(activeClass(), "FinalMessageChooseActionRequestPlugin");
    pressContinue();
    run();
    EXPECT_EQ(shownLabel(), "help");
}

// A popup up before the page makes the page wait; its close is no close of
// the page and opens nothing.
TEST_F(FinalStepTest, APopupThePageWaitsForOpensNoHelpScreenWhenItCloses) {
    nav.navigator->showConfirmationPopup("Leave?", "text", "YES", "NO", false);
    at(2, 0);
    ask(choice());
    // One run covers both the confirmation popup's close and the reveal of the page that waited
    // for it.
    run();
    EXPECT_EQ(shownLabel(), "tutorial");
    EXPECT_EQ(made("help"), 0);
    EXPECT_EQ(journal.back(), "page on " + FINAL_PAGE);
    pressContinue();
    run();
    EXPECT_EQ(shownLabel(), "help");
    EXPECT_EQ(made("help"), 1);
}

// A resumed tutorial at the last step shows the page again, and its close
// opens the help screen again.
TEST_F(FinalStepTest, AResumeAtTheLastStepShowsThePageAndTheHelpScreenAgain) {
    at(2, 0);
    for (int32_t pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        seat->resetActivePlugin();
        bar->settle();
        ask(choice());
        run();
        EXPECT_EQ(journal.back(), "page on " + FINAL_PAGE);
        pressContinue();
        run();
        EXPECT_EQ(shownLabel(), "help");
        // The journal is not cleared between the passes, so the count grows from 1 to 2.
        EXPECT_EQ(made("help"), pass + 1);
        // The help screen is closed and its close run out, so the second pass starts with nothing
        // on display.
        nav.navigator->hideHelpScreenPopup(true);
        run();
    }
}

TEST_F(FinalStepTest, OffItsKeyTheChoiceIsTheNormalOneAndAClosedPageOpensNoHelpScreen) {
    struct Case {
        int32_t round;
        int32_t actions;
    };
    // The neighbours of (2, 0): one action later, one round later, and (1, 11), the key of the
    // script's step just before it.
    for (const Case& c : {Case{2, 1}, Case{3, 0}, Case{1, 11}}) {
        SCOPED_TRACE(std::to_string(c.round) + ", " + std::to_string(c.actions));
        seat->resetActivePlugin();
        bar->settle();
        // Emptied for each case, so the counts of made popups below start from zero.
        journal.clear();
        at(c.round, c.actions);
        EXPECT_TRUE(paused(ask(choice())));
        EXPECT_EQ(activeClass(), "HumanPlayerChooseActionRequestPluginNode");
        // The normal choice works on the live model and makes no clone, unlike the final step,
        // which clones even though it offers every action.
        EXPECT_EQ(seat->uiGameModel(), nullptr);
        run();
        EXPECT_EQ(made("tutorial"), 0);
        // Another page closed at this moment opens nothing.
        nav.navigator->showTutorialPopup(true, "tutorial_round_two_pass.html");
        run();
        // This page was put up through the navigator and not by the final step, so its close has
        // no help screen to open.
        pressContinue();
        run();
        EXPECT_EQ(made("help"), 0);
        EXPECT_EQ(shownLabel(), "-");
    }
}
