#pragma once

#include <memory>
#include <string>

#include "quandrel/display/ScreenNode.h"
#include "runtime/ClassDecl.h"

namespace engine::assets {
class AssetStore;
}
namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::display::navigation::screens {

class BaseScreenSprite;

// The base of every screen of the application: a screen whose sprite is made
// on first use by createSprite and kept until the node leaves the scene
// (then disposed, so a screen pushed again makes a new one). Activation and
// deactivation end at once. The asset store and the texts come from the
// scene objects "AssetManager" and "LocaleService" while the node is in the
// scene.
class BaseScreenNode : public quandrel::display::ScreenNode {
    ORVIK_CLASS(BaseScreenNode)
public:
    explicit BaseScreenNode(std::string name = "BaseScreen");
    ~BaseScreenNode() override;

    bool active() const override { return _active; }
    std::shared_ptr<engine::displaylist::DisplayObject> display() override;
    // The sprite's size and its updateLayout.
    void setUpDisplay(double width, double height) override;
    void activate(bool animated) override;
    void deactivate(bool animated) override;

    // Whether the navigator hides the menu background while this screen is
    // on top: the game screens answer true.
    virtual bool isGameScreen() const { return false; }
    // Whether the device back key may pop this screen. A screen that owns a
    // running game answers false (the game screens do), so the key never
    // leaves a game root running without its screen: such screens leave
    // through their own menu, which drops the game.
    virtual bool acceptsBackKey() const { return !isGameScreen(); }

    std::shared_ptr<engine::assets::AssetStore> assetManager() const noexcept { return _assetManager.lock(); }
    std::shared_ptr<locale::LocaleService> localeService() const noexcept { return _localeService.lock(); }
    // The sprite made so far, or null.
    const std::shared_ptr<BaseScreenSprite>& sprite() const noexcept { return _sprite; }

protected:
    // Every concrete screen makes its sprite here; the base throws "abstract method".
    virtual std::shared_ptr<BaseScreenSprite> createSprite();
    // The node left the scene: the sprite is disposed and forgotten.
    virtual void onRemoveFromScene();
    // Puts a new sprite in the old one's place (its size, its parent, the
    // old one's index there) and disposes the old one: a screen that
    // rebuilds its whole display (the species viewer's switch).
    void replaceSprite(std::shared_ptr<BaseScreenSprite> sprite);

private:
    std::shared_ptr<BaseScreenSprite> _sprite;
    bool _active = false;
    std::weak_ptr<engine::assets::AssetStore> _assetManager;
    std::weak_ptr<locale::LocaleService> _localeService;
};

using BaseScreenNodePtr = std::shared_ptr<BaseScreenNode>;

}  // namespace tavimore::display::navigation::screens
