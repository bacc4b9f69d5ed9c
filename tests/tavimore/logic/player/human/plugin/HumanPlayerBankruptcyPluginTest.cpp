// A bankrupt person gives up sectors on the UI clone until the upkeep can
// be paid; the answer lists them in the order given up, with every cube
// that went back to a production track.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/player/human/plugin/upkeep/HumanPlayerBankruptcyRequestPluginNode.h"
#include "tavimore/logic/request/check/AnswerCheck.h"
#include "tavimore/logic/player/human/support/PanelPluginFixture.h"
#include "tavimore/logic/request/upkeep/BankruptcyRequest.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/population/PopulationTrack.h"

using namespace logic_test_support::scenario;
using tavimore::logic::request::upkeep::BankruptcyRequest;
using tavimore::model::GamePhaseType;
using tavimore::model::ResourceType;
namespace upkeep = tavimore::logic::player::human::plugin::upkeep;

namespace {

// First, in its upkeep, owns A (a Science and a Materials cube), B (a cube
// on an any-resource place) and the empty C; its money is set so that the
// rules ask for `toGiveUp` sectors.
class HumanBankruptcyTest : public ::testing::Test, protected humantest::PanelPluginFixture {
protected:
    // Lays the three sectors in a row of steps that build on each other: phase and current player
    // first, then the sectors with their cubes, then discs and tracks. The money is left to owe(),
    // which each test calls with its own target.
    HumanBankruptcyTest() {
        clearBoard(*game.model);
        game.model->setCurrentPlayerColor(PlayerColor::First());
        game.model->setGamePhase(GamePhaseType::Upkeep());
        // One planet with two places, science and materials. Each cube there has a single track to
        // go back to, so giving up this sector needs no popup.
        a = layOwn(0, makeSector(1, allEdges(), false, {{science(), materials()}}));
        b = layOwn(hexAt(*game.model, 0)->hexModelForDirection(*F())->idx(),
                   makeSector(201, allEdges(), false, {{universal()}}));
        c = layOwn(hexAt(*game.model, 0)->hexModelForDirection(*B())->idx(), makeSector(202, allEdges()));
        // Discs well above the start, so that giving up three leaves the seat in the game.
        auto& influence = *player()->influenceTrack();
        // Eight steps above the start index.
        influence.setInfluenceIndex(influence.influenceStartIndex() + 8);
        // Room on every production track for the cubes that come back.
        for (const auto& type : ResourceType::all()) player()->populationTrack()->setIncomeIndex(type, 3);
    }
    // Makes the sector First's and fills each population place before it is laid. Returns the
    // board index, which the tests use for taps and for the expected answers.
    int32_t layOwn(int32_t idx, const std::shared_ptr<Sector>& sector) {
        sector->setOwnerColor(PlayerColor::First());
        for (int32_t p = 0; p < sector->planets()->size(); ++p) {
            const auto& places = *sector->planets()->at(p)->populationPlaces();
            for (int32_t q = 0; q < places.size(); ++q) places.at(q)->setIsOccupied(true);
        }
        return lay(*game.model, idx, sector)->idx();
    }
    // Looks for a money value at which the rules themselves ask for the wanted number. It starts
    // at 60 and goes down to -59, keeps the first match and leaves the player with that sum. No
    // upkeep figures are written into the tests, so a change to those figures moves the sum found,
    // not the expectations.
    void owe(int32_t toGiveUp) {
        for (int32_t money = 60; money > -60; --money) {
            player()->setResources(money, *ResourceType::Money());
            if (game.rules->influencesToRemoveForBankruptcy(player(), game.model) == toGiveUp) return;
        }
        // A fatal failure returns from this helper, which is why it is void; the calling test
        // itself still goes on.
        FAIL() << "no money makes the rules ask for " << toGiveUp;
    }
    // Null when another plugin or none is active, so the tests assert the result before using it.
    std::shared_ptr<upkeep::HumanPlayerBankruptcyRequestPluginNode> plugin() const {
        return std::dynamic_pointer_cast<upkeep::HumanPlayerBankruptcyRequestPluginNode>(seat->activePlugin());
    }
    // Takes the player as a parameter, so the same reading works for the live player and for the
    // clone. Each cube that goes back lowers the index by one.
    static int32_t income(const tavimore::model::player::PlayerModel& player, const std::shared_ptr<ResourceType>& t) {
        return player.populationTrack()->incomeIndexForResourceType(t);
    }
    // Valid while the request is open: once the answer has been taken the seat has no clone any
    // more.
    std::shared_ptr<Sector> cloneSector(int32_t idx) const { return hexAt(*seat->uiGameModel(), idx)->sector(); }
    // Copies the targets into a map sorted by name, so the comparison does not depend on the order
    // in which they are visited.
    static std::map<std::string, int32_t> counts(const BankruptcyRequest& request) {
        std::map<std::string, int32_t> byName;
        request.populationTargets()->forEach(
            [&byName](const std::shared_ptr<ResourceType>& type, const int32_t& count) { byName[type->name] = count; });
        return byName;
    }
    // The list holds untyped values, so each one is read as a number and cast; the order is kept
    // because the tests check it.
    static std::vector<int32_t> ints(const orvik::collection::ArrayList& list) {
        std::vector<int32_t> values;
        for (int32_t i = 0; i < list.size(); ++i) values.push_back(static_cast<int32_t>(list.get(i).number()));
        return values;
    }

