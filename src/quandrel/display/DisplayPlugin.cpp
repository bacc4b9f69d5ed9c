/*
 * Brings up the display engine as a scene plugin and hands its root object to the scene.
 * activate() leads to initialise(), which configures the engine, hooks up the listeners and starts
 * it; when the root exists, onRootCreated links it to the scene, registers it there and reports
 * the plugin as active. Window resizes go through the resize policy, and platform activation
 * notices resume or stop the engine. deactivate() and the destructor both unhook the platform and
 * dispose the engine.
 */
#include "quandrel/display/DisplayPlugin.h"

#include "engine/core/Engine.h"
#include "engine/displaylist/Stage.h"
#include "engine/notice/Notice.h"
#include "engine/notice/ResizeNotice.h"
#include "engine/platform/Platform.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/display/QuandrelRoot.h"
#include "quandrel/reference/DisplayReference.h"
#include "quandrel/reference/ReferenceUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/TypeError.h"
#include "runtime/error/UninitializedError.h"
#include "runtime/geom/Rectangle.h"

namespace quandrel::display {

ORVIK_DEFINE_CLASS(DisplayPlugin, "quandrel.display::DisplayPlugin", core::plugin::ScenePlugin)

using engine::notice::Notice;

void DisplayPlugin::registerReferenceKinds() {
    // One flag per thread, so each thread that constructs a display plugin registers the reference
    // class once.
    thread_local bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    reference::ReferenceUtil::registerReferenceClass(
        reference::DisplayReference::staticClass(), reference::DisplayReference::TAG_NAME,
        [](core::Node& referencing, const std::string& propertyName, const std::string& path,
           reference::Reference::PropertySetter setter) -> reference::ReferencePtr {
            return std::make_shared<reference::DisplayReference>(referencing, propertyName, path, std::move(setter),
                                                                 QuandrelRoot::staticClass());
        });
}

// Only the address of rootClass is kept, so the class info must outlive the plugin. An unsuitable
// root class throws here, while a missing platform object is reported later, by activate().
DisplayPlugin::DisplayPlugin(const runtime::ClassInfo& rootClass, std::shared_ptr<engine::platform::Platform> main,
                             IStageResizePolicyPtr resizePolicy, bool simulateMultitouch, bool enableErrorChecking,
                             int32_t antiAliasing, bool wantsBestResolution)
    : ScenePlugin(PLUGIN_NAME),
      _rootClass(&rootClass),
      _main(std::move(main)),
      _resizePolicy(std::move(resizePolicy)),
      _simulateMultitouch(simulateMultitouch),
      _enableErrorChecking(enableErrorChecking),
      _antiAliasing(antiAliasing),
      _wantsBestResolution(wantsBestResolution) {
    registerReferenceKinds();
    if (!rootClass.isSubclassOf(QuandrelRoot::staticClass())) {
        throw runtime::error::ArgumentError("make sure your root class subclasses " +
                                            QuandrelRoot::staticClass().qualifiedName());
    }
}

DisplayPlugin::~DisplayPlugin() {
    // The platform object is shared and may outlive the plugin, and its listeners capture this, so
    // they have to go.
    removePlatformListeners();
    if (_engine) {
        _engine->dispose();
    }
}

void DisplayPlugin::activate() {
    if (!_main) {
        throw runtime::error::UninitializedError("make sure your apps main class subclasses " +
                                                 engine::platform::Platform::staticClass().qualifiedName());
    }
    // The window is the runtime stage and always there: initialise at once.
    initialise();
}

void DisplayPlugin::initialise() {
    auto eng = std::make_shared<engine::core::Engine>(_main, engine::core::Engine::rootFactoryOf(*_rootClass));
    // Stored before the remaining setup because applyResizePolicy returns early without an engine,
    // and onRootCreated reads the root from it.
    _engine = eng;
    eng->setMultitouchEnabled(true);
    eng->setSimulateMultitouch(_simulateMultitouch);
    eng->setEnableErrorChecking(_enableErrorChecking);
    eng->setAntiAliasing(_antiAliasing);
    eng->setSupportHighResolutions(_wantsBestResolution);
    // The plugin suspends the engine itself (below), so the engine must not too.
    eng->setSuspendOnDeactivate(false);
    // Applies the current window size once by hand; later sizes arrive as resize notices.
    applyResizePolicy(_main->stageWidth(), _main->stageHeight());

    // The engine and its stage die with the plugin's hold on them, so their
    // listeners may point back at the plugin.
    eng->addNoticeListener(Notice::ROOT_CREATED, [this](Notice&) { onRootCreated(); });
    eng->stage()->addNoticeListener(Notice::RESIZE, [this](Notice& e) {
        if (auto* resize = dynamic_cast<engine::notice::ResizeNotice*>(&e)) {
            applyResizePolicy(resize->width(), resize->height());
        }
    });
    // These ids are kept because the platform does not go away with the plugin, so
    // removePlatformListeners must take both listeners off explicitly.
    _activateListener = _main->addNoticeListener(Notice::ACTIVATE, [this](Notice&) { onActivate(); });
    _deactivateListener = _main->addNoticeListener(Notice::DEACTIVATE, [this](Notice&) { onDeactivate(); });
    // Comes last, so that the root listener is in place and the stage has its size before the
    // engine runs.
    eng->start();
}

// Without a policy the stage and viewport stay as the engine set them. Otherwise the policy sizes
// the stage directly and fills in the rectangle, which is then passed to the engine.
void DisplayPlugin::applyResizePolicy(double width, double height) {
    if (!_resizePolicy || !_engine) {
        return;
    }
    runtime::geom::Rectangle viewPort;
    _resizePolicy->resize(*_engine->stage(), viewPort, width, height, _main->contentScaleFactor());
    _engine->setViewPort(viewPort);
}

void DisplayPlugin::onRootCreated() {
    auto root = std::dynamic_pointer_cast<QuandrelRoot>(_engine->root());
    if (!root) {
        throw runtime::error::TypeError("the display root is no " + QuandrelRoot::staticClass().qualifiedName());
    }
    core::SceneNode* scene = sceneNode();
    // The link is null if the scene was destroyed in the meantime, as its destructor clears it;
    // there is then nobody to report to.
    if (!scene) {
        return;
    }
    // The order matters. The root knows its scene before listeners of the added event see it, and
    // it is registered before the report, since that report may start the scene at once and start
    // listeners can then look the root up by name.
    root->setSceneNode(scene);
    scene->addObject(runtime::Value(root), std::string(ROOT_OBJECT_NAME));
    fireActivatedEvent();
}

void DisplayPlugin::onActivate() {
    // Uses the same condition as onDeactivate, so the engine is restarted here only under the
    // setting that also stops it.
    if (_engine && _suspendOnDeactivate) {
        _engine->start();
    }
}

void DisplayPlugin::onDeactivate() {
    if (_engine && _suspendOnDeactivate) {
        _engine->stop(true);
    }
}

void DisplayPlugin::deactivate() {
    if (!_engine) {
        return;
    }
    removePlatformListeners();
    _engine->dispose();
    // Emptying _engine turns a second deactivate() and late resize calls into no-ops and keeps the
    // destructor from disposing the engine again.
    _disposedEngine = std::move(_engine);
}

// Can be called repeatedly: the ids are reset to 0, which counts as not registered, so the
// destructor's call after deactivate() removes nothing twice.
void DisplayPlugin::removePlatformListeners() {
    if (_main) {
        if (_activateListener) {
            _main->removeNoticeListener(_activateListener);
        }
        if (_deactivateListener) {
            _main->removeNoticeListener(_deactivateListener);
        }
    }
    _activateListener = 0;
    _deactivateListener = 0;
}

}  // namespace quandrel::display
