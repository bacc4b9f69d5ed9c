/*
 * Plays and draws one skeleton as a display object. A time step moves the animation state, writes
 * the pose into the skeleton and renews the world matrices; rendering and bounds then read those
 * matrices without changing the pose. Rendering walks the slots in order and hands each piece to
 * the render state as quads, through Image objects kept from frame to frame.
 */
#include "engine/skeleton/SkeletonDisplay.h"

#include <algorithm>
#include <limits>

#include "engine/render/RenderState.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

namespace engine::skeleton {

ORVIK_DEFINE_CLASS(SkeletonDisplay, "engine.skeleton::SkeletonDisplay", displaylist::DisplayObject)

namespace {

// Tests the data within the initialiser list, so null is refused before _skeleton and _state are
// built.
const SkeletonDataPtr& checked(const SkeletonDataPtr& data) {
    if (!data) {
        throw runtime::error::ArgumentError("skeleton data must not be null");
    }
    return data;
}

}  // namespace

SkeletonDisplay::SkeletonDisplay(SkeletonDataPtr data) : _skeleton(checked(data)), _state(data) {
    // One empty place per slot; an image is made when its slot first draws a region.
    _regionImages.resize(_skeleton.slots().size());
}

SkeletonDisplay::~SkeletonDisplay() = default;

void SkeletonDisplay::advanceTime(double seconds) {
    // The order matters: the time moves first, then the pose is written, and only then can the
    // world matrices reflect it.
    _state.update(seconds);
    _state.apply(_skeleton);
    _skeleton.updateWorldTransform();
}

runtime::geom::Rectangle SkeletonDisplay::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Matrix m = getTransformationMatrix(targetSpace);
    // Starts as an inverted, infinite box. The first finite point replaces all four limits;
    // without a point minX stays above maxX, which the test at the end detects.
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    auto add = [&](double x, double y) {
        double tx = m.transformX(x, y);
        double ty = m.transformY(x, y);
        minX = std::min(minX, tx);
        maxX = std::max(maxX, tx);
        minY = std::min(minY, ty);
        maxY = std::max(maxY, ty);
    };
    std::vector<double> points;
    for (const Slot& slot : _skeleton.slots()) {
        const Attachment* a = slot.attachment().get();
        if (!a) {
            continue;
        }
        if (a->kind() == Attachment::Kind::Region) {
            const auto& region = static_cast<const RegionAttachment&>(*a);
            if (!region.texture()) {
                continue;
            }
            std::array<double, 8> corners;
            region.computeWorldVertices(slot.bone().world(), corners);
            for (int i = 0; i < 8; i += 2) {
                add(corners[i], corners[i + 1]);
            }
        } else if (a->kind() == Attachment::Kind::Mesh && _meshesEnabled) {
            const auto& mesh = static_cast<const MeshAttachment&>(*a);
            if (!mesh.texture()) {
                continue;
            }
            // computeWorldVertices appends, so the buffer is emptied for each mesh.
            points.clear();
            mesh.computeWorldVertices(slot.bone().world(), points);
            for (size_t i = 0; i + 1 < points.size(); i += 2) {
                add(points[i], points[i + 1]);
            }
        }
    }
    if (!(minX <= maxX)) {
        return DisplayObject::getBounds(targetSpace);
    }
    return runtime::geom::Rectangle(minX, minY, maxX - minX, maxY - minY);
}

// The returned reference is to the image itself, not to its place in the list, so it survives
// later growth of the list. The texture is set only when it differs from the one the image has.
displaylist::Image& SkeletonDisplay::scratchImage(std::vector<std::shared_ptr<displaylist::Image>>& images,
                                                  size_t index, const texture::TexturePtr& texture) {
    if (index >= images.size()) {
        images.resize(index + 1);
    }
    std::shared_ptr<displaylist::Image>& image = images[index];
    if (!image) {
        image = std::make_shared<displaylist::Image>(texture);
    } else if (image->texture() != texture) {
        image->setTexture(texture);
    }
    return *image;
}

