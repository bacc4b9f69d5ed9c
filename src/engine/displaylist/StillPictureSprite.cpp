/*
 * Draws a sprite's children directly or through a cached render target, decided anew at each
 * render by comparing keys, which are flat lists of the numbers the drawing depends on. render
 * fills the current key and compares it with the one the picture was taken from and with the
 * previous one. A match with the first reuses the picture, a match with the second alone takes a
 * new one, and anything else falls back to direct drawing. The keys therefore have to be updated
 * in that order.
 */
#include "engine/displaylist/StillPictureSprite.h"

#include <algorithm>
#include <array>

#include "engine/render/QuadVertex.h"
#include "engine/render/RenderState.h"
#include "engine/render/Renderer.h"
#include "runtime/ClassBuilder.h"

namespace engine::displaylist {

ORVIK_DEFINE_CLASS(StillPictureSprite, "engine.displaylist::StillPictureSprite", Sprite)

namespace {

void pushMatrix(std::vector<double>& key, const runtime::geom::Matrix& m) {
    key.push_back(m.a);
    key.push_back(m.b);
    key.push_back(m.c);
    key.push_back(m.d);
    key.push_back(m.tx);
    key.push_back(m.ty);
}

// Adds nine numbers: visibility, alpha, blend mode and the six of the matrix.
void pushObject(std::vector<double>& key, const DisplayObject& object) {
    key.push_back(object.visible() ? 1 : 0);
    key.push_back(object.alpha());
    key.push_back(static_cast<double>(object.blendMode()));
    pushMatrix(key, object.transformationMatrix());
}

}  // namespace

StillPictureSprite::StillPictureSprite() = default;

StillPictureSprite::~StillPictureSprite() = default;

void StillPictureSprite::invalidatePicture() noexcept {
    // The counter is part of the key, so one step makes both saved keys stop matching.
    ++_version;
}

// Copies the area. It stays out of the key because it affects how the picture is blended, not what
// is in it.
void StillPictureSprite::setOpaqueArea(const runtime::geom::Rectangle* area) {
    if (area) {
        _opaqueArea = *area;
    } else {
        _opaqueArea.reset();
    }
}

bool StillPictureSprite::canTakePicture(const render::RenderState& state, double alpha) const {
    const render::Renderer& renderer = const_cast<render::RenderState&>(state).renderer();
    return !_targetsRefused && renderer.hasContext() && !renderer.inRenderTarget() && alpha > 0 &&
           state.blendMode() == render::BlendMode::Normal && state.viewport().width > 0 &&
           state.viewport().height > 0 && state.stageWidth() > 0 && state.stageHeight() > 0;
}

// Starts with 15 numbers for the sprite and its surroundings, then adds ten for each child and
// nine for each grandchild; two childless children give 35. A NaN among them makes the key unequal
// even to itself, which leads to direct drawing.
void StillPictureSprite::fillKey(const render::RenderState& state, double alpha) {
    _key.clear();
    pushMatrix(_key, state.modelviewMatrix());
    const render::PixelRect& viewport = state.viewport();
    // The context serial makes a picture from an earlier graphics context count as outdated.
    for (double v : {alpha, state.stageWidth(), state.stageHeight(), double(viewport.x), double(viewport.y),
                     double(viewport.width), double(viewport.height), double(_version),
                     double(const_cast<render::RenderState&>(state).renderer().contextSerial())}) {
        _key.push_back(v);
    }
    for (int32_t i = 0; i < numChildren(); ++i) {
        const DisplayObject& child = *getChildAt(i);
        pushObject(_key, child);
        const auto* container = dynamic_cast<const DisplayObjectContainer*>(&child);
        const int32_t n = container ? container->numChildren() : 0;
        // The count separates one child's entries from the next, so moving a grandchild between
        // parents changes the key; a child that is no container counts as 0.
        _key.push_back(n);
        for (int32_t j = 0; j < n; ++j) pushObject(_key, *container->getChildAt(j));
    }
}

void StillPictureSprite::render(render::RenderState& state, double parentAlpha) {
    _showedPicture = false;
    const double alpha = parentAlpha * this->alpha();
    if (!canTakePicture(state, alpha)) {
        Sprite::render(state, parentAlpha);
        return;
    }
    fillKey(state, alpha);
    // With keys A, A, A, B, A the frames draw directly, take and show, show, draw directly, then
    // show the old picture again, since its key is still A.
    const bool current = _picture.handle.isValidIn(state.renderer()) && _key == _pictureKey;
    // Only a backdrop that stood still for a frame is worth a picture: a
    // moving one would pay for the picture and for showing it every frame.
    if (current || (_key == _lastKey && takePicture(state, parentAlpha))) {
        _lastKey = _key;
        showPicture(state, alpha);
        return;
    }
    _lastKey = _key;
    Sprite::render(state, parentAlpha);
}

bool StillPictureSprite::takePicture(render::RenderState& state, double parentAlpha) {
    render::Renderer& renderer = state.renderer();
    const render::PixelRect& viewport = state.viewport();
    if (!_picture.handle.isValidIn(renderer) || _pictureWidth != viewport.width ||
        _pictureHeight != viewport.height) {
        // On failure render goes on to draw the children directly in the same frame.
        if (!renderer.createRenderTarget(_picture.handle, viewport.width, viewport.height, "still picture")) {
            // A device that cannot draw into textures never will.
            _targetsRefused = true;
            return false;
        }
        _pictureWidth = viewport.width;
        _pictureHeight = viewport.height;
    }
    state.beginRenderTarget(_picture.handle);
    try {
        // Takes parentAlpha, not the combined alpha, as the sprite's own alpha is applied by the
        // normal drawing.
        Sprite::render(state, parentAlpha);
    } catch (...) {
        state.endRenderTarget();
        // A half-drawn picture must not be shown later; an empty key matches no filled one.
        _pictureKey.clear();
        throw;
    }
    state.endRenderTarget();
    _pictureKey = _key;
    return true;
}

bool StillPictureSprite::opaqueOverStage(const render::RenderState& state) const {
    if (!_opaqueArea) return false;
    const runtime::geom::Matrix& m = state.modelviewMatrix();
    // Only an area that stays a box in stage space (no rotation or skew).
    if (m.b != 0 || m.c != 0) return false;
    const double x0 = m.transformX(_opaqueArea->x, _opaqueArea->y);
    const double y0 = m.transformY(_opaqueArea->x, _opaqueArea->y);
    const double x1 = m.transformX(_opaqueArea->x + _opaqueArea->width, _opaqueArea->y + _opaqueArea->height);
    const double y1 = m.transformY(_opaqueArea->x + _opaqueArea->width, _opaqueArea->y + _opaqueArea->height);
    // Min and max allow for mirrored matrices. An area from -100, -100 sized 1000 by 800 covers an
    // 800 by 600 stage at scale 1, but at scale 0.5 it ends at x 450 and fails.
    return std::min(x0, x1) <= 0 && std::min(y0, y1) <= 0 && std::max(x0, x1) >= state.stageWidth() &&
           std::max(y0, y1) >= state.stageHeight();
}

void StillPictureSprite::showPicture(render::RenderState& state, double alpha) {
    render::Renderer& renderer = state.renderer();
    const double w = state.stageWidth(), h = state.stageHeight();
    // The vertices are in stage units, so the buffer is rebuilt when the stage size changes or the
    // handle is not valid in this renderer.
    if (!_quad.isValidIn(renderer) || _quadWidth != w || _quadHeight != h) {
        // The stage's box, top left first, with the picture's corners.
        const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
        const std::array<render::QuadVertex, 4> corners = {
            render::QuadVertex{0, 0, 255, 255, 255, 255, 0, 0}, render::QuadVertex{fw, 0, 255, 255, 255, 255, 1, 0},
            render::QuadVertex{0, fh, 255, 255, 255, 255, 0, 1}, render::QuadVertex{fw, fh, 255, 255, 255, 255, 1, 1}};
        renderer.createBuffer(_quad, render::GpuHandle::Kind::VertexBuffer);
        renderer.uploadBuffer(_quad, corners.data(), sizeof corners);
        _quadWidth = w;
        _quadHeight = h;
    }
    // Quads queued so far belong beneath the picture and have to be drawn first.
    state.finishQuadBatch();
    // A picture pixel for each viewport pixel: no filtering.
    state.drawQuads(_quad, 1, &_picture, render::TextureSmoothing::None, false, runtime::geom::Matrix(), 1,
                    alpha == 1 && opaqueOverStage(state) ? render::BlendMode::None : render::BlendMode::Normal);
    _showedPicture = true;
}

// A later render can still take a new picture, because the released handle makes takePicture
// create its target again.
void StillPictureSprite::dispose() {
    _picture.handle.release();
    _quad.release();
    _pictureKey.clear();
    Sprite::dispose();
}

}  // namespace engine::displaylist
