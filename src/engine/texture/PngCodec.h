#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/texture/Bitmap.h"

namespace engine::texture {

// PNG files in and out (libpng), as RGBA with straight alpha.
class PngCodec {
public:
    PngCodec() = delete;

    // An IO error "cannot read the image <path>: <reason>" for a missing or
    // damaged file, or one whose header promises more than 4096 pixels a
    // side (the largest texture the game makes) or more pixels than its
    // bytes can hold; nothing is made for the pixels before.
    static Bitmap readFile(const std::string& path);
    // `what` names the data in the error text.
    static Bitmap decode(const std::vector<uint8_t>& bytes, const std::string& what = "PNG data");
    // Writes a premultiplied bitmap with straight alpha. An IO error
    // "cannot write the image <path>: <reason>" when the file cannot be written.
    static void writeFile(const std::string& path, const Bitmap& bitmap);
};

}  // namespace engine::texture
