#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/support/PixelTestSupport.h"
#include "orvik/collection/TypedList.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/game/ui/popups/StartDiplomacyPopupDisplay.h"
#include "tavimore/display/support/MidGameHud.h"
#include "tavimore/display/support/PopupControllerScene.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace {

using displaytest::PopupControllerScene;
namespace model = tavimore::model;
namespace popups = tavimore::display::game::ui::popups;
using model::ResourceType;
using model::ship::ShipType;

constexpr uint32_t kClear = 0x05070D;
constexpr const char* kReferences = "tavimore/display/reference";

model::GameModelNodePtr fourSeatGame() {
    static game_model_test_support::Factories factories;
    return factories.standard(game_model_test_support::firstSeats(4));
}

// A four-seat game under the controller, the first seat to play, with the
// screen's clocks held still.
class PopupChoiceScreenshot : public ::testing::Test {
protected:
    PopupChoiceScreenshot() : scene(1024, 745, kClear), s(fourSeatGame()) {
        displaytest::stillClocks();
        displaytest::setPulsePhase(2.5);
        s.completeAll();
        s.model->setCurrentPlayerColor(seat(0)->color());
    }
    const std::shared_ptr<model::player::PlayerModel>& seat(int i) const { return s.model->playerModels()->at(i); }
    // The seat's home: the first hex of the board with a sector.
    std::pair<int32_t, std::shared_ptr<model::board::sector::Sector>> home() const {
        for (const auto& hex : *s.model->boardModel()->hexModels()) {
            if (hex->sector()) return {hex->idx(), hex->sector()};
        }
        return {0, nullptr};
    }
    // The game screen's HUD (a mid-game HUD behind the dim) with the popup, drawn offscreen.
    ::testing::AssertionResult looksLike(const char* reference) {
        displaytest::fillHud(s.ui());
        scene.root->addChild(s.screen->sprite);
        engine::texture::Bitmap drawn = scene.capture();
        scene.root->removeChildren();
        return enginetest::matchesReference(drawn, reference, 8, 200, kReferences);
    }
    // The drawing context comes first, as the screen's art expects.
    enginetest::PixelScene scene;
    PopupControllerScene s;
};

std::shared_ptr<model::board::sector::PopulationPlace> anyTypePlace(bool advanced, bool occupied) {
    auto types = orvik::collection::TypedList<ResourceType>::create();
    for (const auto& t : ResourceType::all()) types->add(t);
    auto p = std::make_shared<model::board::sector::PopulationPlace>();
    p->initialize(*types, advanced);
    p->setIsOccupied(occupied);
    return p;
}

}  // namespace

// Look at tests/tavimore/display/reference/popup_choice_exchange.png: the
// first seat's stocks (money 7, science 2, materials 5) with money chosen,
// two steps given for science, plus and minus both usable.
TEST_F(PopupChoiceScreenshot, TheTradePopupAfterTwoSteps) {
    if (!scene.available()) GTEST_SKIP() << scene.why();
    seat(0)->setResources(7, *ResourceType::Money());
    seat(0)->setResources(2, *ResourceType::Science());
    seat(0)->setResources(5, *ResourceType::Materials());
    s.controller->showExchangeResourcesPopup(false);
    auto popup = s.ui().popupDisplay();
    for (int i = 0; i < 2; ++i) {
        popups::PopupNotice plus("plusTriggeredExchangeResourcesPopupDisplayEvent");
        popup->dispatchNotice(plus);
    }
    EXPECT_TRUE(looksLike("popup_choice_exchange"));
}

// Look at tests/tavimore/display/reference/popup_choice_planet_colonization.png:
// a white planet of two places (the first populated, the second advanced)
// offering money and materials, science dimmed.
TEST_F(PopupChoiceScreenshot, TheWhitePlanetColonizationPopup) {
    if (!scene.available()) GTEST_SKIP() << scene.why();
    auto places = orvik::collection::TypedList<model::board::sector::PopulationPlace>::create();
    places->add(anyTypePlace(false, true));
    places->add(anyTypePlace(true, false));
    auto planet = std::make_shared<model::board::sector::Planet>(places);
    s.controller->showPlanetColonizationPopup(false, 204, planet, true, false, true);
    EXPECT_TRUE(looksLike("popup_choice_planet_colonization"));
}

// Look at tests/tavimore/display/reference/popup_choice_orbital_colonization.png:
// an empty orbital offering money and science, materials never.
TEST_F(PopupChoiceScreenshot, TheOrbitalColonizationPopup) {
    if (!scene.available()) GTEST_SKIP() << scene.why();
    s.controller->showOrbitalColonizationPopup(false, 204, std::make_shared<model::board::sector::Orbital>(), true,
                                               true);
    EXPECT_TRUE(looksLike("popup_choice_orbital_colonization"));
}

