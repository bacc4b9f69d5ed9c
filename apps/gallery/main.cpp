// The gallery: draws every screen and popup as the program shows it, on
// SDL's offscreen driver with Mesa's GL, at the design size, a wide laptop
// and a large desktop screen, into <out>/<screen>_<w>x<h>.png for review.
//   tavimore_gallery --out DIR [--screen NAME] [--size WxH] [--check]
// --check reads each file back and fails on a picture of one flat colour.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "OnlineWorld.h"
#include "engine/core/Engine.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/support/HeadlessPlatform.h"
#include "engine/texture/Bitmap.h"
#include "engine/texture/PngCodec.h"
#include "quandrel/core/Node.h"
#include "quandrel/display/DisplayPlugin.h"
#include "runtime/Value.h"
#include "support/ScratchFolder.h"
#include "tavimore/StorageFolder.h"
#include "tavimore/TavimoreAudioManager.h"
#include "tavimore/UIGameRootNode.h"
#include "tavimore/menus/MenuApp.h"
#include "tavimore/menus/PlayMenuScreenNode.h"
#include "tavimore/menus/RulesMenuScreenNode.h"
#include "tavimore/menus/ScreenNames.h"
#include "tavimore/menus/SettingsMenuScreenNode.h"
#include "tavimore/menus/SetupLocalGameScreenNode.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/player/AICharacter.h"
#include "engine/animation/AnimationClock.h"
#include "engine/support/PixelTestSupport.h"
#include "quandrel/QuandrelInternal.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/event/Listener.h"
#include "tavimore/PlayerRow.h"
#include "tavimore/display/navigation/screens/game/GameScreenNode.h"
#include "tavimore/display/navigation/screens/game/GameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/controllers/BattleControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupControllerNode.h"
#include "tavimore/display/game/ui/PopupModalityMode.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/game/ui/popups/StartDiplomacyPopupDisplay.h"
#include "tavimore/display/game/ui/popups/TutorialPopupDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerEvent.h"
#include "tavimore/display/navigation/screens/game/updaters/ScreenGame.h"
#include "tavimore/display/support/GameScreenArt.h"
#include "tavimore/display/support/MidGameHud.h"
#include "tavimore/logic/support/LocalGame.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/ResourceType.h"

namespace {

using menutest::MenuApp;
using quandrel::core::Node;
using tavimore::menus::SetupLocalGameScreenNode;
using tavimore::model::Species;
using tavimore::model::player::AICharacter;

namespace controllers = tavimore::display::navigation::screens::game::controllers;

// A window size in pixels. Sizes given with --size are checked to be above zero in main.
struct Size {
    int32_t width;
    int32_t height;
};

// One program on the offscreen window of a size, with a fresh storage folder.
class Stage {
public:
    // The initialiser of app reads scratch and sdl, so both must stay declared above it. The sdl
    // passed on there is the member, since the parameter has already been moved from.
    Stage(Size size, std::shared_ptr<engine::platform::SdlPlatform> platform)
        : sdl(std::move(platform)),
          app(std::make_unique<MenuApp>(tavimore::StorageFolder(scratch.path() / "storage"), size.width, size.height,
                                        sdl, true)) {}
    // The program goes first, while the online world's server is still up. The other members
    // follow in reverse order of declaration: the online world, the window, and last the scratch
    // folder with the storage in it.
    ~Stage() { app.reset(); }

    // False means the program did not start, which main turns into an error for that picture. The
    // halt predicate answers true to every request and is set here, before any screen can start a
    // game, so no computer seat gets to act before it is held.
    bool start() {
        if (!app->start()) return false;
        app->settle();
        app->main->displayPlugin()->engine()->stage()->setColor(0x0B1021);
        // The computer seats of a started game are held: the gallery draws, it does not play.
        *app->roots->halt = [](const quandrel::arbiter::request::Request&) { return true; };
        return true;
    }

    // Renders one frame and reads it back from the same renderer. The bitmap takes the drawable's
    // size, which is what readPixels covers, rather than the size asked for at construction.
    engine::texture::Bitmap capture() {
        app->main->displayPlugin()->engine()->render();
        engine::texture::Bitmap b;
        b.width = sdl->drawableWidth();
        b.height = sdl->drawableHeight();
        sdl->renderer().readPixels(engine::render::PixelRect{0, 0, b.width, b.height}, b.rgba);
        // Four bytes a pixel with alpha last, so this touches bytes 3, 7, 11 and so on. Whatever
        // alpha blending has left behind, the PNG comes out opaque.
        for (size_t i = 3; i < b.rgba.size(); i += 4) b.rgba[i] = 255;
        return b;
    }

