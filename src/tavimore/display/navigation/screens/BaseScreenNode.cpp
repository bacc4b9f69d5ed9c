/*
 * Ties the life of a screen's sprite to its node: display makes it through createSprite,
 * setUpDisplay sizes it, and leaving the scene or destroying the node disposes it. replaceSprite
 * swaps it in place. The active flag is separate, so activate by itself makes no sprite.
 */
#include "tavimore/display/navigation/screens/BaseScreenNode.h"

#include "engine/assets/AssetStore.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "runtime/error/Error.h"
#include "tavimore/display/navigation/screens/BaseScreenSprite.h"
#include "tavimore/locale/LocaleService.h"

namespace tavimore::display::navigation::screens {

ORVIK_DEFINE_CLASS(BaseScreenNode, "com.veltrane.display.navigation.screens::BaseScreenNode",
                   quandrel::display::ScreenNode,
                   .field("assetManager", "ObjectReference", "AssetManager", &BaseScreenNode::_assetManager)
                       .field("localeService", "ObjectReference", "LocaleService", &BaseScreenNode::_localeService))

BaseScreenNode::BaseScreenNode(std::string name) : ScreenNode(std::move(name)) {
    // The lambda calls a virtual method: a subclass that overrides onRemoveFromScene must call the
    // base one for the sprite to be disposed at this point.
    addEventListener(quandrel::event::Event::REMOVED_FROM_SCENE,
                     quandrel::event::Listener::keyed(this, [this] { onRemoveFromScene(); }));
}

BaseScreenNode::~BaseScreenNode() {
    if (_sprite) {
        _sprite->dispose();
    }
}

std::shared_ptr<engine::displaylist::DisplayObject> BaseScreenNode::display() {
    if (!_sprite) {
        _sprite = createSprite();
    }
    return _sprite;
}

void BaseScreenNode::setUpDisplay(double width, double height) {
    display();
    _sprite->setW(width);
    _sprite->setH(height);
    _sprite->updateLayout(width, height);
}

void BaseScreenNode::activate(bool animated) {
    // Set before the event goes out, so a listener that asks active() gets the new answer.
    _active = true;
    dispatchActivatedEvent(animated);
}

void BaseScreenNode::deactivate(bool animated) {
    _active = false;
    dispatchDeactivatedEvent(animated);
}

std::shared_ptr<BaseScreenSprite> BaseScreenNode::createSprite() {
    throw runtime::error::Error("abstract method");
}

void BaseScreenNode::onRemoveFromScene() {
    runtime::Trace::line("onRemoveFromScene, _sprite: " +
                         (_sprite ? "[object " + _sprite->getClass().name() + "]" : std::string("null")));
    if (_sprite) {
        // The member is emptied first, so code called back during the removal cannot reach the
        // dying sprite through it, and the destructor does not dispose it again.
        std::shared_ptr<BaseScreenSprite> sprite = std::move(_sprite);
        _sprite = nullptr;
        sprite->removeFromParent();
        sprite->dispose();
    }
}

void BaseScreenNode::replaceSprite(std::shared_ptr<BaseScreenSprite> sprite) {
    std::shared_ptr<BaseScreenSprite> old = std::move(_sprite);
    _sprite = std::move(sprite);
    if (!old || !_sprite) return;
    _sprite->setW(old->w());
    _sprite->setH(old->h());
    _sprite->updateLayout(old->w(), old->h());
    if (engine::displaylist::DisplayObjectContainer* parent = old->parent()) {
        // Read while the old sprite is still a child. With index 2 of four children, removal moves
        // the last from 3 to 2, and the insertion at 2 pushes it back to 3.
        const int32_t index = parent->getChildIndex(old.get());
        old->removeFromParent();
        parent->addChildAt(_sprite, index);
    }
    old->dispose();
}

}  // namespace tavimore::display::navigation::screens
