// A discovery tile taken by a person: the choice in the discovery popup and
// the follow-ups of the ancient bonuses, each prepared on the controllers
// and then answered from the seat's queue.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/HashOrderedMultiSet.h"
#include "orvik/collection/TypedList.h"
#include "runtime/Value.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerDiscoveryEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerResearchEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerUpgradeEvent.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerDiscoveryRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerShipDiscoveryRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerShipPartDiscoveryRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerTechnologyDiscoveryRequestPluginNode.h"
#include "tavimore/logic/player/human/support/HumanSeatFixture.h"
#include "tavimore/logic/request/action/upgrade/ShipUpgradeInfo.h"
#include "tavimore/logic/request/discovery/ChooseShipPartFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/ChooseTechnologyFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/discovery/AncientShipDiscovery.h"
#include "tavimore/model/discovery/AncientShipPartDiscovery.h"
#include "tavimore/model/discovery/AncientTechnologyDiscovery.h"
#include "tavimore/model/discovery/ResourceDiscovery.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

using namespace logic_test_support::scenario;
using tavimore::logic::request::discovery::ChooseShipPartFromDiscoveryRequest;
using tavimore::logic::request::discovery::ChooseTechnologyFromDiscoveryRequest;
using tavimore::logic::request::discovery::DiscoveryRequest;
using tavimore::model::GamePhaseType;
using tavimore::model::ResourceType;
using tavimore::model::ship::ShipType;
namespace events = tavimore::display::navigation::screens::game::controllers::event;
namespace adhoc = tavimore::logic::player::human::plugin::adhoc;
namespace discovery = tavimore::model::discovery;

namespace {

// First, the current player in its action phase, with four tiles: 0
// resources, 1 cruiser, 2 ship part, 3 technology; the tile's sector laid
// on the centre.
class HumanDiscoveryTest : public ::testing::Test, protected humantest::HumanSeatFixture {
protected:
    // Each test gets a fresh fixture, so this runs before every one. The board is cleared before
    // the sector is laid, and the position of a tile in the list is the number a DiscoveryRequest
    // carries: DiscoveryRequest(3) means the technology tile. Reordering the add calls would break
    // the tests that pass bare numbers.
    HumanDiscoveryTest() {
        clearBoard(*game.model);
        game.model->setCurrentPlayerColor(PlayerColor::First());
        game.model->setGamePhase(GamePhaseType::Action());
        auto tiles = orvik::collection::TypedList<discovery::Discovery>::create();
        tiles->add(std::make_shared<discovery::ResourceDiscovery>(2, ResourceType::Money(), 8));
        tiles->add(std::make_shared<discovery::AncientShipDiscovery>(2));
        tiles->add(std::make_shared<discovery::AncientShipPartDiscovery>(2, 0));
        tiles->add(std::make_shared<discovery::AncientTechnologyDiscovery>(2));
        game.model->setDiscoveries(tiles);
        auto sector = makeSector(1, allEdges(), false, {{money()}});
        sector->setOwnerColor(PlayerColor::First());
        // The index is kept because the cruiser test looks up this same hex on the clone, to see
        // that the ship was placed where the discovery lies.
        hex = lay(*game.model, 0, sector)->idx();
        game.model->setCurrentHexIdxWithDiscovery(hex);
    }
    // The whole logged entry must match, so a call logged with arguments has to be searched for
    // with them. The log grows through a test; to prove that a call was made a second time, clear
    // it first.
    static bool called(const humantest::CallLog& log, const std::string& call) {
        return std::find(log.calls.begin(), log.calls.end(), call) != log.calls.end();
    }
    // Nothing settles here: the tests read the request and the queue straight after the dispatch,
    // so they rely on the plugin's handler having run by the time dispatchEvent returns.
    void choose(const char* type) {
        auto event = std::make_shared<events::PopupControllerDiscoveryEvent>(type);
        popups->dispatchEvent(event->reset());
    }
    // The popup controller reports the discovery popup gone.
    void popupHidden() {
        auto event = std::make_shared<events::PopupControllerEvent>(events::PopupControllerEvent::HIDE);
        popups->dispatchEvent(event->resetEvent());
    }
    // The engine, resumed, asks the seat again with the same request.
    runtime::Value askAgainAfterThePopup(const std::shared_ptr<DiscoveryRequest>& request) {
        // An answer alone does not resume the engine after a popup; the hide report does. If the
        // engine is still paused after that, the request is not asked again and an empty value
        // comes back.
        popupHidden();
        return engine->isPaused() ? runtime::Value() : ask(request);
    }
    // The placeholder keeps a name comparison readable when no plugin is active, where calling
    // name() would dereference null.
    std::string activeName() const { return seat->activePlugin() ? seat->activePlugin()->name() : "<none>"; }
    // Asks for the tile, takes the bonus and lands in its follow-up with the bar filled.
    std::shared_ptr<DiscoveryRequest> intoFollowUp(int32_t tile) {
        // The same request object is asked twice. The first ask opens the popup, and BONUS marks
        // the request without queuing it; the second ask finds the mark and reaches the follow-up
        // plugin. The checks are EXPECT because ASSERT needs a function that returns void.
        auto request = std::make_shared<DiscoveryRequest>(tile);
        EXPECT_TRUE(paused(ask(request)));
        choose(events::PopupControllerDiscoveryEvent::BONUS);
        EXPECT_TRUE(request->getDiscovery());
        // This is where an ancient bonus differs from a resource bonus: the request already says
        // that the discovery is taken, but it is held back until the follow-up is accepted.
        EXPECT_EQ(seat->requestsToSend()->size(), 0);
        EXPECT_TRUE(paused(askAgainAfterThePopup(request)));
        // The text and the enabled controls are read by the callers right after this, so the bar
        // has to finish its change first.
        bar->settle();
        return request;
    }

