/*
 * Converts smoothing modes to their names and back, with the same three spellings in both
 * directions.
 */
#include "engine/render/TextureSmoothing.h"

#include <string>

#include "runtime/error/ArgumentError.h"

namespace engine::render {

const char* textureSmoothingName(TextureSmoothing smoothing) noexcept {
    switch (smoothing) {
        case TextureSmoothing::None: return "none";
        case TextureSmoothing::Bilinear: return "bilinear";
        case TextureSmoothing::Trilinear: return "trilinear";
    }
    return "?";
}

// The match is exact and case-sensitive: "Bilinear" or an empty name falls through to the throw.
TextureSmoothing textureSmoothingFromName(std::string_view name) {
    if (name == "none") {
        return TextureSmoothing::None;
    }
    if (name == "bilinear") {
        return TextureSmoothing::Bilinear;
    }
    if (name == "trilinear") {
        return TextureSmoothing::Trilinear;
    }
    // The view is copied into a string because the message is built with string concatenation.
    throw runtime::error::ArgumentError("invalid smoothing mode: " + std::string(name));
}

}  // namespace engine::render