    // Gives the screen back under its own type, so a caller can go on to call methods of that
    // screen without a cast. On return the program has settled with the screen pushed.
    template <class S>
    std::shared_ptr<S> push(std::shared_ptr<S> screen) {
        app->navigator().pushScreen(screen, true);
        app->settle();
        return screen;
    }

    double uiScale() const { return app->main->scales().uiScale; }
    double uiAssetScale() const { return app->main->scales().uiAssetScale; }

    // The local set-up with a person and three computer seats, each chosen
    // as a person would: each popup comes and goes before the next answer.
    std::shared_ptr<SetupLocalGameScreenNode> setUpWithSeats() {
        // Slots 0, 2 and 4 are filled: one person and two computer players. Slot 1 stays free, and
        // the setup_species_popup entry relies on that.
        auto setup = push(
            Node::create<SetupLocalGameScreenNode>(uiScale(), uiAssetScale(), app->main->audioManager()));
        // The three calls follow the order of the popups: the slot is pressed, its type is
        // answered, then its species. The settle after each lets one popup close and the next open
        // before it is answered. A person has no level, hence the null.
        auto seat = [&](int32_t slot, const char* type, const std::shared_ptr<AICharacter>& level,
                        const std::shared_ptr<Species>& species) {
            setup->onPlayerTriggered(slot);
            app->settle();
            setup->onPlayerTypeSelected("Ada", type, level);
            app->settle();
            setup->onSpeciesSelected(species);
            app->settle();
        };
        seat(0, "human", nullptr, Species::TerranFederation());
        seat(2, "ai", AICharacter::Hard(), Species::Duduz());
        seat(4, "ai", AICharacter::Medium(), Species::Zadur());
        app->settle();
        return setup;
    }

    // The set-up's game started: the real game screen with the opening's
    // new-round popup, the seats held at their first decision.
    void startGame() {
        auto setup = setUpWithSeats();
        setup->onStart();
        app->settle();
        // Settling is followed by 120 more frames, so that the opening plays on to the new-round
        // popup. showPopup and the game_screen entry close that popup next.
        app->frames(120);
    }
    // Needs a started game, since the container hangs under the game root. The cast gives null
    // both for a missing node and for one of another type, so one check covers the two.
    std::shared_ptr<quandrel::core::ContainerNode> controllers() const {
        auto root = app->gameRoot();
        if (!root) throw std::runtime_error("no game root");
        auto c = std::dynamic_pointer_cast<quandrel::core::ContainerNode>(root->getNodeByName("Controllers"));
        if (!c) throw std::runtime_error("the game screen has no controllers");
        return c;
    }