void SkeletonDisplay::render(render::RenderState& state, double parentAlpha) {
    double alpha = parentAlpha * this->alpha();
    // Remembered because slots set to Auto draw with it, and because it is put back at the end so
    // that a slot's mode does not carry over to whatever is drawn next.
    const render::BlendMode inForce = state.blendMode();
    size_t nextTriangle = 0;
    auto& slots = _skeleton.slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        const Attachment* a = slot.attachment().get();
        if (!a) {
            continue;
        }
        state.setBlendMode(slot.data().blend == render::BlendMode::Auto ? inForce : slot.data().blend);
        if (a->kind() == Attachment::Kind::Region) {
            const auto& region = static_cast<const RegionAttachment&>(*a);
            Rgba tint = _skeleton.color * slot.color * region.color();
            // Written as !(a > 0) so that NaN is skipped along with zero and negative alpha.
            if (!region.texture() || !(tint.a > 0)) {
                continue;
            }
            displaylist::Image& image = scratchImage(_regionImages, i, region.texture());
            std::array<double, 8> corners;
            region.computeWorldVertices(slot.bone().world(), corners);
            // The tint's colour goes on the image and its alpha on the vertices, while the
            // display's own alpha is passed to batchQuad. Skeleton, slot and region alphas of 0.5,
            // 0.5 and 1 give a vertex alpha of 0.25.
            image.setColor(tint.rgb());
            for (int32_t v = 0; v < 4; ++v) {
                image.setVertexPosition(v, corners[static_cast<size_t>(v * 2)], corners[static_cast<size_t>(v * 2 + 1)]);
                image.setVertexAlpha(v, tint.a);
            }
            state.batchQuad(image, alpha, image.texture().get(), image.smoothing());
        } else if (a->kind() == Attachment::Kind::Mesh && _meshesEnabled) {
            const auto& mesh = static_cast<const MeshAttachment&>(*a);
            Rgba tint = _skeleton.color * slot.color * mesh.color();
            if (!mesh.texture() || !(tint.a > 0)) {
                continue;
            }
            _scratch.clear();
            mesh.computeWorldVertices(slot.bone().world(), _scratch);
            const std::vector<double>& uvs = mesh.setup().uvs;
            const std::vector<uint16_t>& triangles = mesh.triangles();
            // Each triangle joins the quad batches as a quad whose last two
            // corners coincide (its second triangle has no area).
            for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
                // The counter runs on across all meshes of a pass, so no two triangles share an
                // image in it. The list grows to the highest count needed and is then reused.
                displaylist::Image& image = scratchImage(_triangleImages, nextTriangle++, mesh.texture());
                image.setColor(tint.rgb());
                for (int32_t v = 0; v < 4; ++v) {
                    // Indices 4, 7 and 9 give the corners 4, 7, 9, 9. Each index must be below the
                    // vertex count and have its own uv pair, which SkeletonJson checks when
                    // reading.
                    size_t corner = triangles[t + static_cast<size_t>(v < 3 ? v : 2)];
                    image.setVertexPosition(v, _scratch[corner * 2], _scratch[corner * 2 + 1]);
                    image.setTexCoords(v, uvs[corner * 2], uvs[corner * 2 + 1]);
                    image.setVertexAlpha(v, tint.a);
                }
                state.batchQuad(image, alpha, image.texture().get(), image.smoothing());
            }
        }
    }
    state.setBlendMode(inForce);
}

void SkeletonDisplay::compileInto(std::vector<std::shared_ptr<displaylist::QuadBatch>>&, const runtime::geom::Matrix&,
                                  double, render::BlendMode) const {
    throw runtime::error::ArgumentError("a skeleton display cannot be flattened");
}

void SkeletonDisplay::dispose() {
    // Region images are found by slot index, so their places are emptied but kept; the triangle
    // list may shrink to nothing because scratchImage grows it again.
    _regionImages.assign(_regionImages.size(), nullptr);
    _triangleImages.clear();
    DisplayObject::dispose();
}

}  // namespace engine::skeleton