// Look at tests/tavimore/display/reference/popup_choice_propose_diplomacy.png:
// the three other players as ambassadors in the rules' order, the
// middle one chosen and turned into its resource buttons (money full: dimmed). The
// diplomacy track is slid out: the layer keeps a proposal clear of the
// track, and three ambassadors are wider than the room right of it.
TEST_F(PopupChoiceScreenshot, TheProposalAfterChoosingAnAmbassador) {
    if (!scene.available()) GTEST_SKIP() << scene.why();
    s.ui().setDiplomacyTrackVisibility(0);
    s.rules->partners = {seat(3)->color(), seat(1)->color(), seat(2)->color()};
    const auto& track = seat(0)->populationTrack();
    track->setMoneyIncomeIndex(track->moneyIncomeSize() - 1);
    s.controller->showProposeDiplomacyPopup(false);
    popups::PopupNotice ambassador(popups::StartDiplomacyPopupDisplay::AMBASSADOR_TRIGGERED_EVENT, 1);
    s.ui().popupDisplay()->dispatchNotice(ambassador);
    EXPECT_TRUE(looksLike("popup_choice_propose_diplomacy"));
}

// Look at tests/tavimore/display/reference/popup_choice_reply_diplomacy.png:
// the model's third player (of the colour Second) proposes; the first
// player's materials track is full.
TEST_F(PopupChoiceScreenshot, TheReplyToAProposal) {
    if (!scene.available()) GTEST_SKIP() << scene.why();
    const auto& track = seat(0)->populationTrack();
    track->setMaterialsIncomeIndex(track->materialsIncomeSize() - 1);
    s.controller->showReplyDiplomacyPopup(false, seat(2)->color());
    EXPECT_TRUE(looksLike("popup_choice_reply_diplomacy"));
}

// Look at tests/tavimore/display/reference/popup_choice_move.png: the
// first seat's home holding two interceptors and a dreadnought; the cruiser
// card dimmed; each card with its move distance and blueprint.
TEST_F(PopupChoiceScreenshot, TheMovePopupFromTheHomeSector) {
    if (!scene.available()) GTEST_SKIP() << scene.why();
    auto [hex, sector] = home();
    const auto& color = *seat(0)->color();
    sector->setShips(2, color, *ShipType::Interceptor());
    sector->setShips(0, color, *ShipType::Cruiser());
    sector->setShips(1, color, *ShipType::Dreadnought());
    s.controller->showMoveShipPopup(false, seat(0)->color(), hex);
    EXPECT_TRUE(looksLike("popup_choice_move"));
}

// Look at tests/tavimore/display/reference/popup_choice_build.png: 5
// materials build interceptors and cruisers, not the dreadnought or the
// starbase (no technology); the orbital allowed by the rules, the monolith not.
TEST_F(PopupChoiceScreenshot, TheBuildPopupWithFiveMaterials) {
    if (!scene.available()) GTEST_SKIP() << scene.why();
    auto [hex, sector] = home();
    seat(0)->setResources(5, *ResourceType::Materials());
    seat(0)->setShips(1, *ShipType::Interceptor());
    s.rules->structureAllowed = [](const std::shared_ptr<model::structure::SpaceStructureType>& type, int32_t) {
        return type == model::structure::SpaceStructureType::Orbital();
    };
    s.controller->showBuildPopup(false, hex);
    EXPECT_TRUE(looksLike("popup_choice_build"));
}

// Look at tests/tavimore/display/reference/popup_choice_explore.png: the
// first tile of the middle stack guarded by two ancient ships.
TEST_F(PopupChoiceScreenshot, TheExplorePopupOfOneSector) {
    if (!scene.available()) GTEST_SKIP() << scene.why();
    auto sector = s.model->middleSectors()->at(0);
    sector->setShips(2, *model::PlayerColor::Ancient(), *ShipType::Interceptor());
    s.controller->showExplorePopup(false, {sector->sectorNumber()});
    EXPECT_TRUE(looksLike("popup_choice_explore"));
}

// Look at tests/tavimore/display/reference/popup_choice_explore_two.png: the
// first two tiles of the outer stack side by side.
TEST_F(PopupChoiceScreenshot, TheExplorePopupOfTwoSectors) {
    if (!scene.available()) GTEST_SKIP() << scene.why();
    const auto& outer = s.model->outerSectors();
    s.controller->showExplorePopup(false, {outer->at(0)->sectorNumber(), outer->at(1)->sectorNumber()});
    EXPECT_TRUE(looksLike("popup_choice_explore_two"));
}
