#pragma once

#include <array>
#include <cstdint>

#include "engine/render/BlendMode.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/TextureSmoothing.h"
#include "engine/render/VertexLayout.h"
#include "runtime/geom/Matrix.h"

namespace engine::render {

using ProgramId = uint32_t;

// One draw of indexed triangles (16-bit indices) with a registered program.
struct DrawCall {
    ProgramId program = 0;
    const GpuHandle* vertexBuffer = nullptr;
    const VertexLayout* layout = nullptr;
    const GpuHandle* indexBuffer = nullptr;
    int32_t firstIndex = 0;
    int32_t indexCount = 0;
    // Bound to texture unit 0 when given.
    const GpuHandle* texture = nullptr;
    TextureSmoothing smoothing = TextureSmoothing::Bilinear;
    bool repeat = false;
    BlendFactors blend;
    // The mode the factors stand for (shown in recordings); `Auto` for factors of a drawing's own choice.
    BlendMode blendMode = BlendMode::Normal;
    // Column-major, for "uMvp".
    std::array<float, 16> mvp{};
    // For "uAlpha".
    std::array<float, 4> alpha{1, 1, 1, 1};
    // From the vertices' space into stage space (recordings show stage positions).
    runtime::geom::Matrix modelview;
    // A name for the drawing, shown in recordings ("" for none).
    const char* label = "";
};

}  // namespace engine::render