    // The game started, its new-round popup closed, and `show` given the
    // popup controller, the model and the person's seat with a fleet of two
    // interceptors and a cruiser and 8 materials in the first sector of the
    // board (its hex index).
    using PopupShow = std::function<void(controllers::PopupControllerNode&, tavimore::model::GameModelNode&,
                                         tavimore::model::player::PlayerModel&, int32_t hex)>;
    // The order matters: the new-round popup is closed and the program settled before the model is
    // changed, and the fleet and resources are in place before show opens its popup, which can
    // then read them. The final settle brings that popup up for the capture.
    void showPopup(const PopupShow& show) {
        startGame();
        // The name before :: is looked up among namespaces and types alone, so the namespace alias
        // still works here beside the method of the same name.
        auto popups = controllers()->getNodeByClass<controllers::PopupControllerNode>();
        popups->hideNewRoundPopup(false);
        app->settle();
        auto model = app->gameRoot()->gameModel();
        // The first seat is the person's, as setUpWithSeats puts the human in slot 0.
        auto& seat = *model->playerModels()->at(0);
        // Stays -1 when no hex has a sector with planets, and show is then called with that value.
        int32_t hex = -1;
        for (const auto& h : *model->boardModel()->hexModels()) {
            // A hex may have no sector, so that is tested first. At least one planet is required
            // because the colonization popup takes the sector's planet 0.
            if (h->sector() && h->sector()->planets()->size() > 0) {
                hex = h->idx();
                const auto& color = *seat.color();
                h->sector()->setShips(2, color, *tavimore::model::ship::ShipType::Interceptor());
                h->sector()->setShips(1, color, *tavimore::model::ship::ShipType::Cruiser());
                break;
            }
        }
        seat.setResources(8, *tavimore::model::ResourceType::Materials());
        show(*popups, *model, seat, hex);
        app->settle();
    }
    // The pact proposal to `partners` seats as its handler builds it, shown
    // in the popup slot with the proposal's modality and the diplomacy track in.
    void showProposal(int32_t partners) {
        // The popup is built here and put into the layer by hand, not opened through a method of
        // the popup controller. partners is captured by value.
        showPopup([partners](controllers::PopupControllerNode& p, auto&, auto&, int32_t) {
            using tavimore::display::game::ui::PopupModalityMode;
            auto popup = std::make_shared<tavimore::display::game::ui::popups::StartDiplomacyPopupDisplay>(
                partners, p.assetManager(), p.localeService());
            const char* names[] = {"Ada", "Bo", "Cyril", "Dagny", "Eun-ji"};
            const auto& species = Species::all();
            // There are five names, so partners must not be above 5. The species index wraps round
            // instead: in a list of four, the partner with i = 4 would get species 0 again.
            for (int32_t i = 0; i < partners; ++i) {
                popup->addAmbassador(names[i], *species[static_cast<size_t>(i) % species.size()]);
            }
            auto& layer = *p.uiLayer();
            // Modality and content are set while the slot is being prepared, and visibility comes
            // last, so the popup is shown complete.
            layer.setPopupModality(PopupModalityMode::ActionBarAndDiplomacyPanelTouchesEnabled());
            layer.setPopupDisplay(popup);
            layer.setPopupVisibility(1);
            // The track slid in, as a person who opened it sees the popup: the least room.
            layer.setDiplomacyTrackVisibility(1);
        });
    }
    // Finds the hex by its index, not by its place in the list. The result is null for a hex
    // without a sector; an index that no hex has ends in the exception.
    static std::shared_ptr<tavimore::model::board::sector::Sector> sectorAt(tavimore::model::GameModelNode& model,
                                                                           int32_t hex) {
        for (const auto& h : *model.boardModel()->hexModels()) {
            if (h->idx() == hex) return h->sector();
        }
        throw std::runtime_error("no sector at hex " + std::to_string(hex));
    }

    // The online screens' back-end on its loopback server; made by them on a
    // started program, gone only after the program.
    gallery::OnlineWorld& online() {
        // Made at the first call, so screens that play no part online start no server. The world's
        // constructor adds a node to the program's scene, which is why start() must have succeeded
        // before.
        if (!onlineWorld) onlineWorld = std::make_unique<gallery::OnlineWorld>(*app);
        return *onlineWorld;
    }

