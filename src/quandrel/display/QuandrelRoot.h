#pragma once

#include <memory>

#include "engine/displaylist/Sprite.h"
#include "runtime/ClassDecl.h"

namespace quandrel::core {
class SceneNode;
}

namespace quandrel::display {

class DisplayPlugin;

// The display root: the engine makes it (without arguments) as the root of
// its display list, so it is the root of every display object on the
// engine's stage. The display plugin hands it the scene once and registers
// it as the scene object "QuandrelRoot"; from then on every frame the engine
// advances first delivers the main thread's pending worker notices and then
// steps the scene with the frame's elapsed seconds (not capped). A stopped
// engine advances no frames, so the scene is not stepped either.
//
// The scene link is non-owning: the scene holds the root in its registry.
class QuandrelRoot : public engine::displaylist::Sprite {
    ORVIK_CLASS(QuandrelRoot)
public:
    QuandrelRoot();
    ~QuandrelRoot() override;

    // The scene it steps, or null (not handed one yet, or gone).
    core::SceneNode* sceneNode() const noexcept;

private:
    friend class DisplayPlugin;
    void setSceneNode(core::SceneNode* scene) noexcept;
    void onFrame(double dt);

    core::SceneNode* _scene = nullptr;
    std::weak_ptr<const runtime::Object> _sceneAlive;
    bool _sceneOwned = false;
};

using QuandrelRootPtr = std::shared_ptr<QuandrelRoot>;

}  // namespace quandrel::display
