#pragma once

#include <memory>
#include <vector>

#include "engine/displaylist/DisplayObject.h"
#include "engine/displaylist/Image.h"
#include "engine/render/GpuHandle.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

// A skeleton on the display list: its pose drawn with its attachments' textures,
// slot by slot in the skeleton's order, each slot's colour times the
// skeleton's colour tinting it and the slot's blend mode where it has one.
// Bounding boxes are never drawn; meshes only while meshes are enabled (a
// skeleton drawn without them shows its regions alone).
//
// Time: `advanceTime` (the animation clock's step) moves the animation state
// on, poses the skeleton and updates its world transformations. A pose set
// by hand shows after `updateWorldTransform` of the skeleton.
//
// Regions join the render state's quad batches (with everything else of their
// texture page and blend mode); each run of meshes of one texture is drawn
// in a call of its own from buffers the display keeps and fills every frame.
class SkeletonDisplay : public displaylist::DisplayObject {
    ORVIK_CLASS(SkeletonDisplay)
public:
    // An argument error for null data.
    explicit SkeletonDisplay(SkeletonDataPtr data);
    ~SkeletonDisplay() override;

    Skeleton& skeleton() noexcept { return _skeleton; }
    const Skeleton& skeleton() const noexcept { return _skeleton; }
    AnimationState& state() noexcept { return _state; }

    bool meshesEnabled() const noexcept { return _meshesEnabled; }
    void setMeshesEnabled(bool value) noexcept { _meshesEnabled = value; }

    void advanceTime(double seconds);

    // The box around the drawn attachments (as the skeleton's world
    // transformations stand); a skeleton that draws nothing is a box of no
    // size at its origin.
    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(render::RenderState& state, double parentAlpha) override;
    // A skeleton is no quads: an argument error ("a skeleton display cannot be flattened").
    void compileInto(std::vector<std::shared_ptr<displaylist::QuadBatch>>& batches,
                     const runtime::geom::Matrix& matrix, double parentAlpha,
                     render::BlendMode blendMode) const override;
    void dispose() override;

private:
    struct MeshRun {
        size_t slot;
        int32_t firstIndex;
        int32_t indexCount;
    };
    // Fills the mesh buffers' data for this frame; false when there is no mesh to draw.
    bool prepareMeshes(double alpha);
    void drawMeshRun(render::RenderState& state, const MeshRun& run, double alpha);

    Skeleton _skeleton;
    AnimationState _state;
    bool _meshesEnabled = true;
    // One image per slot, reused to draw the slot's region.
    std::vector<std::shared_ptr<displaylist::Image>> _regionImages;
    std::vector<float> _meshVertices;
    std::vector<uint16_t> _meshIndices;
    std::vector<MeshRun> _meshRuns;
    std::vector<double> _scratch;
    render::GpuHandle _vertexBuffer;
    render::GpuHandle _indexBuffer;
};

using SkeletonDisplayPtr = std::shared_ptr<SkeletonDisplay>;

}  // namespace engine::skeleton