    tavimore::test::ScratchFolder scratch{"tavimore-gallery"};
    std::shared_ptr<engine::platform::SdlPlatform> sdl;
    std::unique_ptr<gallery::OnlineWorld> onlineWorld;
    std::unique_ptr<MenuApp> app;
};


using tavimore::PlayerRow;
using tavimore::model::PlayerColor;
using tavimore::display::game::ui::popups::TutorialPopupDisplay;

// The battle scene runs without MenuApp, so the texts its screens need are loaded by hand, before
// the game screen is built.
void loadGameTexts(logic_test_support::LocalGameScene& game) {
    for (const char* bundle : {"game_ui", "action_bar_ui", "battle_ui", "ship_ui", "resource_ui"}) {
        game.locale->loadBundle("en_US", bundle);
    }
}

// All three seats are computer players, so the game plays on to a battle with no answers from a
// person. drawBattle saves these rows through the root before the root joins the scene.
std::vector<PlayerRow> threeComputerSeats() {
    return {
        PlayerRow{PlayerRow::AI, std::nullopt, PlayerColor::First(), "terran_republic", AICharacter::Beginner()},
        PlayerRow{PlayerRow::AI, std::nullopt, PlayerColor::Second(), "vedeviz", AICharacter::Beginner()},
        PlayerRow{PlayerRow::AI, std::nullopt, PlayerColor::Third(), "rerudo", AICharacter::Beginner()},
    };
}

// The first battle of a three-seat game of random seats, played on until
// the battle updater opens it: the camera on the battle hex, the battle
// layer faded in over the board. Drawn on the battle tests' scene: the
// HUD's scale 1 and the 1x art at every size.
engine::texture::Bitmap drawBattle(Size size) {
    using quandrel::event::Listener;
    // Declared first and so destroyed last: the window outlives the scene and the screen drawn on
    // it.
    enginetest::PixelScene pixels(size.width, size.height, 0x000000);
    if (!pixels.available()) throw std::runtime_error(pixels.why());
    // The pulse phase, like the game seed and the star seed below, is a fixed number, so that
    // these do not change the picture from one run to the next.
    displaytest::setPulsePhase(2.5);
    logic_test_support::LocalGameScene game;
    loadGameTexts(game);
    // The art has to be in the scene under this name before the game screen is added.
    game.scene->addObject(runtime::Value(updatertest::screenArt()), "AssetManager");
    updatertest::addSteppedJuggler(*game.scene);
    auto navigator = Node::create<quandrel::core::ContainerNode>("TavimoreScreenNavigator");
    game.scene->addNode(navigator);
    auto root = Node::create<updatertest::PeopleRoot>(game.storage());
    // Seed, seats and saved player data are all set before game.add puts the root into the scene,
    // so the game is made from them.
    root->setSeed(4242);
    root->playerData() = threeComputerSeats();
    root->savePlayerData();
    game.add(root);
    auto screen = Node::create<updatertest::BuiltArtGameScreen>();
    screen->setStarSeed(11);
    navigator->addNode(screen);
    auto sprite = screen->gameSprite();
    screen->setUpDisplay(size.width, size.height);
    screen->activate(false);
    pixels.root->addChild(sprite);
    auto container = std::dynamic_pointer_cast<quandrel::core::ContainerNode>(root->getNodeByName("Controllers"));
    auto popups = container->getNodeByClass<controllers::PopupControllerNode>();
    auto battle = container->getNodeByClass<controllers::BattleControllerNode>();
    bool popupShown = false;
    bool battleShown = false;
    // Its address is the identity of both listeners. Removal below passes the same address with an
    // empty function, so the key alone has to match. One key serves both, as they sit on different
    // nodes.
    int key = 0;
    popups->addEventListener(controllers::event::PopupControllerEvent::SHOW,
                             Listener::keyed(&key, [&] { popupShown = true; }));
    battle->addEventListener(controllers::event::BattleControllerEvent::SHOWN,
                             Listener::keyed(&key, [&] { battleShown = true; }));
    auto& clock = engine::animation::AnimationClock::main();
    // At most 20000 steps of 0.1 s, which is the 2000 s of play named in the error below. The loop
    // ends as soon as the battle controller reports its battle shown.
    for (int frame = 0; frame < 20000 && !battleShown; ++frame) {
        // The scene and the animation clock are separate and both have to move by the same 0.1 s;
        // with one left out, the game or its animations would stand still.
        quandrel::QuandrelInternal::step(*game.scene, 0.1);
        clock.advanceTime(0.1);
        // A popup would wait for a person, so it is closed here. If the handler is not there yet,
        // the flag stays up and the next step tries again. The flag is cleared before hidePopup,
        // so a popup that opens during that call raises it anew and is not lost.
        if (popupShown && popups->currentPopupHandler()) {
            popupShown = false;
            popups->currentPopupHandler()->hidePopup(true);
        }
    }
    // Both listeners hold references to locals of this function, so they are taken off before the
    // throw below and before the return.
    popups->removeEventListener(controllers::event::PopupControllerEvent::SHOW, Listener::keyed(&key, [] {}));
    battle->removeEventListener(controllers::event::BattleControllerEvent::SHOWN, Listener::keyed(&key, [] {}));
    if (!battleShown) throw std::runtime_error("no battle came in 2000 s of play");
    // Captured while the sprite is still on the pixel root; the sprite and then the screen are
    // detached afterwards, before the locals are destroyed.
    engine::texture::Bitmap drawn = pixels.capture();
    pixels.root->removeChildren();
    navigator->removeNode(screen);
    return drawn;
}

// One entry of the gallery. The name is what --screen matches and what the file name starts with.
// Exactly one of show and draw is set, and main decides by whether draw is.
struct Screen {
    const char* name;
    // A menu screen shown on the running program, or a picture drawn on a
    // window of its own (the game screen's scenes).
    std::function<void(Stage&)> show;
    std::function<engine::texture::Bitmap(Size)> draw;

