/*
 * Sets up the surroundings a real UI controller needs in a test: a scene tree, a real HUD layer,
 * and fakes for the game screen and the rules. The fake screen hands out a sprite that holds the
 * HUD and the key listeners, while the fake rules answer from fields the test can change at any
 * time. A finished scene adds the model, rules, factory, screen and assets, or leaves these to the
 * test so that it can choose when each arrives. Sound starts are counted from the audio device's
 * log, and controller events are noted together with the time on the controller's clock. A
 * separate touch scene runs an engine whose pointer helpers each advance one frame.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/platform/MemoryPlatform.h"
#include "orvik/geom/Point2D.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassDecl.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreen.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/controllers/IRoundOrderPanel.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIRules.h"
#include "tavimore/display/navigation/screens/game/controllers/UIControllerNode.h"
#include "tavimore/display/support/HudArt.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"

namespace displaytest {

namespace uictl = tavimore::display::navigation::screens::game::controllers;

// The sprite as the UI controller uses it: the HUD layer and the keys.
class FakeHudScreenSprite : public uictl::IGameScreenSprite, public uictl::IRoundOrderPanel {
public:
    explicit FakeHudScreenSprite(std::shared_ptr<tavimore::display::game::ui::UILayerDisplay> hud)
        : hud(std::move(hud)) {}

    // The board layers and grids are null on this sprite, so it suits tests of code that leaves
    // the board alone.
    std::shared_ptr<tavimore::display::game::board::base::HexGridDisplay> normalHexGrid() const override {
        return nullptr;
    }
    std::shared_ptr<tavimore::display::game::board::base::HexLayerDisplay> normalHexLayer() const override {
        return nullptr;
    }
    std::shared_ptr<tavimore::display::game::board::base::HexInfluenceLayerDisplay> normalHexInfluence()
        const override {
        return nullptr;
    }
    std::shared_ptr<tavimore::display::game::board::base::HexExplorationStatsLayerDisplay> normalHexStatsLayer()
        const override {
        return nullptr;
    }
    std::shared_ptr<engine::displaylist::Sprite> normalHexAnimationLayer() const override { return nullptr; }
    std::shared_ptr<tavimore::display::game::board::base::HexGridDisplay> smallHexGrid() const override {
        return nullptr;
    }
    std::shared_ptr<tavimore::display::game::board::base::HexLayerDisplay> smallHexLayer() const override {
        return nullptr;
    }
    std::shared_ptr<tavimore::display::game::board::base::HexInfluenceLayerDisplay> smallHexInfluence()
        const override {
        return nullptr;
    }
    std::shared_ptr<tavimore::display::game::board::base::HexExplorationStatsLayerDisplay> smallHexStatsLayer()
        const override {
        return nullptr;
    }
    std::shared_ptr<engine::displaylist::Sprite> smallHexAnimationLayer() const override { return nullptr; }
    double horizontalScrollPosition() const override { return 0; }
    // The scroll and visibility setters drop their value: the getters still report 0 after a set,
    // so a test cannot check scrolling through this sprite.
    void setHorizontalScrollPosition(double) override {}
    double verticalScrollPosition() const override { return 0; }
    void setVerticalScrollPosition(double) override {}
    double horizontalScrollMin() const override { return 0; }
    double horizontalScrollMax() const override { return 0; }
    double verticalScrollMin() const override { return 0; }
    double verticalScrollMax() const override { return 0; }
    double smallLayersVisibility() const override { return 0; }
    void setSmallLayersVisibility(double) override {}
    // Hands out the member itself, so a change made through the reference is still there at the
    // next call.
    orvik::geom::Point2D& centerOffset() override { return _centerOffset; }
    double w() const override { return 1024; }
    double h() const override { return 745; }
    // The sprite is its own round order panel, so the reference lasts no longer than the sprite
    // does.
    uictl::IRoundOrderPanel& roundOrderPanel() override { return *this; }
    // Every location gives -1, and since the setter below ignores its argument, the selected index
    // stays at -1 too.
    int32_t getPlayerIndexAtLocation(double, double) const override { return -1; }
    int32_t selectedPlayerIndex() const override { return -1; }
    void setSelectedPlayerIndex(int32_t) override {}
    // Holds at most one listener for each key. Adding again under the same key drops the earlier
    // listener and puts the new one at the end, so with A and B registered, a second A leaves the
    // order B, A.
    void addKeyListener(const void* key, KeyListener listener) override {
        removeKeyListener(key);
        _keys.emplace_back(key, std::move(listener));
    }
    void removeKeyListener(const void* key) override {
        // Keys are compared by address alone, and removing a key that was not added changes
        // nothing. The add above relies on that for a key's first listener.
        _keys.erase(std::remove_if(_keys.begin(), _keys.end(), [key](const auto& e) { return e.first == key; }),
                    _keys.end());
    }
    std::shared_ptr<tavimore::display::game::ui::UILayerDisplay> uiLayer() const override { return hud; }

    void key(int32_t code, bool down) {
        // Walks a copy, because a listener may add or remove listeners while it runs and that
        // would invalidate the iteration over the member. A listener removed during the round is
        // therefore still called in it, and one added is first called for the next key.
        auto copy = _keys;
        for (auto& entry : copy) entry.second(code, down);
    }
    size_t keyListenerCount() const { return _keys.size(); }

    std::shared_ptr<tavimore::display::game::ui::UILayerDisplay> hud;

private:
    orvik::geom::Point2D _centerOffset;
    std::vector<std::pair<const void*, KeyListener>> _keys;
};

class FakeHudScreenNode : public quandrel::core::Node, public uictl::IGameScreen {
    ORVIK_CLASS(FakeHudScreenNode)
public:
    FakeHudScreenNode() : Node("GameScreen") {}
    // Null until the test or the scene sets the sprite; UIControllerScene does so in its
    // constructor before the screen can be added to the navigator.
    std::shared_ptr<uictl::IGameScreenSprite> display() override { return sprite; }
    std::shared_ptr<FakeHudScreenSprite> sprite;
};

// Rules whose answers the test gives; by default every question answers
// "no", costs are the printed ones and the VP range is (0, 0).
class FakeUIRulesNode : public quandrel::core::Node, public uictl::IUIRules {
    ORVIK_CLASS(FakeUIRulesNode)
public:
    FakeUIRulesNode() : Node("GameRules") {}

    std::array<int32_t, 2> victoryPointsRangeForPlayerColor(const Ptr<PlayerColor>&, const Ptr<GameModel>&) override {
        return vpRange;
    }
    // The list answers append to the caller's list and return that same list. They do not clear it
    // first, so entries it already held stay in front.
    TypedListPtr<ActionSpeciesAbility> actionsPoolForPlayerColor(const Ptr<PlayerColor>&, const Ptr<GameModel>&,
                                                                 const TypedListPtr<ActionSpeciesAbility>& r) override {
        for (const auto& a : pool) r->add(a);
        return r;
    }
    bool isDiplomacyAvailableForGameMode(const Ptr<GameModel>&) override { return diplomacy; }
    bool canFormDiplomaticRelationsWithAnyPlayer(const Ptr<PlayerColor>&, const Ptr<GameModel>&) override {
        return formRelations;
    }
    TypedListPtr<PlayerColor> possiblePlayerColorsToAlliance(const Ptr<PlayerColor>&, const Ptr<GameModel>&,
                                                             const TypedListPtr<PlayerColor>& r) override {
        for (const auto& c : allies) r->add(c);
        return r;
    }
    bool canResearchTechnology(const Ptr<Technology>& t, bool, const Ptr<PlayerColor>&, const Ptr<GameModel>&) override {
        // An unset std::function converts to false, which gives the default "no" and keeps the
        // call from throwing std::bad_function_call. The technology is dereferenced once a
        // function is set, so it must not be null then.
        return research && research(*t);
    }
    int32_t currentTechnologyCost(const Ptr<Technology>& t, const Ptr<PlayerColor>&, const Ptr<GameModel>&) override {
        // Takes the discount off the printed cost without a lower limit: a cost of 5 with a
        // discount of 2 gives 3, with a discount of 7 it gives -2. A negative discount makes the
        // technology dearer.
        return t->cost() - discount;
    }
    TypedListPtr<Technology> cheapestTechnologiesForPlayerColor(const Ptr<PlayerColor>&, const Ptr<GameModel>&,
                                                                const TypedListPtr<Technology>& r) override {
        for (const auto& t : cheapest) r->add(t);
        return r;
    }
    // Passes on the type, the part and the slot but not the player or the model, so a test's
    // function cannot tell players apart through its arguments.
    bool canUpgradeShipType(const Ptr<ShipType>& type, const Ptr<ShipPart>& part, int32_t slot,
                            const Ptr<PlayerColor>&, const Ptr<GameModel>&) override {
        return upgrade && upgrade(type, part, slot);
    }
    bool canUpgradeAnyShipType(const Ptr<ShipPart>& part, const Ptr<PlayerColor>&, const Ptr<GameModel>&) override {
        return upgradeAny && upgradeAny(part);
    }
    bool canDowngradeShipType(const Ptr<ShipType>& type, int32_t slot, const Ptr<PlayerColor>&,
                              const Ptr<GameModel>&) override {
        return downgrade && downgrade(type, slot);
    }

    std::array<int32_t, 2> vpRange{0, 0};
    std::vector<Ptr<ActionSpeciesAbility>> pool;
    // Starts as true, so a test that wants a game without diplomacy has to clear it.
    bool diplomacy = true;
    bool formRelations = false;
    std::vector<Ptr<PlayerColor>> allies;
    std::function<bool(const Technology&)> research;
    int32_t discount = 0;
    std::vector<Ptr<Technology>> cheapest;
    std::function<bool(const Ptr<ShipType>&, const Ptr<ShipPart>&, int32_t)> upgrade;
    std::function<bool(const Ptr<ShipPart>&)> upgradeAny;
    std::function<bool(const Ptr<ShipType>&, int32_t)> downgrade;
};

// An engine on the in-memory platform at the HUD's design size, for touches.
struct HudTouchScene {
    std::shared_ptr<engine::platform::MemoryPlatform> platform =
        std::make_shared<engine::platform::MemoryPlatform>(1024, 745);
    std::shared_ptr<engine::displaylist::Sprite> root = std::make_shared<engine::displaylist::Sprite>();
    std::shared_ptr<engine::core::Engine> engine;

    HudTouchScene() {
        platform->recordingRenderer().setRecording(false);
        // The lambda keeps its own shared pointer to the root, so the engine gets the very sprite
        // to which tests add their objects.
        engine = std::make_shared<engine::core::Engine>(platform, [r = root] { return r; });
        engine->start();
        // One frame runs before the constructor returns, so a test's first touch meets an engine
        // that has already been through a frame.
        frame();
    }
    // The pointer helpers below use this default step, so a down, a move and an up together
    // advance the platform by 0.15. A test that depends on elapsed time has to count these steps.
    void frame(double dt = 0.05) { platform->advanceFrame(dt); }
    void down(double x, double y) {
        platform->pointerDown(0, x, y);
        frame();
    }
    void move(double x, double y) {
        platform->pointerMove(0, x, y);
        frame();
    }
    void up(double x, double y) {
        platform->pointerUp(0, x, y);
        frame();
    }
};

// A scene as the game screen builds it: "GameRoot" with the model, the
// rules, the technology factory and "Controllers" holding the UI
// controller; the navigator with the game screen, whose sprite holds a real
// HUD layer at 1024 × 745; the art, the texts and a recording audio device
// as scene objects. Each reference is given or taken on its own.
struct UIControllerScene {
    // The members are created by their initialisers before this body runs, so the body only has to
    // connect them. The bundles are loaded before the HUD is built with the texts, and the HUD
    // exists before the sprite that carries it. With complete set to false, the controller is in
    // the tree but the model, rules, factory, screen and assets are still absent.
    explicit UIControllerScene(tavimore::model::GameModelNodePtr gameModel, bool complete = true)
        : model(std::move(gameModel)) {
        texts->loadBundle("en_US", "action_bar_ui");
        texts->loadBundle("en_US", "ship_ui");
        hud = std::make_shared<tavimore::display::game::ui::UILayerDisplay>(*art, *texts, 1.5);
        hud->scaleToFit(1024, 745);
        screen->sprite = std::make_shared<FakeHudScreenSprite>(hud);
        // The ids are written down by load order and not read from the manager: click is loaded
        // first and gets 1, panel second and gets 2. A sound loaded ahead of them would break the
        // counting in plays(). A failed load leaves 0.
        clickId = audio->loadSound("click", "sound/click.wav", engine::audio::SoundKind::Effect) ? 1 : 0;
        panelId = audio->loadSound("panel", "sound/panel.wav", engine::audio::SoundKind::Effect) ? 2 : 0;
        scene->addNode(root);
        scene->addNode(navigator);
        // The controller goes into its container first, so it enters the scene together with the
        // container when that joins the root.
        controllersNode->addNode(controller);
        root->addNode(controllersNode);
        // The audio manager is added in incomplete scenes too, as it is not one of the things
        // completeAll() supplies.
        scene->addObject(runtime::Value(audio), "AudioManager");
        if (complete) completeAll();
    }
    // The model leaves the tree before the HUD is disposed, while the controller, the rules and
    // the screen still exist. If the controller is not set up, the removal is skipped.
    ~UIControllerScene() {
        if (controller->isSetUp()) root->removeNode(model);
        hud->dispose();
    }
    void addModel() { root->addNode(model); }
    void addRules() { root->addNode(rules); }
    void addFactory() { root->addNode(factory); }
    void addScreen() { navigator->addNode(screen); }
    void addAssets() {
        scene->addObject(runtime::Value(art), "AssetManager");
        scene->addObject(runtime::Value(texts), "LocaleService");
    }
    // Adds all five at once. A test that has already added one by hand should add the rest by hand
    // too, or that one would be added a second time.
    void completeAll() {
        addModel();
        addRules();
        addFactory();
        addScreen();
        addAssets();
    }
    // How often a sound was started ("click" or "panel").
    int plays(const std::string& sound) const {
        // The blank at the end of the prefix matters: "play 1 " does not match a line for sound
        // 10. Any name other than "click" counts as the panel sound.
        const std::string prefix = "play " + std::to_string(sound == "click" ? clickId : panelId) + " ";
        int n = 0;
        // With a start position of 0, rfind looks only at the beginning of the line, so this is a
        // plain "starts with" test.
        for (const auto& line : device->log()) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // Lets every sound end, so that a sound refused while playing may start again.
    void silence() {
        // Goes through the numbers 1 to 999 without asking which are playing, so a sound numbered
        // 1000 or higher would not be ended.
        for (uint32_t i = 1; i < 1000; ++i) device->finish(i);
    }

    std::shared_ptr<engine::assets::AssetStore> art = hudArt();
    std::shared_ptr<tavimore::locale::LocaleService> texts = hudTexts();
    std::shared_ptr<engine::audio::RecordingAudioDevice> device = std::make_shared<engine::audio::RecordingAudioDevice>();
    std::shared_ptr<engine::audio::SoundManager> audio = std::make_shared<engine::audio::SoundManager>(device);
    std::shared_ptr<tavimore::display::game::ui::UILayerDisplay> hud;
    uint32_t clickId = 0;
    uint32_t panelId = 0;
    std::shared_ptr<quandrel::core::SceneNode> scene = quandrel::core::Node::create<quandrel::core::SceneNode>();
    std::shared_ptr<quandrel::core::ContainerNode> root =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("GameRoot");
    std::shared_ptr<quandrel::core::ContainerNode> controllersNode =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("Controllers");
    std::shared_ptr<quandrel::core::ContainerNode> navigator =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("TavimoreScreenNavigator");
    std::shared_ptr<FakeHudScreenNode> screen = quandrel::core::Node::create<FakeHudScreenNode>();
    std::shared_ptr<FakeUIRulesNode> rules = quandrel::core::Node::create<FakeUIRulesNode>();
    std::shared_ptr<tavimore::model::research::technology::TechnologyFactory> factory =
        quandrel::core::Node::create<tavimore::model::research::technology::TechnologyFactory>();
    std::shared_ptr<uictl::UIControllerNode> controller = quandrel::core::Node::create<uictl::UIControllerNode>();
    tavimore::model::GameModelNodePtr model;
};

// Notes every event of the listed types with the controller clock's time.
struct EventLog {
    struct Entry {
        std::string type;
        double time;
    };
    // The clock is read through this pointer when an event arrives. Listening to a second
    // controller replaces it, so events from the first would then be stamped with the second one's
    // time.
    uictl::UIControllerNode* controller = nullptr;
    std::vector<Entry> entries;

    void listen(uictl::UIControllerNode& c, const std::vector<const char*>& types) {
        controller = &c;
        for (const char* type : types) {
            // The listener holds the address of this log and nothing here takes it off again. The
            // log must therefore stay at its place in memory, neither moved nor destroyed, for as
            // long as the controller may still send these events.
            c.addEventListener(type, quandrel::event::Listener::keyed(this, [this](quandrel::event::Event& e) {
                                   entries.push_back({e.type(), controller->animationClock().elapsedTime()});
                               }));
        }
    }
    // Gives the types in order of arrival with repeats kept, so a test can compare the whole
    // sequence at once.
    std::vector<std::string> types() const {
        std::vector<std::string> out;
        for (const auto& e : entries) out.push_back(e.type);
        return out;
    }
    // Forgets the entries but not the listeners, so later events are still noted.
    void clear() { entries.clear(); }
};

}  // namespace displaytest
