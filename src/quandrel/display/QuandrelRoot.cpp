#include "quandrel/display/QuandrelRoot.h"

#include "engine/notice/EnterFrameNotice.h"
#include "engine/notice/Notice.h"
#include "quandrel/QuandrelInternal.h"
#include "quandrel/concurrency/NoticeQueue.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::display {

ORVIK_DEFINE_CLASS(QuandrelRoot, "quandrel.display::QuandrelRoot", engine::displaylist::Sprite)

QuandrelRoot::QuandrelRoot() {
    // The listener belongs to this object's own dispatcher and goes with it.
    addNoticeListener(engine::notice::Notice::ENTER_FRAME, [this](engine::notice::Notice& e) {
        if (auto* frame = dynamic_cast<engine::notice::EnterFrameNotice*>(&e)) {
            onFrame(frame->passedTime());
        }
    });
}

QuandrelRoot::~QuandrelRoot() = default;

core::SceneNode* QuandrelRoot::sceneNode() const noexcept {
    if (!_scene || (_sceneOwned && _sceneAlive.expired())) {
        return nullptr;
    }
    return _scene;
}

void QuandrelRoot::setSceneNode(core::SceneNode* scene) noexcept {
    _scene = scene;
    _sceneAlive.reset();
    _sceneOwned = false;
    if (scene) {
        // A scene that no shared pointer owns (a test's local one) has no weak link to test.
        _sceneAlive = static_cast<const runtime::Object*>(scene)->weak_from_this();
        _sceneOwned = !_sceneAlive.expired();
    }
}

void QuandrelRoot::onFrame(double dt) {
    // Worker reports and channel messages reach the main thread here, between frames' scene code.
    concurrency::NoticeQueue::current()->deliver();
    if (core::SceneNode* scene = sceneNode()) {
        QuandrelInternal::step(*scene, dt);
    }
}

}  // namespace quandrel::display
