/*
 * Builds a game that stands in the middle of a battle and puts a person's seat into it, with
 * recording controllers around the seat and a real board controller. The constructor prepares the
 * model first, then the seats, then the node tree with the screen, and last draws the tiles. A
 * test then passes a request to ask(), ends the animations with settle(), acts through the bar or
 * the board, and reads the result with queued(). The other helpers find units and record hits for
 * the requests.
 */
#include "tavimore/logic/player/human/support/BattleSeatScene.h"

#include <stdexcept>

#include "engine/assets/AssetStore.h"
#include "orvik/collection/ArrayList.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/support/BattleScene.h"
#include "tavimore/display/support/BoardLayers.h"
#include "tavimore/display/support/HudArt.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/logic/support/BattleScenario.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/FleetUnit.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/shippartability/CannonShipPartAbility.h"
#include "tavimore/model/ship/shippartability/MissileShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ShieldShipPartAbility.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace humantest {

using quandrel::core::Node;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;
namespace scenario = logic_test_support::scenario;

// ScreenNode is given as the parent class; GameScreenFace is a further C++ base that the
// registration doesn't mention.
ORVIK_DEFINE_CLASS(BoardOnlyGameScreen, "tests.human::BoardOnlyGameScreen", quandrel::display::ScreenNode)

namespace {

// The board's and the battle's built art in one store, read once per program.
const std::shared_ptr<engine::assets::AssetStore>& seatArt() {
    // The static is filled on the first call, and later scenes get the same store, so a change
    // made to it in one test would be seen by the next.
    static const std::shared_ptr<engine::assets::AssetStore> store = [] {
        auto s = std::make_shared<engine::assets::AssetStore>();
        const std::string folder = std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/1x/";
        for (const char* atlas : {"Game", "Battle", "UI", "Background"}) s->loadAtlas(folder + atlas + ".atlas");
        for (const char* font : {"board_hero_glow_11pt", "board_hero_glow_14pt", "board_hero_glow_18pt",
                                 "hero_glow_9pt", "hero_glow_11pt", "hero_glow_18pt", "hero_9pt"}) {
            s->loadFont(folder + font + ".font");
        }
        return s;
    }();
    return store;
}

}  // namespace

