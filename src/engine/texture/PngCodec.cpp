#include "engine/texture/PngCodec.h"

#include <png.h>

#include <cstring>

#include "runtime/error/IOError.h"

namespace engine::texture {

namespace {

Bitmap finish(png_image& image, const std::string& what) {
    image.format = PNG_FORMAT_RGBA;
    if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
        png_image_free(&image);
        throw runtime::error::IOError("cannot read the image " + what + ": unsupported size " +
                                      std::to_string(image.width) + "x" + std::to_string(image.height));
    }
    Bitmap bitmap;
    bitmap.width = static_cast<int32_t>(image.width);
    bitmap.height = static_cast<int32_t>(image.height);
    bitmap.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bitmap.rgba.data(), 0, nullptr)) {
        std::string reason = image.message;
        png_image_free(&image);
        throw runtime::error::IOError("cannot read the image " + what + ": " + reason);
    }
    return bitmap;
}

}  // namespace

Bitmap PngCodec::readFile(const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        std::string reason = image.message;
        png_image_free(&image);
        throw runtime::error::IOError("cannot read the image " + path + ": " + reason);
    }
    return finish(image, path);
}

Bitmap PngCodec::decode(const std::vector<uint8_t>& bytes, const std::string& what) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        std::string reason = bytes.empty() ? "no data" : image.message;
        png_image_free(&image);
        throw runtime::error::IOError("cannot read the image " + what + ": " + reason);
    }
    return finish(image, what);
}

void PngCodec::writeFile(const std::string& path, const Bitmap& source) {
    if (source.empty() || source.rgba.size() < static_cast<size_t>(source.width) * source.height * 4) {
        throw runtime::error::IOError("cannot write the image " + path + ": no pixels");
    }
    Bitmap straight = source;
    straight.unpremultiply();
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(straight.width);
    image.height = static_cast<png_uint_32>(straight.height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, straight.rgba.data(), 0, nullptr)) {
        std::string reason = image.message;
        png_image_free(&image);
        throw runtime::error::IOError("cannot write the image " + path + ": " + reason);
    }
}

}  // namespace engine::texture