    int32_t hex = 0;
};

}  // namespace

// Choosing points queues the request with getDiscovery() false. The BONUS tap that follows would
// turn it true if the plugin still listened, so the later check on getDiscovery() covers the
// second tap as well as the queue size.
TEST_F(HumanDiscoveryTest, VictoryPointsAreQueuedAtOnceAndNoFollowUpRuns) {
    auto request = std::make_shared<DiscoveryRequest>(1);
    EXPECT_TRUE(paused(ask(request)));
    EXPECT_EQ(activeName(), "HumanPlayerDiscoveryRequestPlugin");
    EXPECT_TRUE(called(*popups, "showDiscoveryPopup"));
    choose(events::PopupControllerDiscoveryEvent::VP);
    choose(events::PopupControllerDiscoveryEvent::BONUS);  // a second tap changes nothing once queued
    EXPECT_TRUE(called(*popups, "hideDiscoveryPopup"));
    EXPECT_EQ(seat->requestsToSend()->size(), 1);
    EXPECT_TRUE(seat->readyToSend());
    // The answer is queued and ready, yet the engine stays paused until the popup controller
    // reports the popup hidden.
    EXPECT_TRUE(engine->isPaused());
    // The answer is the very object that was asked, filled in by the plugin, not a new request.
    // Callers may therefore read the result from the request they hold.
    EXPECT_EQ(answered(askAgainAfterThePopup(request)), request);
    EXPECT_FALSE(request->getDiscovery());
    EXPECT_EQ(engine->pausedCount(), 0);
}

// A resource tile needs no further input, so the seat is ready to send right after BONUS, where
// the ancient tiles still have an empty queue.
TEST_F(HumanDiscoveryTest, AResourceBonusIsQueuedAtOnceWithTheBonusTaken) {
    auto request = std::make_shared<DiscoveryRequest>(0);
    ask(request);
    choose(events::PopupControllerDiscoveryEvent::BONUS);
    EXPECT_TRUE(seat->readyToSend());
    EXPECT_EQ(answered(askAgainAfterThePopup(request)), request);
    EXPECT_TRUE(request->getDiscovery());
}

// Each round must end with its request answered, because all three share one seat and one engine;
// a request left in the queue would be served to the next tile.
TEST_F(HumanDiscoveryTest, EachAncientBonusGoesToItsOwnFollowUp) {
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {1, "HumanPlayerShipDiscoveryRequestPlugin"},
        {2, "HumanPlayerShipPartDiscoveryRequestPlugin"},
        {3, "HumanPlayerTechnologyDiscoveryRequestPlugin"}};
    for (const auto& [tile, plugin] : cases) {
        auto request = intoFollowUp(tile);
        EXPECT_EQ(activeName(), plugin) << tile;
        // Back hands the request to the choice plugin again, which reopens the popup.
        popups->calls.clear();
        // The popup log is empty at this point, so the showDiscoveryPopup expected below can come
        // only from the reopening. Back also takes the mark off the request, which is why asking
        // again leads to the choice and not to the follow-up.
        bar->trigger("back");
        EXPECT_FALSE(request->getDiscovery()) << tile;
        EXPECT_EQ(seat->uiGameModel(), nullptr) << tile;
        EXPECT_TRUE(paused(settleAndAskAgain(request))) << tile;
        EXPECT_EQ(activeName(), "HumanPlayerDiscoveryRequestPlugin") << tile;
        EXPECT_TRUE(called(*popups, "showDiscoveryPopup")) << tile;
        choose(events::PopupControllerDiscoveryEvent::VP);
        EXPECT_EQ(answered(askAgainAfterThePopup(request)), request);
    }
}