// The members with initializers, such as the bar, the board and the screen, exist before this body
// runs. What is made here is the three hexes, the seat and, if asked for, the real battle
// controller.
BattleSeatScene::BattleSeatScene(bool planetBattle, bool withRealBattle) {
    auto& model = *game.model;
    scenario::clearBoard(model);
    const std::vector<std::vector<scenario::Place>> planets = {{scenario::money(), scenario::science()},
                                                               {scenario::materials(), scenario::universal()}};
    battleHex = scenario::lay(model, scenario::hexIndex(0, -1),
                              scenario::makeSector(101, scenario::allEdges(), false, planets));
    refuge = scenario::lay(model, scenario::hexIndex(0, -2), scenario::makeSector(201, scenario::allEdges()));
    refuge->sector()->setOwnerColor(PlayerColor::First());
    secondHome = scenario::lay(model, scenario::hexIndex(1, -1), scenario::makeSector(202, scenario::allEdges()));
    secondHome->sector()->setOwnerColor(PlayerColor::Second());

    auto& sector = *battleHex->sector();
    logic_test_support::battle::placeShips(model, battleHex, PlayerColor::First(), ShipType::Interceptor(), 1);
    logic_test_support::battle::placeShips(model, battleHex, PlayerColor::First(), ShipType::Cruiser(), 1);
    auto battleModel = std::make_shared<tavimore::model::combat::BattleModel>();
    if (planetBattle) {
        // Three of the four places are occupied: both on the first planet and the second one on
        // the other planet. In a ship battle the tile is left without an owner.
        sector.setOwnerColor(PlayerColor::Second());
        const auto& planetList = *sector.planets();
        planetList.at(0)->populationPlaces()->at(0)->setIsOccupied(true);
        planetList.at(0)->populationPlaces()->at(1)->setIsOccupied(true);
        planetList.at(1)->populationPlaces()->at(1)->setIsOccupied(true);
    } else {
        logic_test_support::battle::placeShips(model, battleHex, PlayerColor::Second(), ShipType::Interceptor(), 2);
        logic_test_support::battle::placeShips(model, battleHex, PlayerColor::Second(), ShipType::Dreadnought(), 1);
        // The shield goes into the design for the type and colour, not into a single ship, so both
        // of Second's interceptors carry it.
        auto shields = orvik::collection::TypedList<tavimore::model::ship::shippartability::ShipPartAbility>::create();
        shields->add(std::make_shared<tavimore::model::ship::shippartability::ShieldShipPartAbility>(1));
        model.shipDesignForTypeAndPlayerColor(*ShipType::Interceptor(), PlayerColor::Second())
            ->setShipPart(std::make_shared<tavimore::model::ship::ShipPart>("gauss-shield", shields), 2);
    }
    // The defender comes first and the attacker second, which is why hit() looks for First's units
    // in fleet(true).
    battleModel->initialize(PlayerColor::Second(), PlayerColor::First(), battleHex, true);
    model.setBattleModel(battleModel);
    model.setCurrentPlayerColor(PlayerColor::First());

    // The person takes First's place among the seats (seats are found by position).
    for (const auto& scripted : game.seats) game.players->unregisterPlayer(scripted);
    seat = Node::create<tavimore::logic::player::human::HumanPlayerNode>(
        model.playerModelForColor(PlayerColor::First()));
    // All seats were taken out and are registered again in their old order, so the person's seat
    // gets the very position that First's scripted seat had.
    for (const auto& scripted : game.seats) {
        if (scripted->name() == PlayerColor::First()->toString()) {
            game.players->registerPlayer(seat);
        } else {
            game.players->registerPlayer(scripted);
        }
    }

    auto controllersNode = Node::create<quandrel::core::ContainerNode>("Controllers");
    controllersNode->addNode(bar);
    controllersNode->addNode(ui);
    controllersNode->addNode(popups);
    if (withRealBattle) {
        realBattle = Node::create<controllers::BattleControllerNode>();
        // The clock, the skeleton folder and a fixed creation time are set before the node joins
        // the tree. The fixed time keeps the layer's timing the same from run to run.
        realBattle->setParentClock(&battleClock);
        realBattle->setSkeletonFolder(displaytest::builtSkeletonFolder());
        realBattle->setLayerCreationMillis(1'700'000'000'000.0);
        controllersNode->addNode(realBattle);
        auto texts = std::make_shared<tavimore::locale::LocaleService>(TAVIMORE_ASSETS_DIR);
        for (const char* bundle : {"battle_ui", "ship_ui", "game_ui"}) texts->loadBundle("en_US", bundle);
        game.scene->addObject(runtime::Value(texts), "LocaleService");
    } else {
        controllersNode->addNode(battle);
    }
    controllersNode->addNode(board);
    game.root->addNode(controllersNode);
    game.root->addNode(Node::create<quandrel::core::ContainerNode>("UIClones"));
    game.scene->addObject(runtime::Value(seatArt()), "AssetManager");
    game.scene->addNode(navigator);
    navigator->addNode(screen);
    // The sprite is made on the first call of gameDisplay(), so this block counts on a controller
    // having asked for it when the screen was added above. The UI layer shares battleClock with
    // the battle controller, so a test moves both together.
    if (realBattle) {
        screen->sprite->width = 1024;
        screen->sprite->height = 745;
        screen->sprite->ui =
            std::make_shared<tavimore::display::game::ui::UILayerDisplay>(*displaytest::hudArt(),
                                                                           *displaytest::hudTexts(), 2, battleClock);
        // Fatal gtest assertions can't be used in a constructor, so a scene that isn't wired up
        // properly is reported by an exception.
        if (!realBattle->isBound()) throw std::logic_error("the battle controller did not bind");
    }
    if (!board->isBound()) throw std::logic_error("the board controller did not bind");
    // The tiles on the board's layers, as the board updater draws them at the start.
    for (const auto& hex : *model.boardModel()->hexModels()) {
        auto h = std::dynamic_pointer_cast<tavimore::model::board::HexModel>(hex);
        // Hexes without a sector have no tile to draw.
        if (h->sector()) board->updateHex(h->idx());
    }
}

