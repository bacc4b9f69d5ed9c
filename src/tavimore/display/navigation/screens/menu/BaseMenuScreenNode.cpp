/*
 * Ties a menu screen's activation and deactivation events to two virtual hooks and plays the click
 * sound for subclasses. The sound is looked up once, at construction, and kept for later presses.
 */
#include "tavimore/display/navigation/screens/menu/BaseMenuScreenNode.h"

#include "engine/audio/SoundManager.h"
#include "quandrel/display/ScreenEvent.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::display::navigation::screens::menu {

ORVIK_DEFINE_CLASS(BaseMenuScreenNode, "com.veltrane.display.navigation.screens.menu::BaseMenuScreenNode",
                   BaseScreenNode)

namespace {
constexpr const char* CLICK_SOUND = "click";
constexpr std::intptr_t kActivated = 1;
constexpr std::intptr_t kDeactivated = 2;
}  // namespace

// _clickSound reads the member _audioManager, since the parameter has been moved from by then; the
// member must stay declared before _clickSound.
BaseMenuScreenNode::BaseMenuScreenNode(double maxScale, double maxGameUIScale,
                                       std::shared_ptr<engine::audio::SoundManager> audioManager, std::string name)
    : BaseScreenNode(std::move(name)),
      _maxScale(maxScale),
      _maxGameUIScale(maxGameUIScale),
      _audioManager(std::move(audioManager)),
      _clickSound(_audioManager ? _audioManager->sound(CLICK_SOUND) : nullptr) {
    using quandrel::event::Listener;
    // The hooks are called through lambdas when the events arrive, so a subclass's override runs.
    // The two keys differ, which tells this object's two listeners apart.
    addEventListener(quandrel::display::ScreenEvent::ACTIVATED,
                     Listener::keyed(this, kActivated, [this] { onActivated(); }));
    addEventListener(quandrel::display::ScreenEvent::DEACTIVATED,
                     Listener::keyed(this, kDeactivated, [this] { onDeactivated(); }));
}

BaseMenuScreenNode::~BaseMenuScreenNode() = default;

void BaseMenuScreenNode::playClickSound() {
    // A screen built without a sound manager, or without a registered click, stays silent.
    if (_audioManager && _clickSound) {
        _audioManager->playEffect(_clickSound, true);
    }
}

}  // namespace tavimore::display::navigation::screens::menu
