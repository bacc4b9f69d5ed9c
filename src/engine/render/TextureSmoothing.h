#pragma once

#include <cstdint>
#include <string_view>

namespace engine::render {

// How a texture is sampled between its texels: "none" (nearest texel),
// "bilinear", "trilinear" (bilinear between mip levels where the texture has them).
enum class TextureSmoothing : uint8_t { None, Bilinear, Trilinear };

const char* textureSmoothingName(TextureSmoothing smoothing) noexcept;
// An argument error "invalid smoothing mode: <name>" for any other text.
TextureSmoothing textureSmoothingFromName(std::string_view name);

}  // namespace engine::render