    Screen(const char* n, std::function<void(Stage&)> s) : name(n), show(std::move(s)) {}
    // The argument's signature picks the constructor: a function taking a Size and returning a
    // bitmap lands here, a lambda taking a Stage& in the one above.
    Screen(const char* n, engine::texture::Bitmap (*d)(Size)) : name(n), draw(d) {}
};

// The tutorial's game screen as the rules menu starts it, its first popup up.
void startTutorial(Stage& s) {
    // createScreen returns a general screen, while startTutorial is a method of the rules menu,
    // hence the cast. push keeps the concrete type.
    auto rules = s.push(std::dynamic_pointer_cast<tavimore::menus::RulesMenuScreenNode>(
        s.app->navigator().createScreen(tavimore::menus::ScreenNames::RULES_MENU_SCREEN)));
    if (!rules) throw std::runtime_error("the rules menu is no rules menu");
    rules->startTutorial();
    s.app->settle();
    s.app->frames(120);
}

// Entries are drawn in this order, each on a Stage of its own, so none can build on what an
// earlier one did. Names must differ, as two entries of one name would write to the same file. The
// main menu's function is empty because a started program already shows that menu.
std::vector<Screen> screens() {
    using tavimore::menus::ScreenNames;
    return {
        {"main_menu", [](Stage&) {}},
        {"play_menu",
         [](Stage& s) {
             // With a saved game, so that "resume" shows.
             tavimore::StorageFolder(s.scratch.path() / "storage")
                 .write(tavimore::UIGameRootNode::gameSaveRequestsFilename(), "x");
             // The save file above goes into the same storage path the Stage gave its program, and
             // it is written before the play menu is created.
             s.push(Node::create<tavimore::menus::PlayMenuScreenNode>(s.uiScale(), s.uiAssetScale(),
                                                                       s.app->main->audioManager()));
         }},
        {"settings_menu",
         [](Stage& s) {
             s.push(Node::create<tavimore::menus::SettingsMenuScreenNode>(s.uiScale(), s.uiAssetScale(),
                                                                           s.app->main->audioManager()));
         }},
        {"rules_menu", [](Stage& s) { s.push(s.app->navigator().createScreen(ScreenNames::RULES_MENU_SCREEN)); }},
        // The tutorial's game screen with its first popup, as the rules menu starts it.
        {"tutorial_page", [](Stage& s) { startTutorial(s); }},
        {"tutorial_popup",
         [](Stage& s) {
             // The tutorial's first page over its game screen, once the round's popup is closed.
             startTutorial(s);
             // Three popups follow one another in the same place: the round's is closed first, the
             // begin-turn one after 60 more frames, and then the tutorial's is opened and given 30
             // frames to come in.
             auto popups = s.controllers()->getNodeByClass<controllers::PopupControllerNode>();
             popups->hideNewRoundPopup(false);
             s.app->settle();
             s.app->frames(60);
             popups->hideBeginTurnPopup(false);
             s.app->settle();
             s.app->navigator().showTutorialPopup(false, TutorialPopupDisplay::TUTORIAL_FIRST_EXPLORE);
             s.app->settle();
             s.app->frames(30);
         }},
        {"credits", [](Stage& s) { s.push(s.app->navigator().createScreen(ScreenNames::CREDITS_SCREEN)); }},
        {"setup_local_game", [](Stage& s) { s.setUpWithSeats(); }},
        {"setup_species_popup",
         [](Stage& s) {
             // The species to choose from for a new person in the second seat.
             auto setup = s.setUpWithSeats();
             // Slot 1 is the one setUpWithSeats leaves free. The sequence stops after the type is
             // answered, without onSpeciesSelected, so the species popup is still open when the
             // picture is taken.
             setup->onPlayerTriggered(1);
             s.app->settle();
             setup->onPlayerTypeSelected("Bo", "human", nullptr);
             s.app->settle();
         }},
        {"game_options",
         [](Stage& s) {
             auto setup = s.setUpWithSeats();
             setup->onSettings();
             s.app->settle();
         }},
        {"species_viewer",
         [](Stage& s) {
             s.push(s.app->navigator().createScreen(ScreenNames::SPECIES_VIEWER_SCREEN,
                                                    runtime::Value(Species::Duduz())));
         }},
        {"game_screen_new_round", [](Stage& s) { s.startGame(); }},
        {"game_screen",
         [](Stage& s) {
             s.startGame();
             // Starts like showPopup but adds no fleet and no materials, so the board is seen as
             // the opening leaves it.
             s.controllers()->getNodeByClass<controllers::PopupControllerNode>()->hideNewRoundPopup(false);
             s.app->settle();
         }},
        {"popup_exchange",
         [](Stage& s) { s.showPopup([](auto& p, auto&, auto&, int32_t) { p.showExchangeResourcesPopup(false); }); }},
        {"popup_colonization",
         [](Stage& s) {
             s.showPopup([](auto& p, auto& model, auto&, int32_t hex) {
                 // Taking planet 0 relies on showPopup having picked a hex whose sector has
                 // planets. Had it found none, the lookup of hex -1 would throw and main would
                 // report this picture as failed.
                 auto sector = Stage::sectorAt(model, hex);
                 p.showPlanetColonizationPopup(false, sector->sectorNumber(), sector->planets()->at(0), true, true,
                                               true);
             });
         }},
        {"popup_diplomacy",
         [](Stage& s) { s.showPopup([](auto& p, auto&, auto&, int32_t) { p.showProposeDiplomacyPopup(false); }); }},
        // The proposal to 3 partners (one row), to 4 and to 5 (two rows; 5 is
        // the most a game of six seats offers), over the real game screen.
        {"popup_diplomacy_3", [](Stage& s) { s.showProposal(3); }},
        {"popup_diplomacy_4", [](Stage& s) { s.showProposal(4); }},
        {"popup_diplomacy_5", [](Stage& s) { s.showProposal(5); }},
        {"popup_build",
         [](Stage& s) { s.showPopup([](auto& p, auto&, auto&, int32_t hex) { p.showBuildPopup(false, hex); }); }},
        {"popup_move",
         [](Stage& s) {
             // Hex and colour are those of the fleet showPopup has just placed, so the popup has
             // ships to move.
             s.showPopup([](auto& p, auto&, auto& seat, int32_t hex) { p.showMoveShipPopup(false, seat.color(), hex); });
         }},
        {"popup_explore",
         [](Stage& s) {
             s.showPopup([](auto& p, auto& model, auto&, int32_t) {
                 // Reads the numbers of the first two outer sectors as the choice to offer, so the
                 // model must hold at least two of them.
                 const auto& outer = model.outerSectors();
                 p.showExplorePopup(false, {outer->at(0)->sectorNumber(), outer->at(1)->sectorNumber()});
             });
         }},
        {"popup_discovery",
         [](Stage& s) { s.showPopup([](auto& p, auto&, auto&, int32_t) { p.showDiscoveryPopup(false, 0); }); }},
        {"popup_fleet",
         [](Stage& s) {
             s.showPopup([](auto& p, auto&, auto& seat, int32_t hex) {
                 p.showPlayerFleetInfoPopup(false, hex, seat.color());
             });
         }},
        {"battle", drawBattle},
        {"online_account", [](Stage& s) { s.online().showAccount(); }},
        {"online_lobby", [](Stage& s) { s.online().showLobby(); }},
        {"online_setup", [](Stage& s) { s.online().showSetUp(); }},
        {"game_finished",
         [](Stage& s) {
             auto setup = s.setUpWithSeats();
             // The game is started before the finished screen is created and pushed, but without
             // the 120 extra frames of startGame.
             setup->onStart();
             s.app->settle();
             s.push(s.app->navigator().createScreen(ScreenNames::GAME_FINISHED_SCREEN));
         }},
    };
}

// More than one colour: a blank or a flat window is no picture.
bool drawsSomething(const engine::texture::Bitmap& b) {
    // Samples every 97th pixel and asks for 16 different colours among them, so a window with a
    // few flat areas fails too. At 1024x745 that is up to 7865 samples. A picture of 30x40 has
    // 1200 pixels and gives 13 samples, too few to pass whatever it shows. The loop stops early
    // once 16 colours are found.
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < b.rgba.size() && colours.size() < 16; i += 4 * 97) {
        // Packs red, green and blue into one number, so 11, 16, 33 becomes 0x0B1021. Alpha is left
        // out.
        colours.insert(uint32_t(b.rgba[i]) << 16 | uint32_t(b.rgba[i + 1]) << 8 | b.rgba[i + 2]);
    }
    return colours.size() >= 16;
}

