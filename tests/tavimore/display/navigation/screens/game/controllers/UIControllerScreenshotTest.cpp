/*
 * Draws the whole HUD for one rich mid-game position and compares the picture with a stored
 * reference. The model is built by hand first, then a scene with fake rules is set around it, the
 * controller's update methods fill each part of the HUD for the current seat, and the HUD is put
 * on a pixel scene and captured. The picture depends on every value set here, so a change to the
 * model, the rules or the order of the seats calls for a new reference.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/AnimationClock.h"
#include "engine/support/PixelTestSupport.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "tavimore/display/support/MidGameHud.h"
#include "tavimore/display/support/UIControllerScene.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/reputation/ReputationTile.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipPartFactory.h"
#include "tavimore/model/ship/ShipType.h"

namespace {

using tavimore::model::ResourceType;
using tavimore::model::ship::ShipPartFactory;
using tavimore::model::ship::ShipType;

constexpr uint32_t kClear = 0x060A18;
constexpr const char* kReferences = "tavimore/display/reference";

// A four-seat standard game from the game model factory, carried by hand to
// the middle of round 5: an offer on the research track, technologies,
// resources, production and influence of the second seat (the current
// one), a fitted blueprint, an ambassador and a reputation tile, two seats
// passed and a traitor.
tavimore::model::GameModelNodePtr midGame(game_model_test_support::Factories& factories,
                                          tavimore::model::research::technology::TechnologyFactory& deckFactory) {
    auto model = factories.standard(game_model_test_support::firstSeats(4), 777);
    auto deck = deckFactory.technologiesForGameType(tavimore::model::GameType::Standard());
    // The 0 appears twice, so one technology is on offer with two copies. The remainder below
    // keeps each index inside a shorter deck: with 80 entries, 90 would become 10. It needs a deck
    // that is not empty.
    for (int32_t i : {0, 0, 3, 9, 14, 17, 22, 30, 33, 41, 47, 52, 56, 60, 66, 71, 77, 83, 90}) {
        model->researchTrack()->addTechnology(deck->at(i % deck->size()));
    }
    // Rounds count from zero in the model, so 4 is shown as round 5.
    model->setCurrentRound(4);
    model->setGamePhase(tavimore::model::GamePhaseType::Action());
    const auto& seats = *model->playerModels();
    auto order = orvik::collection::TypedList<tavimore::model::PlayerColor>::create();
    // The order starts with seat 1, the current one, and ends with seats 3 and 0, the two that
    // have passed.
    for (int32_t i : {1, 2, 3, 0}) order->add(seats.at(i)->color());
    model->setPlayerOrder(order);
    model->setCurrentPlayerColor(seats.at(1)->color());
    model->passOrder()->add(seats.at(3)->color());
    model->passOrder()->add(seats.at(0)->color());
    model->setTraitorPlayerColor(seats.at(2)->color());
    auto& seat = *seats.at(1);
    seat.setResources(7, *ResourceType::Money());
    seat.setResources(12, *ResourceType::Science());
    seat.setResources(9, *ResourceType::Materials());
    // These are places on the income tracks, not amounts.
    seat.populationTrack()->setMoneyIncomeIndex(3);
    seat.populationTrack()->setScienceIncomeIndex(4);
    seat.populationTrack()->setMaterialsIncomeIndex(2);
    seat.influenceTrack()->setInfluenceIndex(6);
    // No remainder is taken here, so the deck must hold at least 34 entries. Entries 9 and 33 are
    // also on offer above, while 2 is not.
    for (int32_t i : {2, 9, 33}) seat.technologyTrack()->addTechnology(deck->at(i));
    seat.setShips(3, *ShipType::Interceptor());
    seat.setShips(1, *ShipType::Cruiser());
    // The parts its technologies gave it.
    for (const std::string& name : {ShipPartFactory::plasmaCannonShipPart(), ShipPartFactory::improvedHullShipPart(),
                                    ShipPartFactory::positronComputerShipPart()}) {
        // A name missing from the model's parts gives null, and the part is then left out.
        if (auto part = ShipPartFactory::shipPartWithName(name, *model->shipParts())) {
            seat.shipParts()->addCount(runtime::Value(part), 1);
        }
    }
    auto fusion = ShipPartFactory::shipPartWithName(ShipPartFactory::fusionSourceShipPart(), *model->shipParts());
    if (fusion) {
        seat.shipParts()->addCount(runtime::Value(fusion), 1);
        // The fusion source is both counted among the seat's parts and fitted in slot 1 of its
        // cruiser, so the panel shows it in both places.
        model->shipDesignForTypeAndPlayerColor(*ShipType::Cruiser(), seat.color())->setShipPart(fusion, 1);
    }
    seat.reputationTrack()->setReputationTile(
        std::make_shared<tavimore::model::reputation::AmbassadorTile>(1, seats.at(2)->color()), 0);
    seat.reputationTrack()->setReputationTile(std::make_shared<tavimore::model::reputation::ReputationTile>(3), 1);
    return model;
}

}  // namespace

// The HUD as the UI controller leaves it when a mid-game seat is announced:
// every refresher run for the current seat, the four side panels in place.
TEST(UIControllerScreenshot, TheHudRefreshedFromAMidGameModel) {
    enginetest::PixelScene scene(1024, 745, kClear);
    // Where no pixel scene can be had, the test is skipped with the reason and does not fail.
    if (!scene.available()) GTEST_SKIP() << scene.why();
    // Fixes the phase of the pulsing glow, so the capture does not depend on when it is taken.
    displaytest::setPulsePhase(2.5);
    static game_model_test_support::Factories factories;
    // The model needs a deck before the scene exists, so the test creates a technology factory of
    // its own for it.
    auto deckFactory = quandrel::core::Node::create<tavimore::model::research::technology::TechnologyFactory>();
    displaytest::UIControllerScene s(midGame(factories, *deckFactory));
    s.rules->vpRange = {6, 9};
    // Lights part of the offer and leaves the rest dark: a technology costing 8 passes, one
    // costing 9 does not.
    s.rules->research = [](const auto& t) { return t.cost() <= 8; };
    s.rules->discount = 1;
    s.rules->upgradeAny = [](const auto&) { return true; };
    s.rules->formRelations = true;
    auto& c = *s.controller;
    c.updateRoundOrder();
    // Null stands for the current seat here and in the updates below, which is seat 1 of the
    // model.
    c.updateResourcesAndInfluence(nullptr, true, true);
    c.updateAvailableActions();
    c.updateResearchPanel(nullptr, true, false);
    c.updateTechnologyPanel();
    c.updateDiplomacyPanel(nullptr, true, false);
    c.updateShipPanel(nullptr, true, true, true, true, false, false);
    scene.root->addChild(s.hud);

    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "hud_refreshed_mid_game", 8, 200, kReferences));
    // Locals are destroyed in reverse order, so the controller scene goes before the pixel scene.
    // The HUD is detached first, so the root does not still hold it at that point.
    scene.root->removeChildren();
}
