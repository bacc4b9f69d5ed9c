#include "engine/texture/PngCodec.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <filesystem>

#include "runtime/error/IOError.h"

namespace engine::texture {

namespace {

// The largest texture the game makes: an atlas page of 4096 pixels a side.
constexpr png_uint_32 LARGEST_SIDE = 4096;
// Deflate packs at most about 1032 bytes into one; with room for the chunks
// and a little more, no file of n bytes holds more than this many bytes of
// rows.
constexpr uint64_t MOST_INFLATED_PER_BYTE = 1100;

// The header is believed only as far as the file can hold its pixels and the
// game has textures that large, so no pixel buffer is ever made for a size a
// few bytes promise.
Bitmap finish(png_image& image, const std::string& what, uint64_t fileBytes) {
    image.format = PNG_FORMAT_RGBA;
    if (image.width == 0 || image.height == 0 || image.width > LARGEST_SIDE || image.height > LARGEST_SIDE) {
        png_image_free(&image);
        throw runtime::error::IOError("cannot read the image " + what + ": unsupported size " +
                                      std::to_string(image.width) + "x" + std::to_string(image.height));
    }
    // At the least one bit a pixel and a filter byte a row.
    const uint64_t leastRowBytes = static_cast<uint64_t>(image.height) * (1 + (image.width + 7) / 8);
    if (leastRowBytes > fileBytes * MOST_INFLATED_PER_BYTE) {
        png_image_free(&image);
        throw runtime::error::IOError("cannot read the image " + what + ": " + std::to_string(fileBytes) +
                                      " bytes cannot hold " + std::to_string(image.width) + "x" +
                                      std::to_string(image.height) + " pixels");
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
    std::error_code ec;
    const auto fileBytes = std::filesystem::file_size(path, ec);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        std::string reason = image.message;
        png_image_free(&image);
        throw runtime::error::IOError("cannot read the image " + path + ": " + reason);
    }
    return finish(image, path, ec ? 0 : static_cast<uint64_t>(fileBytes));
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
    return finish(image, what, bytes.size());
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
