#include "engine/skeleton/SkeletonDisplay.h"

#include <algorithm>
#include <limits>

#include "engine/render/RenderState.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/texture/ConcreteTexture.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

namespace engine::skeleton {

ORVIK_DEFINE_CLASS(SkeletonDisplay, "engine.skeleton::SkeletonDisplay", displaylist::DisplayObject)

namespace {

const SkeletonDataPtr& checked(const SkeletonDataPtr& data) {
    if (!data) {
        throw runtime::error::ArgumentError("skeleton data must not be null");
    }
    return data;
}

}  // namespace

SkeletonDisplay::SkeletonDisplay(SkeletonDataPtr data) : _skeleton(checked(data)), _state(data) {
    _regionImages.resize(_skeleton.slots().size());
}

SkeletonDisplay::~SkeletonDisplay() = default;

void SkeletonDisplay::advanceTime(double seconds) {
    _state.update(seconds);
    _state.apply(_skeleton);
    _skeleton.updateWorldTransform();
}

runtime::geom::Rectangle SkeletonDisplay::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Matrix m = getTransformationMatrix(targetSpace);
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

bool SkeletonDisplay::prepareMeshes(double alpha) {
    _meshVertices.clear();
    _meshIndices.clear();
    _meshRuns.clear();
    if (!_meshesEnabled || !(alpha > 0)) {
        return false;
    }
    const auto& slots = _skeleton.slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        const Attachment* a = slot.attachment().get();
        if (!a || a->kind() != Attachment::Kind::Mesh) {
            continue;
        }
        const auto& mesh = static_cast<const MeshAttachment&>(*a);
        Rgba tint = _skeleton.color * slot.color * mesh.color();
        size_t base = _meshVertices.size() / 9;
        if (!mesh.texture() || !(tint.a > 0) || base + static_cast<size_t>(mesh.numVertices()) > 65535) {
            continue;
        }
        _scratch.clear();
        mesh.computeWorldVertices(slot.bone().world(), _scratch);
        const std::vector<float>& uvs = mesh.rootUvs();
        for (size_t v = 0; v + 1 < _scratch.size(); v += 2) {
            _meshVertices.insert(_meshVertices.end(),
                                 {static_cast<float>(_scratch[v]), static_cast<float>(_scratch[v + 1]), 0.0f,
                                  static_cast<float>(tint.r), static_cast<float>(tint.g), static_cast<float>(tint.b),
                                  static_cast<float>(tint.a), uvs[v], uvs[v + 1]});
        }
        auto first = static_cast<int32_t>(_meshIndices.size());
        for (uint16_t index : mesh.triangles()) {
            _meshIndices.push_back(static_cast<uint16_t>(base + index));
        }
        _meshRuns.push_back({i, first, static_cast<int32_t>(mesh.triangles().size())});
    }
    return !_meshRuns.empty();
}

void SkeletonDisplay::drawMeshRun(render::RenderState& state, const MeshRun& run, double alpha) {
    const auto& mesh = static_cast<const MeshAttachment&>(*_skeleton.slots()[run.slot].attachment());
    render::Renderer& renderer = state.renderer();
    render::DrawCall call;
    call.program = state.meshProgram(true);
    call.vertexBuffer = &_vertexBuffer;
    call.layout = &render::VertexLayout::mesh();
    call.indexBuffer = &_indexBuffer;
    call.firstIndex = run.firstIndex;
    call.indexCount = run.indexCount;
    call.texture = &mesh.texture()->root().gpuHandle(renderer);
    call.smoothing = render::TextureSmoothing::Bilinear;
    call.repeat = mesh.texture()->root().repeat();
    call.blendMode = state.blendMode();
    call.blend = render::blendFactors(call.blendMode, true);
    call.mvp = state.mvpMatrix();
    auto a = static_cast<float>(alpha);
    call.alpha = {a, a, a, a};
    call.modelview = state.modelviewMatrix();
    call.label = "skeleton";
    state.draw(call);
}

void SkeletonDisplay::render(render::RenderState& state, double parentAlpha) {
    double alpha = parentAlpha * this->alpha();
    render::Renderer& renderer = state.renderer();
    bool meshes = prepareMeshes(alpha) && renderer.hasContext();
    if (meshes) {
        if (!_vertexBuffer.isValidIn(renderer) || !_indexBuffer.isValidIn(renderer)) {
            renderer.createBuffer(_vertexBuffer, render::GpuHandle::Kind::VertexBuffer);
            renderer.createBuffer(_indexBuffer, render::GpuHandle::Kind::IndexBuffer);
        }
        renderer.uploadBuffer(_vertexBuffer, _meshVertices.data(), _meshVertices.size() * sizeof(float));
        renderer.uploadBuffer(_indexBuffer, _meshIndices.data(), _meshIndices.size() * sizeof(uint16_t));
    }
    const render::BlendMode inForce = state.blendMode();
    size_t nextRun = 0;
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
            if (!region.texture() || !(tint.a > 0)) {
                continue;
            }
            std::shared_ptr<displaylist::Image>& image = _regionImages[i];
            if (!image) {
                image = std::make_shared<displaylist::Image>(region.texture());
            } else if (image->texture() != region.texture()) {
                image->setTexture(region.texture());
            }
            std::array<double, 8> corners;
            region.computeWorldVertices(slot.bone().world(), corners);
            image->setColor(tint.rgb());
            for (int32_t v = 0; v < 4; ++v) {
                image->setVertexPosition(v, corners[static_cast<size_t>(v * 2)], corners[static_cast<size_t>(v * 2 + 1)]);
                image->setVertexAlpha(v, tint.a);
            }
            state.batchQuad(*image, alpha, image->texture().get(), image->smoothing());
        } else if (meshes && nextRun < _meshRuns.size() && _meshRuns[nextRun].slot == i) {
            drawMeshRun(state, _meshRuns[nextRun++], alpha);
        }
    }
    state.setBlendMode(inForce);
}

void SkeletonDisplay::compileInto(std::vector<std::shared_ptr<displaylist::QuadBatch>>&, const runtime::geom::Matrix&,
                                  double, render::BlendMode) const {
    throw runtime::error::ArgumentError("a skeleton display cannot be flattened");
}

void SkeletonDisplay::dispose() {
    _vertexBuffer.release();
    _indexBuffer.release();
    _regionImages.assign(_regionImages.size(), nullptr);
    DisplayObject::dispose();
}

}  // namespace engine::skeleton