TEST_F(HumanDiscoveryTest, TheCruiserIsPreviewedOnTheCloneAndAcceptQueuesTheBonus) {
    // Read from the live player before the preview exists, so that it serves as the base for both
    // the clone (one more) and the live model (the same).
    const int32_t cruisers = player()->shipsForType(*ShipType::Cruiser());
    auto request = intoFollowUp(1);
    EXPECT_EQ(bar->text, "DISCOVERY_SHIP_TEXT");
    // In the enabled string the first digit belongs to accept and the last to back: "101" offers
    // both, "001" offers back alone.
    EXPECT_EQ(bar->enabled, "101");
    auto clone = seat->uiGameModel();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(seat->uiPlayerModel()->shipsForType(*ShipType::Cruiser()), cruisers + 1);
    // The preview changes two places on the clone, the player's count of cruisers and the sector
    // on the discovery's hex. Both have to agree.
    EXPECT_EQ(clone->boardModel()->hexModelForIndex(hex)->sector()->shipsPerPlayerAndType(*PlayerColor::First(),
                                                                                          *ShipType::Cruiser()),
              1);
    EXPECT_EQ(player()->shipsForType(*ShipType::Cruiser()), cruisers);  // the live model is untouched
    EXPECT_TRUE(called(*ui, "updateShipPanel"));
    bar->trigger("accept");
    bar->trigger("accept");
    EXPECT_EQ(seat->requestsToSend()->size(), 1);
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    EXPECT_TRUE(request->getDiscovery());
    // The clone lives only as long as the follow-up; once the request is answered, the seat gives
    // it up.
    EXPECT_EQ(seat->uiGameModel(), nullptr);
}

TEST_F(HumanDiscoveryTest, AtTheCruiserLimitOnlyBackIsOffered) {
    const auto& cruiser = *ShipType::Cruiser();
    // The limit must be reached on the live player before the follow-up starts, since the preview
    // is built from the live state. Taking the number from the species keeps the test valid if the
    // profile changes.
    player()->setShips(player()->species()->shipsLimitForType(cruiser), cruiser);
    auto request = intoFollowUp(1);
    EXPECT_EQ(bar->text, "DISCOVERY_SHIP_LIMIT_TEXT");
    EXPECT_EQ(bar->enabled, "001");
    // Equal counts show that no cruiser was added to the preview, where the ordinary case has one
    // more on the clone than on the live player.
    EXPECT_EQ(seat->uiPlayerModel()->shipsForType(cruiser), player()->shipsForType(cruiser));
}