// The screen leaves the navigator while the controllers and clocks still exist, since members are
// destroyed only after this body. The sprite is made on demand and its UI is set just for the real
// battle, so both are checked.
BattleSeatScene::~BattleSeatScene() {
    navigator->removeNode(screen);
    if (screen->sprite) {
        screen->sprite->setBattleLayer(nullptr);
        if (screen->sprite->ui) screen->sprite->ui->dispose();
        screen->sprite->ui.reset();
    }
}

// processRequest() takes no arguments and works on the arbiter and request set just before it.
// Asking again with the same request after the person has accepted gives the finished answer
// instead of a pause.
runtime::Value BattleSeatScene::ask(const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    seat->setArbiter(engine);
    seat->setRequest(request);
    runtime::Value answer = seat->processRequest();
    if (paused(answer)) engine->pauseExecution();
    return answer;
}

void BattleSeatScene::settle() {
    // Ending one animation may start another, so the rounds go on until the bar and the battle
    // both report nothing. The sum, unlike a short-circuiting test, settles both in each round.
    // With a real battle the unused recording controller is still asked, but battleClock isn't
    // advanced here; the test has to do that.
    do {
        // The board's fades (0.25 s) end too.
        board->animationClock().advanceTime(1);
    } while (bar->settle() + battle->settle() > 0);
}

std::shared_ptr<quandrel::arbiter::request::Request> BattleSeatScene::queued() const {
    // The ready check comes first, so the list is looked at only when the seat has something to
    // send. The answer stays in the queue and can be read again.
    if (!seat->readyToSend() || seat->requestsToSend()->size() != 1) throw std::logic_error("no single ready answer");
    return seat->requestsToSend()->at(0);
}

std::shared_ptr<tavimore::model::combat::Fleet> BattleSeatScene::fleet(bool attacker) const {
    // Needs a battle model in the game, so it can't be used once a test has set that to null.
    const auto& battleModel = *game.model->battleModel();
    return attacker ? battleModel.attackerFleet() : battleModel.defenderFleet();
}

std::vector<int32_t> BattleSeatScene::unitIDs(bool attacker, const std::shared_ptr<ShipType>& type) const {
    std::vector<int32_t> ids;
    // There may be no unit list for a type; the result is then empty.
    if (auto units = fleet(attacker)->fleetUnits(type)) {
        for (const auto& unit : *units) ids.push_back(unit->ID());
    }
    return ids;
}

// The unit must belong to First's fleet, as both the lookup and the design are the attacker's. The
// weapon is made for this hit alone, so its damage needn't match any part on the ship's design.
int32_t BattleSeatScene::hit(int32_t unitID, int32_t die, int32_t damage, bool missile) {
    auto unit = fleet(true)->fleetUnit(unitID);
    auto design = game.model->shipDesignForTypeAndPlayerColor(*unit->shipType(), PlayerColor::First());
    std::shared_ptr<tavimore::model::ship::shippartability::ShipPartAbility> weapon;
    if (missile) {
        weapon = std::make_shared<tavimore::model::ship::shippartability::MissileShipPartAbility>(damage);
    } else {
        weapon = std::make_shared<tavimore::model::ship::shippartability::CannonShipPartAbility>(damage);
    }
    return game.model->hits()->recordHit(
        std::make_shared<tavimore::model::combat::Hit>(design, unitID, battleHex, weapon, die));
}

// Wraps plain numbers as runtime values in the order given, the form in which requests take their
// index lists.
orvik::collection::ArrayListPtr BattleSeatScene::indexes(std::initializer_list<int32_t> values) const {
    auto list = orvik::collection::ArrayList::create();
    for (int32_t v : values) list->add(runtime::Value(v));
    return list;
}

}  // namespace humantest
