/*
 * Sets up a popup controller among fake rules and a fake game screen, so that a test decides when
 * each thing it may depend on appears. The scene's constructor puts the sound manager, the
 * navigator and the controller in place; the model, rules, screen, assets and texts follow through
 * the add calls, singly or together with completeAll(). The screen node makes its sprite at the
 * first display() call, from the same art and texts that the scene later offers as objects. The
 * fake rules read their public fields at each question, so a test can change the answers midway.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundManager.h"
#include "engine/displaylist/Sprite.h"
#include "orvik/collection/TypedList.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupRules.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupControllerNode.h"
#include "tavimore/display/support/BoardControllerScene.h"
#include "tavimore/display/support/HudArt.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/GameModelNode.h"

namespace displaytest {

// The rules' victory-point ranges as the test sets them (default 0 to 0).
class FakePopupRulesNode : public FakeBoardRulesNode, public controllers::IPopupRules {
    ORVIK_CLASS(FakePopupRulesNode)
public:
    // Calling an empty std::function throws, hence the check before using range. The model is
    // ignored.
    std::array<int32_t, 2> victoryPointsRangeForPlayerColor(
        const std::shared_ptr<tavimore::model::PlayerColor>& color,
        const std::shared_ptr<tavimore::model::GameModelNode>&) override {
        return range ? range(color) : std::array<int32_t, 2>{0, 0};
    }
    // Appends to the caller's list when one is given and returns that same list, without clearing
    // what it already holds; with null it makes a new one. The asking colour has no influence, so
    // partners must already be the right answer for it.
    orvik::collection::TypedListPtr<tavimore::model::PlayerColor> possiblePlayerColorsToAlliance(
        const std::shared_ptr<tavimore::model::PlayerColor>&, const std::shared_ptr<tavimore::model::GameModelNode>&,
        const orvik::collection::TypedListPtr<tavimore::model::PlayerColor>& result) override {
        auto list = result ? result : orvik::collection::TypedList<tavimore::model::PlayerColor>::create();
        for (const auto& c : partners) list->add(c);
        return list;
    }
    // Passes on only the type and the hex; a test that cares about the colour has to capture it
    // itself.
    bool canBuildSpaceStructure(const std::shared_ptr<tavimore::model::structure::SpaceStructureType>& type, int32_t hex,
                                const std::shared_ptr<tavimore::model::PlayerColor>&,
                                const std::shared_ptr<tavimore::model::GameModelNode>&) override {
        return structureAllowed ? structureAllowed(type, hex) : false;
    }
    std::function<std::array<int32_t, 2>(const std::shared_ptr<tavimore::model::PlayerColor>&)> range;
    // The partners the rules offer, in order (none unless set).
    std::vector<std::shared_ptr<tavimore::model::PlayerColor>> partners;
    // Whether a structure may be built in a hex (never unless set).
    std::function<bool(const std::shared_ptr<tavimore::model::structure::SpaceStructureType>&, int32_t)>
        structureAllowed;
};

// The game's UI and Game atlases with every font of the HUD and the popups.
inline std::shared_ptr<engine::assets::AssetStore> popupControllerArt() {
    // popupAssets() returns a new store at each call, so the fonts added below don't leak into the
    // stores of other tests.
    auto store = popupAssets();
    const auto names = store->fontNames();
    const std::set<std::string> have(names.begin(), names.end());
    auto hud = hudArt();
    for (const std::string& font : hud->fontNames()) {
        // A font name found in both stores keeps the popups' version; the HUD's store only fills
        // the gaps. No atlas is taken from it.
        if (!have.count(font)) store->addFont(font, hud->font(font));
    }
    return store;
}

// Makes a new service at each call, unlike popupTexts(), which shares one, and loads the action
// bar and technology bundles as well.
inline std::shared_ptr<tavimore::locale::LocaleService> popupControllerTexts() {
    auto texts = std::make_shared<tavimore::locale::LocaleService>(TAVIMORE_ASSETS_DIR);
    texts->loadBundles("en_US", {"game_ui", "resource_ui", "ship_ui", "species_ui", "action_bar_ui", "tech_ui"});
    return texts;
}

// The game screen sprite as a display object: both board layer sets under
// it, the HUD layer above them, 1024 × 745.
class PopupGameScreenSprite : public engine::displaylist::Sprite, public FakeGameScreenSprite {
public:
    // Both pointers are dereferenced at once and must not be null. The order of the addChild calls
    // is the drawing order, so the HUD has to be added last to lie on top. The small board starts
    // hidden, leaving the normal one in view.
    PopupGameScreenSprite(const std::shared_ptr<engine::assets::AssetStore>& art,
                          const std::shared_ptr<tavimore::locale::LocaleService>& texts)
        : ui(std::make_shared<tavimore::display::game::ui::UILayerDisplay>(*art, *texts, 1.0)) {
        addChild(normal.root);
        small.root->setVisible(false);
        addChild(small.root);
        ui->scaleToFit(1024, 745);
        addChild(ui);
        // The qualifier picks the fake screen's own size fields, as the class inherits from Sprite
        // too.
        FakeGameScreenSprite::width = 1024;
        FakeGameScreenSprite::height = 745;
    }
    std::shared_ptr<tavimore::display::game::ui::UILayerDisplay> uiLayer() const override { return ui; }
    // The sprite itself, as the game screen's.
    std::shared_ptr<engine::displaylist::DisplayObject> gestureTarget() const override {
        return selfAs<engine::displaylist::DisplayObject>();
    }

    std::shared_ptr<tavimore::display::game::ui::UILayerDisplay> ui;
};

// Makes its sprite on demand and keeps it. Since the sprite's constructor dereferences art and
// texts, both must be set before the first display() call; changing them later has no effect on a
// sprite already made.
class FakePopupGameScreenNode : public quandrel::core::Node, public controllers::IGameScreen {
    ORVIK_CLASS(FakePopupGameScreenNode)
public:
    FakePopupGameScreenNode() : Node("GameScreen") {}
    std::shared_ptr<controllers::IGameScreenSprite> display() override {
        if (!sprite) sprite = std::make_shared<PopupGameScreenSprite>(art, texts);
        return sprite;
    }
    std::shared_ptr<engine::assets::AssetStore> art;
    std::shared_ptr<tavimore::locale::LocaleService> texts;
    // Null until display() is first called. It survives removing the node, so a screen added again
    // shows the same sprite.
    std::shared_ptr<PopupGameScreenSprite> sprite;
};

// A scene as the game screen builds it: "GameRoot" with the model, the rules
// and "Controllers" holding the popup controller, the navigator with the
// game screen, the asset store as "AssetManager", the texts as
// "LocaleService" and a sound manager on a recording device as "AudioManager".
struct PopupControllerScene {
    explicit PopupControllerScene(tavimore::model::GameModelNodePtr gameModel) : model(std::move(gameModel)) {
        // Set before the screen can join the navigator, because display() may be asked for as soon
        // as it does.
        screen->art = art;
        screen->texts = texts;
        audio->addSound("popup", popupSound);
        scene->addObject(runtime::Value(audio), "AudioManager");
        scene->addNode(root);
        scene->addNode(navigator);
        // The controller goes into its container first and reaches the scene only with the next
        // line, when the sound manager and the navigator are already there.
        controllersNode->addNode(controller);
        root->addNode(controllersNode);
    }
    // Takes the screen away while the members are still alive, as they are destroyed only after
    // this body. Without a binding the screen may never have been added, so it is left alone.
    ~PopupControllerScene() {
        if (controller->isBound()) removeScreen();
    }
    void addModel() { root->addNode(model); }
    void addRules() { root->addNode(rules); }
    void addScreen() { navigator->addNode(screen); }
    void removeScreen() { navigator->removeNode(screen); }
    void removeModel() { root->removeNode(model); }
    void addAssets() { scene->addObject(runtime::Value(art), "AssetManager"); }
    void addTexts() { scene->addObject(runtime::Value(texts), "LocaleService"); }
    // Covers the same five steps as the single calls above, so use one way or the other: after
    // addModel() this would add the model a second time.
    void completeAll() {
        addModel();
        addRules();
        addScreen();
        addAssets();
        addTexts();
    }
    // This and ui() dereference the screen's sprite, so display() must have been called before.
    PopupGameScreenSprite& sprite() { return *screen->sprite; }
    tavimore::display::game::ui::UILayerDisplay& ui() { return *screen->sprite->ui; }
    // How often the "popup" sound was played.
    int popupSounds() const {
        int n = 0;
        // The trailing space keeps ids apart: for sound 1 the prefix "play 1 " doesn't match a
        // line starting "play 12 ". The count runs over the device's whole log.
        const std::string prefix = "play " + std::to_string(popupSound->deviceSound()) + " ";
        for (const std::string& line : device->log()) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    std::shared_ptr<engine::assets::AssetStore> art = popupControllerArt();
    std::shared_ptr<tavimore::locale::LocaleService> texts = popupControllerTexts();
    // Declared before audio and popupSound, which are both built from it; members are initialised
    // in the order of declaration.
    std::shared_ptr<engine::audio::RecordingAudioDevice> device =
        std::make_shared<engine::audio::RecordingAudioDevice>();
    std::shared_ptr<engine::audio::SoundManager> audio = std::make_shared<engine::audio::SoundManager>(device);
    // Kept as a member because popupSounds() needs its device id to find its lines in the log.
    engine::audio::SoundPtr popupSound =
        std::make_shared<engine::audio::Sound>(device, "popup.wav", engine::audio::SoundKind::Effect);
    std::shared_ptr<quandrel::core::SceneNode> scene = quandrel::core::Node::create<quandrel::core::SceneNode>();
    std::shared_ptr<quandrel::core::ContainerNode> root =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("GameRoot");
    std::shared_ptr<quandrel::core::ContainerNode> controllersNode =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("Controllers");
    // A plain container under the navigator's name; it does no navigation and merely holds the
    // screen.
    std::shared_ptr<quandrel::core::ContainerNode> navigator =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("TavimoreScreenNavigator");
    std::shared_ptr<FakePopupGameScreenNode> screen = quandrel::core::Node::create<FakePopupGameScreenNode>();
    std::shared_ptr<FakePopupRulesNode> rules = quandrel::core::Node::create<FakePopupRulesNode>();
    std::shared_ptr<controllers::PopupControllerNode> controller =
        quandrel::core::Node::create<controllers::PopupControllerNode>();
    tavimore::model::GameModelNodePtr model;
};

}  // namespace displaytest
