#pragma once

#include <cstdint>
#include <memory>

#include "engine/notice/NoticeDispatcher.h"
#include "quandrel/core/plugin/ScenePlugin.h"
#include "quandrel/display/IStageResizePolicy.h"
#include "runtime/ClassDecl.h"

namespace engine::core {
class Engine;
}
namespace engine::platform {
class Platform;
}
namespace runtime {
class ClassInfo;
}

namespace quandrel::display {

// The scene plugin that brings the display engine up under the scene. On
// activation it creates the engine on the platform (the application's
// window) with the root class, scales the engine's stage through the resize
// policy and starts it; when the engine has made its root (a QuandrelRoot),
// the root gets the scene and is registered as the scene object
// "QuandrelRoot", and only then does the plugin report itself activated, so
// "sceneStarted" always comes after the root exists. From then on the root
// steps the scene every frame.
//
// With `suspendOnDeactivate`, the application's deactivation stops the
// engine with its rendering suspended (no frames, so no steps) and its
// activation starts it again.
//
// The kind registers the reference tag "DisplayReference" on the calling
// thread when the first plugin is made (or earlier, through
// registerReferenceKinds): node classes whose first node is made before
// that never resolve their display references.
class DisplayPlugin : public core::plugin::ScenePlugin {
    ORVIK_CLASS(DisplayPlugin)
public:
    static constexpr const char* PLUGIN_NAME = "Quandrel-Plugin-Display";
    static constexpr const char* ROOT_OBJECT_NAME = "QuandrelRoot";

    // `main` is the application's platform (the runtime stage). Argument
    // error "make sure your root class subclasses quandrel.display::QuandrelRoot"
    // for a root class that is neither QuandrelRoot nor derived from it.
    DisplayPlugin(const runtime::ClassInfo& rootClass, std::shared_ptr<engine::platform::Platform> main,
                  IStageResizePolicyPtr resizePolicy = nullptr, bool simulateMultitouch = false,
                  bool enableErrorChecking = false, int32_t antiAliasing = 0, bool wantsBestResolution = true);
    ~DisplayPlugin() override;

    // Registers "DisplayReference" on the calling thread (once per thread).
    static void registerReferenceKinds();

    bool suspendOnDeactivate() const noexcept { return _suspendOnDeactivate; }
    void setSuspendOnDeactivate(bool value) noexcept { _suspendOnDeactivate = value; }

    // Uninitialized-state error "make sure your apps main class subclasses
    // engine.platform::Platform" without a platform.
    void activate() override;
    // Disposes of the engine; the plugin does not report itself deactivated.
    void deactivate() override;

    // The engine, or null (before activation, after deactivation).
    const std::shared_ptr<engine::core::Engine>& engine() const noexcept { return _engine; }
    const runtime::ClassInfo& rootClass() const noexcept { return *_rootClass; }
    const IStageResizePolicyPtr& resizePolicy() const noexcept { return _resizePolicy; }

private:
    void initialise();
    void applyResizePolicy(double width, double height);
    void onRootCreated();
    void onActivate();
    void onDeactivate();
    void removePlatformListeners();

    std::shared_ptr<engine::core::Engine> _engine;
    const runtime::ClassInfo* _rootClass;
    std::shared_ptr<engine::platform::Platform> _main;
    IStageResizePolicyPtr _resizePolicy;
    bool _simulateMultitouch;
    bool _enableErrorChecking;
    int32_t _antiAliasing;
    bool _wantsBestResolution;
    bool _suspendOnDeactivate = false;

    engine::notice::NoticeDispatcher::ListenerId _activateListener = 0;
    engine::notice::NoticeDispatcher::ListenerId _deactivateListener = 0;
    // A deactivation may come from inside one of the engine's frames: the
    // engine is disposed at once but destroyed only with the plugin.
    std::shared_ptr<engine::core::Engine> _disposedEngine;
};

using DisplayPluginPtr = std::shared_ptr<DisplayPlugin>;

}  // namespace quandrel::display