// Returns the exit code for a wrong command line, so that main can return the call itself.
int usage() {
    std::fprintf(stderr, "usage: tavimore_gallery --out DIR [--screen NAME] [--size WxH] [--check]\n");
    return 2;
}

}  // namespace

// Exit codes: 0 when all the pictures asked for were drawn, 1 when one failed or no window could
// be had, 2 for wrong arguments or an unknown screen name.
int main(int argc, char** argv) {
    std::filesystem::path out;
    std::string only;
    std::vector<Size> sizes{{1024, 745}, {1366, 768}, {2560, 1440}};
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that takes a value is recognised when another argument follows it. As the last
        // argument it falls through to the usage message.
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--screen" && i + 1 < argc) {
            only = argv[++i];
        } else if (arg == "--size" && i + 1 < argc) {
            Size s{};
            // Both numbers must be read: "1024" gives one and is refused, as is "0x745" for its
            // zero width.
            if (std::sscanf(argv[++i], "%dx%d", &s.width, &s.height) != 2 || s.width <= 0 || s.height <= 0)
                return usage();
            // Replaces the three default sizes instead of adding to them; of several --size
            // options the last one counts.
            sizes = {s};
        } else if (arg == "--check") {
            check = true;
        } else {
            return usage();
        }
    }
    if (out.empty()) return usage();
    std::filesystem::create_directories(out);
    const auto all = screens();
    int failures = 0;
    int drawn = 0;
    for (const Size size : sizes) {
        for (const Screen& screen : all) {
            // A name that matches no entry skips them all and leaves both counters at zero, which
            // is how the end of main recognises it.
            if (!only.empty() && only != screen.name) continue;
            const std::string file =
                (out / (std::string(screen.name) + "_" + std::to_string(size.width) + "x" +
                        std::to_string(size.height) + ".png"))
                    .string();
            try {
                // A draw function makes its own window and needs no Stage.
                if (screen.draw) {
                    engine::texture::PngCodec::writeFile(file, screen.draw(size));
                } else {
                    std::string why;
                    auto platform = enginetest::headlessPlatform(size.width, size.height, why, 60);
                    // Without a window the whole run ends here, unlike an exception, which costs
                    // one picture.
                    if (!platform || !platform->hasGraphics()) {
                        std::fprintf(stderr, "tavimore_gallery: no offscreen GL window: %s\n", why.c_str());
                        return 1;
                    }
                    // Lives until the end of this block, so the program, its window and its
                    // scratch folder are gone before the next picture begins.
                    Stage stage(size, platform);
                    if (!stage.start()) throw std::runtime_error("the program never started");
                    screen.show(stage);
                    engine::texture::PngCodec::writeFile(file, stage.capture());
                }
                ++drawn;
                // Reads the file back instead of testing the bitmap in memory, so the written PNG
                // is checked as well. A blank picture has already counted as drawn, counts as a
                // failure too, and its path is still printed.
                if (check && !drawsSomething(engine::texture::PngCodec::readFile(file))) {
                    std::fprintf(stderr, "tavimore_gallery: %s is blank\n", file.c_str());
                    ++failures;
                }
                std::printf("%s\n", file.c_str());
            } catch (const std::exception& e) {
                // The failure is noted and the loop goes on, so one broken screen does not keep
                // the others from being drawn.
                std::fprintf(stderr, "tavimore_gallery: %s: %s\n", file.c_str(), e.what());
                ++failures;
            }
        }
    }
    // Nothing drawn and nothing failed means that no entry was tried. Screens that were tried and
    // failed have raised failures and end in exit code 1 below.
    if (drawn == 0 && failures == 0) {
        std::fprintf(stderr, "tavimore_gallery: no screen named %s\n", only.c_str());
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
