#pragma once

#include <memory>
#include <vector>

#include "engine/displaylist/DisplayObject.h"
#include "engine/displaylist/Image.h"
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
// Everything joins the render state's quad batches, with whatever else
// shares its texture page and blend mode: a region is one quad, a mesh one
// quad per triangle (its last two corners one point). So the ships of a
// battle draw in a few calls, and no buffer is filled per skeleton.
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
    // The image kept at a place of a list for drawing one piece, made or
    // given the texture as needed.
    static displaylist::Image& scratchImage(std::vector<std::shared_ptr<displaylist::Image>>& images, size_t index,
                                            const texture::TexturePtr& texture);

    Skeleton _skeleton;
    AnimationState _state;
    bool _meshesEnabled = true;
    // One image per slot for its region, and one per mesh triangle drawn in a frame.
    std::vector<std::shared_ptr<displaylist::Image>> _regionImages;
    std::vector<std::shared_ptr<displaylist::Image>> _triangleImages;
    std::vector<double> _scratch;
};

using SkeletonDisplayPtr = std::shared_ptr<SkeletonDisplay>;

}  // namespace engine::skeleton
