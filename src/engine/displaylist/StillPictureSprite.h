#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/displaylist/Sprite.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/GpuTexture.h"
#include "runtime/geom/Rectangle.h"

namespace engine::displaylist {

// A sprite that draws its children once into a picture of the viewport (a
// render target) while they stand still and then shows that picture as one
// quad a frame: for a backdrop of many layers (the sky) that lies under
// everything and seldom moves. Fill is what a software renderer pays for,
// and the picture costs one pass where the layers cost one each.
//
// Standing still: the sprite's own matrix, alpha and the stage's size and
// viewport, and the matrix, alpha, visibility and blend mode of its
// children and grandchildren are the same as at the frame before. A frame
// that differs from the one before draws the children directly (as a
// plain sprite), so a moving backdrop costs what it costs without the
// picture; the first frame after it stood still draws the picture and
// shows it. Deeper changes (a grandchild's children) are reported with
// `invalidatePicture`. Without render targets, inside another sprite's
// picture or under a blend mode other than "normal" it draws directly.
//
// The picture holds the children drawn over transparency and is shown with
// normal blending, or with blending off when the opaque area (set by the
// owner: a box of its own space that its drawing covers opaquely, as a sky's
// opaque galaxy layer) holds the whole stage, which lets a software
// renderer drop what lies beneath.
class StillPictureSprite : public Sprite {
    ORVIK_CLASS(StillPictureSprite)
public:
    StillPictureSprite();
    ~StillPictureSprite() override;

    // The next drawing draws the children directly and takes a new picture
    // at the drawing after.
    void invalidatePicture() noexcept;
    // Null: no opaque area.
    void setOpaqueArea(const runtime::geom::Rectangle* area);
    // Whether the last drawing showed the picture.
    bool showedPicture() const noexcept { return _showedPicture; }

    void render(render::RenderState& state, double parentAlpha) override;
    void dispose() override;

private:
    struct PictureTexture : render::GpuTexture {
        render::GpuHandle handle;
        const render::GpuHandle& gpuHandle(render::Renderer&) const override { return handle; }
        bool repeat() const noexcept override { return false; }
    };
    bool canTakePicture(const render::RenderState& state, double alpha) const;
    void fillKey(const render::RenderState& state, double alpha);
    bool takePicture(render::RenderState& state, double parentAlpha);
    void showPicture(render::RenderState& state, double alpha);
    bool opaqueOverStage(const render::RenderState& state) const;

    PictureTexture _picture;
    int32_t _pictureWidth = 0;
    int32_t _pictureHeight = 0;
    render::GpuHandle _quad;
    double _quadWidth = -1;
    double _quadHeight = -1;
    // What the frame drew from: now, the frame before, and the picture's.
    std::vector<double> _key;
    std::vector<double> _lastKey;
    std::vector<double> _pictureKey;
    uint64_t _version = 0;
    std::optional<runtime::geom::Rectangle> _opaqueArea;
    bool _targetsRefused = false;
    bool _showedPicture = false;
};

using StillPictureSpritePtr = std::shared_ptr<StillPictureSprite>;

}  // namespace engine::displaylist
