#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/GpuHandle.h"
#include "engine/render/GpuTexture.h"
#include "engine/texture/Bitmap.h"
#include "engine/texture/Texture.h"

namespace engine::render {
class Renderer;
}

namespace engine::texture {

// A whole GPU texture (an atlas page, a loaded image). The GPU copy is made
// at the first drawing in a graphics context, and made again after the
// platform replaced the context. The pixels for that are kept, or read again
// through a loader (a file texture reads its file again), so that only one
// copy sits in memory while the GPU has its own.
class ConcreteTexture : public Texture, public render::GpuTexture {
    ORVIK_CLASS(ConcreteTexture)
public:
    // Gives the pixels again, for a new GPU copy.
    using Loader = std::function<Bitmap()>;

    // Keeps the pixels (premultiplied if they are not) for new GPU copies.
    // An argument error for an empty bitmap or a scale that is not positive.
    explicit ConcreteTexture(Bitmap pixels, double scale = 1, bool mipMaps = false, std::string label = "");
    // Uses the pixels for the first GPU copy, then drops them; later copies
    // come from the loader.
    ConcreteTexture(Bitmap pixels, Loader reload, double scale, bool mipMaps, std::string label);
    ~ConcreteTexture() override;

    // A PNG file (an IO error when it cannot be read); labelled with the path.
    static std::shared_ptr<ConcreteTexture> fromPngFile(const std::string& path, double scale = 1,
                                                        bool mipMaps = false);
    // One colour (0xRRGGBBAA, straight alpha) of a size in pixels.
    static std::shared_ptr<ConcreteTexture> fromColor(int32_t width, int32_t height, uint32_t rgba,
                                                      double scale = 1);

    const ConcreteTexture& root() const noexcept override { return *this; }
    int32_t pixelWidth() const noexcept { return _pixelWidth; }
    int32_t pixelHeight() const noexcept { return _pixelHeight; }
    double textureScale() const noexcept { return _scale; }
    bool mipMaps() const noexcept { return _mipMaps; }
    // Whether coordinates beyond 0 … 1 repeat the texture (power-of-two sizes only; clamped otherwise).
    bool repeat() const noexcept override { return _repeat; }
    void setRepeat(bool value) noexcept { _repeat = value; }
    const std::string& label() const noexcept { return _label; }

    // The GPU copy in the renderer's current context, made when missing. An
    // illegal-operation error after dispose; an IO error when a loader fails.
    const render::GpuHandle& gpuHandle(render::Renderer& renderer) const override;
    // Frees the GPU copy and the pixels; the texture cannot be drawn any more.
    void dispose() noexcept;
    bool isDisposed() const noexcept { return _disposed; }

private:
    mutable Bitmap _pixels;
    Loader _reload;
    int32_t _pixelWidth;
    int32_t _pixelHeight;
    double _scale;
    bool _mipMaps;
    bool _repeat = false;
    bool _disposed = false;
    std::string _label;
    mutable render::GpuHandle _gpu;
};

using ConcreteTexturePtr = std::shared_ptr<ConcreteTexture>;

}  // namespace engine::texture