    // Board indexes of the three sectors, filled in by the constructor.
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
};

TEST_F(HumanBankruptcyTest, TheSeatGivesUpSectorsUntilSolventAndListsThemInOrder) {
    owe(2);
    // Both start values are read from the live player before the request; the later steps are
    // measured against them.
    const int32_t science = income(*player(), ResourceType::Science());
    const int32_t materials = income(*player(), ResourceType::Materials());
    auto request = std::make_shared<BankruptcyRequest>();
    EXPECT_TRUE(paused(ask(request)));
    auto bankruptcy = plugin();
    ASSERT_NE(bankruptcy, nullptr);
    EXPECT_EQ(bankruptcy->highlightedIdxes(), (std::vector<int32_t>{a, b, c}));
    EXPECT_FALSE(popups->info);
    bar->settle();
    EXPECT_EQ(bar->text, "BANKRUPTCY_REMOVE_MULTI_TEMPLATE");
    ASSERT_EQ(infoBar->textParams.size(), 1u);
    EXPECT_EQ(infoBar->textParams[0].number(), 2);
    EXPECT_TRUE(called(*bar, "appendControls 100"));
    // The first flag is the one that follows accept: it turns to 1 when the answer may be given.
    EXPECT_EQ(bar->enabled, "000");
    // Asking the plugin to process again while its displays are up has to raise an error instead
    // of setting them up twice.
    EXPECT_ERROR(bankruptcy->processRequest(), runtime::error::Error, "displays already set up");

    // A: its single-resource cubes go home by themselves; no popup.
    bankruptcy->onHexSelected(a);
    // A reference into the clone, used up to the last accept, after which the clone is dropped.
    auto& clone = *seat->uiPlayerModel();
    EXPECT_EQ(cloneSector(a)->ownerColor(), nullptr);
    EXPECT_EQ(income(clone, ResourceType::Science()), science - 1);
    EXPECT_EQ(income(clone, ResourceType::Materials()), materials - 1);
    ASSERT_EQ(bankruptcy->bankruptcyData().size(), 1u);
    // The two ones are A's science cube and its materials cube, noted so that they can be restored
    // if A is taken back.
    EXPECT_EQ(bankruptcy->bankruptcyData()[0].initiallyRemoved, (upkeep::BankruptcyData::Counts{0, 1, 1}));
    // Two sectors were owed and one is given up, so the text changes to the singular.
    EXPECT_EQ(bar->text, "BANKRUPTCY_REMOVE_SINGLE_TEXT");
    EXPECT_FALSE(bankruptcy->popupVisible());
    // The live model is untouched.
    EXPECT_EQ(hexAt(*game.model, a)->sector()->ownerColor(), PlayerColor::First());
    EXPECT_EQ(income(*player(), ResourceType::Science()), science);

    // B: its any-resource cube waits for the popup; taps meanwhile are ignored.
    bankruptcy->onHexSelected(b);
    EXPECT_TRUE(bankruptcy->popupVisible());
    EXPECT_EQ(bankruptcy->selectedIdx(), b);
    bar->settle();
    EXPECT_TRUE(called(*popups, "showPopulationCleanupPopup 1 0"));
    EXPECT_EQ(bar->text, "CLEAN_UP_POPULATION_TEXT");
    EXPECT_EQ(bar->enabled, "000");
    bankruptcy->onHexSelected(c);
    bankruptcy->onHexSelected(a);
    EXPECT_EQ(cloneSector(c)->ownerColor(), PlayerColor::First());
    // A and B are listed; the ignored taps neither added C nor took A back.
    EXPECT_EQ(bankruptcy->bankruptcyData().size(), 2u);
    bar->trigger("accept");  // not done yet
    EXPECT_TRUE(bankruptcy->popupVisible());
    // Sends B's cube to the materials track and reports the popup as complete, which switches
    // accept on.
    countingPopups->cleanup(ResourceType::Materials(), -1, true);
    EXPECT_EQ(bar->enabled, "100");
    bar->trigger("accept");
    EXPECT_FALSE(bankruptcy->popupVisible());
    // One materials cube from A and one from B: two below the start.
    EXPECT_EQ(income(clone, ResourceType::Materials()), materials - 2);
    bar->settle();
    EXPECT_TRUE(called(*popups, "hidePopulationCleanupPopup"));
    EXPECT_EQ(bar->text, "BANKRUPTCY_DONE_MULTI_TEMPLATE");
    // The number is now the count of sectors given up, where at the start it was the count still
    // owed.
    EXPECT_EQ(infoBar->textParams[0].number(), 2);
    EXPECT_EQ(bar->enabled, "100");

    // Nothing is left to give up: C stays; A is taken back, with its places and cubes.
    bankruptcy->onHexSelected(c);
    EXPECT_EQ(cloneSector(c)->ownerColor(), PlayerColor::First());
    bankruptcy->onHexSelected(a);
    EXPECT_EQ(cloneSector(a)->ownerColor(), PlayerColor::First());
    EXPECT_TRUE(cloneSector(a)->planets()->at(0)->populationPlaces()->at(0)->isOccupied());
    EXPECT_TRUE(cloneSector(a)->planets()->at(0)->populationPlaces()->at(1)->isOccupied());
    EXPECT_EQ(income(clone, ResourceType::Science()), science);
    // A's cube is back on its planet while B's stays on the track, so the index goes from two
    // below the start to one below.
    EXPECT_EQ(income(clone, ResourceType::Materials()), materials - 1);
    EXPECT_EQ(bar->text, "BANKRUPTCY_REMOVE_SINGLE_TEXT");
    bar->trigger("accept");  // one sector still to go
    EXPECT_EQ(seat->requestsToSend()->size(), 0);
    // A is given up a second time, now after B. This is what makes the expected answer B, A
    // instead of A, B.
    bankruptcy->onHexSelected(a);
    EXPECT_EQ(bar->text, "BANKRUPTCY_DONE_MULTI_TEMPLATE");

    bar->trigger("accept");
    // A second accept must not queue the answer again; the size check that follows expects one.
    bar->trigger("accept");
    EXPECT_EQ(seat->requestsToSend()->size(), 1);
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    EXPECT_EQ(ints(*request->hexIndexesToRemove()), (std::vector<int32_t>{b, a}));
    // Materials 2 is one cube from A and the one chosen for B; science 1 is A's. Giving A up twice
    // has not counted its cubes twice.
    EXPECT_EQ(counts(*request), (std::map<std::string, int32_t>{{"materials", 2}, {"science", 1}}));
    // The answer passes the check a replayed log goes through.
    EXPECT_EQ(tavimore::logic::request::check::AnswerCheck::fault(BankruptcyRequest(), *request, PlayerColor::First(),
                                                                  game.model, *game.rules),
              "");
    EXPECT_EQ(seat->uiGameModel(), nullptr);
    EXPECT_TRUE(popups->info);
    EXPECT_EQ(engine->pausedCount(), 0);
    // The plugin just answers. B still belongs to First on the live board, as applying the answer
    // is not its work.
    EXPECT_EQ(hexAt(*game.model, b)->sector()->ownerColor(), PlayerColor::First());
}

TEST_F(HumanBankruptcyTest, OneSectorGivenUpSaysSoInTheSingular) {
    owe(1);
    auto request = std::make_shared<BankruptcyRequest>();
    ask(request);
    auto bankruptcy = plugin();
    ASSERT_NE(bankruptcy, nullptr);
    bar->settle();
    EXPECT_EQ(bar->text, "BANKRUPTCY_REMOVE_SINGLE_TEXT");
    // C has no cubes, so one tap settles it without a popup and accept is available at once.
    bankruptcy->onHexSelected(c);
    EXPECT_EQ(bar->text, "BANKRUPTCY_DONE_SINGLE_TEMPLATE");
    EXPECT_EQ(bar->enabled, "100");
    // A hex the seat did not own at the start does nothing.
    bankruptcy->onHexSelected(hexAt(*game.model, 0)->hexModelForDirection(*FR())->idx());
    EXPECT_EQ(bankruptcy->bankruptcyData().size(), 1u);
    bar->trigger("accept");
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    EXPECT_EQ(ints(*request->hexIndexesToRemove()), (std::vector<int32_t>{c}));
    // An empty sector sends nothing back to a track, so no resource is listed.
    EXPECT_TRUE(counts(*request).empty());
}

TEST_F(HumanBankruptcyTest, WhenNoGivingUpCanHelpTapsStillGiveUpAndAcceptStaysOff) {
    // The rules answer -1 when no number of sectors would be enough, and owe() finds a sum at
    // which they do.
    owe(-1);
    auto request = std::make_shared<BankruptcyRequest>();
    ask(request);
    auto bankruptcy = plugin();
    ASSERT_NE(bankruptcy, nullptr);
    bar->settle();
    EXPECT_EQ(bar->text, "BANKRUPTCY_INVALID_COMBINATION_TEXT");
    EXPECT_EQ(bar->enabled, "000");
    bankruptcy->onHexSelected(c);
    // The tap still works on the clone, although it cannot make the seat solvent.
    EXPECT_EQ(cloneSector(c)->ownerColor(), nullptr);
    EXPECT_EQ(bar->text, "BANKRUPTCY_INVALID_COMBINATION_TEXT");
    // Accept is off, so this trigger must leave the queue empty and the game paused on the open
    // request.
    bar->trigger("accept");
    EXPECT_EQ(seat->requestsToSend()->size(), 0);
    EXPECT_TRUE(engine->isPaused());
}

}  // namespace
