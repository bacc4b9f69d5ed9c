/*
 * Holds a texture's pixels and uploads them when a renderer asks for a handle that is not valid in
 * it. With a loader, the pixels in memory are dropped after the upload and loaded again for the
 * next one; without a loader they stay in memory. After dispose() nothing is uploaded again.
 */
#include "engine/texture/ConcreteTexture.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/texture/PngCodec.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/IOError.h"

namespace engine::texture {

ORVIK_DEFINE_CLASS(ConcreteTexture, "engine.texture::ConcreteTexture", Texture)

namespace {

Bitmap checked(Bitmap pixels, double scale) {
    if (pixels.empty() || pixels.rgba.size() < static_cast<size_t>(pixels.width) * pixels.height * 4) {
        throw runtime::error::ArgumentError("a texture needs pixels");
    }
    // Written as !(scale > 0) so that NaN is rejected too.
    if (!(scale > 0) || !std::isfinite(scale)) {
        throw runtime::error::ArgumentError("a texture's scale must be a positive number");
    }
    pixels.premultiply();
    return pixels;
}

}  // namespace

// The empty loader makes gpuHandle() keep the pixels after an upload.
ConcreteTexture::ConcreteTexture(Bitmap pixels, double scale, bool mipMaps, std::string label)
    : ConcreteTexture(std::move(pixels), Loader(), scale, mipMaps, std::move(label)) {}

// The Texture base is built before checked() runs, so a scale of 0 or less divides by 1 here and
// is rejected right after. A width of 256 pixels at scale 2 gives 128. _pixelWidth and
// _pixelHeight read _pixels, which must be declared before them.
ConcreteTexture::ConcreteTexture(Bitmap pixels, Loader reload, double scale, bool mipMaps, std::string label)
    : Texture(pixels.width / (scale > 0 ? scale : 1), pixels.height / (scale > 0 ? scale : 1),
              runtime::geom::Matrix()),
      _pixels(checked(std::move(pixels), scale)),
      _reload(std::move(reload)),
      _pixelWidth(_pixels.width),
      _pixelHeight(_pixels.height),
      _scale(scale),
      _mipMaps(mipMaps),
      _label(std::move(label)) {}

ConcreteTexture::~ConcreteTexture() = default;

std::shared_ptr<ConcreteTexture> ConcreteTexture::fromPngFile(const std::string& path, double scale, bool mipMaps) {
    Bitmap pixels = PngCodec::readFile(path);
    return std::make_shared<ConcreteTexture>(
        std::move(pixels), [path] { return PngCodec::readFile(path); }, scale, mipMaps, path);
}

std::shared_ptr<ConcreteTexture> ConcreteTexture::fromColor(int32_t width, int32_t height, uint32_t rgba,
                                                            double scale) {
    return std::make_shared<ConcreteTexture>(Bitmap(width, height, rgba), scale, false, "color");
}

const render::GpuHandle& ConcreteTexture::gpuHandle(render::Renderer& renderer) const {
    if (_gpu.isValidIn(renderer)) {
        return _gpu;
    }
    if (_disposed) {
        throw runtime::error::IllegalOperationError("the texture " + _label + " was disposed");
    }
    // Empty here means that an earlier upload dropped the pixels, since disposal was ruled out
    // above.
    if (_pixels.empty()) {
        Bitmap again = _reload();
        // The texture's size was fixed at construction, so an image of other dimensions cannot
        // take its place.
        if (again.width != _pixelWidth || again.height != _pixelHeight) {
            throw runtime::error::IOError("the texture " + _label + " came back with another size");
        }
        // Reloaded pixels do not pass through checked(), so they are premultiplied here.
        again.premultiply();
        _pixels = std::move(again);
    }
    renderer.createTexture(_gpu, _pixelWidth, _pixelHeight, _pixels.rgba.data(), _mipMaps, _label);
    if (_reload) {
        _pixels = Bitmap();
    }
    return _gpu;
}

void ConcreteTexture::dispose() noexcept {
    _disposed = true;
    _gpu.release();
    _pixels = Bitmap();
}

}  // namespace engine::texture
