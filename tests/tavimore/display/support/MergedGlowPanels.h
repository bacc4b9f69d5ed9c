#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/QuadBatch.h"
#include "engine/displaylist/Sprite.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/RenderState.h"
#include "engine/render/Renderer.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/util/PolygonUtil.h"

namespace displaytest {

// An owner that draws its glow panels merged, as the HUD does: the panels
// are its children made with renderContents false (they lay out, report
// bounds and take touches); all their backgrounds are one draw from one
// pair of buffers, all their borders one batch. Rebuilt after a panel is
// added and in a new graphics context. Its other children are drawn after.
class MergedGlowPanels : public engine::displaylist::Sprite {
public:
    explicit MergedGlowPanels(engine::texture::TexturePtr gradientTexture)
        : _gradient(std::move(gradientTexture)), _borders(std::make_shared<engine::displaylist::QuadBatch>()) {}

    // Six windows of the HUD's outline and textures from the UI atlas, each
    // width × height, in two rows of three from `first`, `step` apart.
    static std::shared_ptr<MergedGlowPanels> sixWindows(const engine::assets::AssetStore& assets, double width,
                                                        double height, runtime::geom::Point first,
                                                        runtime::geom::Point step) {
        using tavimore::display::components::GlowPanel;
        using tavimore::display::util::PolygonUtil;
        auto outline = PolygonUtil::parse(PolygonUtil::parseSVGPath(
            "M410.928,427.451H374.083L357.5,413.166V392.834l16.584-14.285h36.845l16.582,14.285v20.332Z"));
        auto panels = std::make_shared<MergedGlowPanels>(assets.texture("ui/window_gradient"));
        for (int i = 0; i < 6; ++i) {
            auto panel = std::make_shared<GlowPanel>(
                GlowPanel::EdgeTexture{assets.texture("ui/thin_window_edge")}, runtime::geom::Point(4, 5.5),
                assets.texture("ui/window_gradient"), assets.texture("ui/window_pattern"),
                PolygonUtil::scale9Both(*outline, width, height, 16.583, 36.846, 14.285, 20.332),
                GlowPanel::DEFAULT_COLOR, false, false);
            panel->setPosition(first.x + step.x * (i % 3), first.y + step.y * (i / 3));
            panels->addPanel(panel);
        }
        return panels;
    }

    void addPanel(const tavimore::display::components::GlowPanelPtr& panel) {
        addChild(panel);
        _panels.push_back(panel);
        _stale = true;
    }

    void render(engine::render::RenderState& state, double parentAlpha) override {
        engine::render::Renderer& renderer = state.renderer();
        if (renderer.hasContext()) {
            if (_stale || !_vertexBuffer.isValidIn(renderer) || !_indexBuffer.isValidIn(renderer)) {
                rebuild(renderer);
            }
            tavimore::display::components::GlowPanel::renderBackground(state, *_gradient, _vertexBuffer,
                                                                       _indexBuffer, _indexCount);
            state.finishQuadBatch();
            _borders->renderCustom(state, state.modelviewMatrix(), parentAlpha * alpha(), _borders->blendMode());
        }
        Sprite::render(state, parentAlpha);
    }

private:
    void rebuild(engine::render::Renderer& renderer) {
        _stale = false;
        _vertices.clear();
        _indices.clear();
        _borders->reset();
        for (const auto& panel : _panels) {
            runtime::geom::Matrix m = panel->getTransformationMatrix(this);
            panel->copyBackgroundBatched(_vertices.size(), _vertices, _indices.size(), _indices, &m);
            panel->copyFrameBatched(*_borders, &m);
        }
        renderer.createBuffer(_vertexBuffer, engine::render::GpuHandle::Kind::VertexBuffer);
        renderer.createBuffer(_indexBuffer, engine::render::GpuHandle::Kind::IndexBuffer);
        renderer.uploadBuffer(_vertexBuffer, _vertices.data(), _vertices.size() * sizeof(float));
        renderer.uploadBuffer(_indexBuffer, _indices.data(), _indices.size() * sizeof(uint16_t));
        _indexCount = static_cast<int32_t>(_indices.size());
    }

    engine::texture::TexturePtr _gradient;
    std::vector<tavimore::display::components::GlowPanelPtr> _panels;
    std::shared_ptr<engine::displaylist::QuadBatch> _borders;
    std::vector<float> _vertices;
    std::vector<uint16_t> _indices;
    engine::render::GpuHandle _vertexBuffer;
    engine::render::GpuHandle _indexBuffer;
    int32_t _indexCount = 0;
    bool _stale = true;
};

}  // namespace displaytest