TEST_F(HumanDiscoveryTest, TheShipPartDroppedOnABlueprintIsQueuedAfterTheDiscovery) {
    auto request = intoFollowUp(2);
    EXPECT_EQ(bar->text, "DISCOVERY_PART_TEXT");
    EXPECT_EQ(bar->enabled, "101");
    EXPECT_FALSE(popups->info);
    EXPECT_TRUE(ui->ships);
    const auto part = game.model->shipPartsFromDiscoveries()->at(0);
    EXPECT_TRUE(seat->uiPlayerModel()->shipParts()->contains(runtime::Value(part)));

    // A drag comes as two events. STARTED names the part and makes the plugin ask for the valid
    // slots; FINISHED adds the ship type and the slot, here slot 1 of the Interceptor, and moves
    // the part out of the spare parts on the clone.
    auto started = std::make_shared<events::UIControllerUpgradeEvent>(events::UIControllerUpgradeEvent::STARTED);
    ui->dispatchEvent(started->resetPart(part->name()));
    EXPECT_TRUE(called(*ui, "updateValidSlotsForUpgrade"));
    auto finished = std::make_shared<events::UIControllerUpgradeEvent>(events::UIControllerUpgradeEvent::FINISHED);
    ui->dispatchEvent(finished->resetPart(part->name(), ShipType::Interceptor(), 1));
    EXPECT_FALSE(seat->uiPlayerModel()->shipParts()->contains(runtime::Value(part)));

    bar->trigger("accept");
    // The order in the queue matters: the discovery itself is answered first, and the choice of
    // part answers the question that follows it. The size is asserted so that at(1) is not reached
    // on a shorter queue.
    ASSERT_EQ(seat->requestsToSend()->size(), 2);
    EXPECT_EQ(seat->requestsToSend()->at(0), request);
    auto choice = std::dynamic_pointer_cast<ChooseShipPartFromDiscoveryRequest>(seat->requestsToSend()->at(1));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->shipPartFromDiscoveryIdx(), 0);
    ASSERT_EQ(choice->shipPartsToAdd()->size(), 1);
    const auto& added = choice->shipPartsToAdd()->at(0);
    EXPECT_EQ(added->shipType(), ShipType::Interceptor());
    EXPECT_EQ(added->shipPartIndexOnDesign(), 1);
    EXPECT_EQ(added->shipPartIndex(), 0);
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    // The second answer was queued by the same accept, so this ask is served at once, without a
    // pause or another popup.
    EXPECT_EQ(answered(ask(choice)), choice);
    EXPECT_TRUE(popups->info);
    EXPECT_FALSE(ui->ships);  // hidden again: it was not shown before
}

// Accept is open from the start for a part, so the drag is optional. The choice is still queued as
// the second answer, but with an empty list of parts to add.
TEST_F(HumanDiscoveryTest, AShipPartAcceptedWithoutADragStaysSpare) {
    auto request = intoFollowUp(2);
    bar->trigger("accept");
    ASSERT_EQ(seat->requestsToSend()->size(), 2);
    auto choice = std::dynamic_pointer_cast<ChooseShipPartFromDiscoveryRequest>(seat->requestsToSend()->at(1));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->shipPartsToAdd()->size(), 0);
}

TEST_F(HumanDiscoveryTest, TheTechnologyWaitsForADropAndIsChosenByItsLiveIndex) {
    auto request = intoFollowUp(3);
    EXPECT_EQ(bar->text, "RESEARCH_SELECT_FREE_TECH_TEXT");
    // Unlike the ship and the part, a technology has no default, so accept stays closed until one
    // is dropped.
    EXPECT_EQ(bar->enabled, "001");
    EXPECT_TRUE(ui->research);
    EXPECT_TRUE(ui->technology);
    bar->trigger("accept");  // nothing dropped yet
    EXPECT_EQ(seat->requestsToSend()->size(), 0);

    const std::string name = "plasma-cannon";
    auto dropped = std::make_shared<events::UIControllerResearchEvent>(events::UIControllerResearchEvent::FINISHED);
    ui->dispatchEvent(dropped->resetTechnologyName(name));
    EXPECT_EQ(bar->enabled, "101");
    // The drop is applied to the clone's track at once, while the live track must not have it
    // before the answer is carried out.
    EXPECT_TRUE(seat->uiPlayerModel()->technologyTrack()->hasTechnologyWithName(name));
    EXPECT_FALSE(player()->technologyTrack()->hasTechnologyWithName(name));

    bar->trigger("accept");
    ASSERT_EQ(seat->requestsToSend()->size(), 2);
    EXPECT_EQ(seat->requestsToSend()->at(0), request);
    auto choice = std::dynamic_pointer_cast<ChooseTechnologyFromDiscoveryRequest>(seat->requestsToSend()->at(1));
    ASSERT_NE(choice, nullptr);
    // The index is compared with the live model's, because the clone has already had the
    // technology moved and is thrown away once the answer is sent.
    EXPECT_EQ(choice->choseIndex(), game.model->idxForTechnologyName(name));
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    EXPECT_FALSE(ui->research);
    EXPECT_FALSE(ui->technology);
}

// Asking the seat has already run processRequest() on the plugin that is now active, so the direct
// call below is the second one and must raise the error.
TEST_F(HumanDiscoveryTest, AFollowUpAskedTwiceIsAnError) {
    auto request = intoFollowUp(3);
    auto* plugin = dynamic_cast<adhoc::HumanPlayerTechnologyDiscoveryRequestPluginNode*>(seat->activePlugin().get());
    ASSERT_NE(plugin, nullptr);
    EXPECT_ERROR(plugin->processRequest(), runtime::error::Error, "invalid state, processRequest() called twice?");
}
