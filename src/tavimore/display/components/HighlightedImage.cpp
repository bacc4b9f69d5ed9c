/*
 * Draws the inherited image, then briefly turns the same object into its own highlight, draws it
 * again additively and puts the saved state back.
 */
#include "tavimore/display/components/HighlightedImage.h"

#include <array>

#include "engine/render/RenderState.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(HighlightedImage, "com.veltrane.display.components::HighlightedImage", engine::displaylist::Image)

HighlightedImage::HighlightedImage(engine::texture::TexturePtr backgroundTexture,
                                   engine::texture::TexturePtr highlightTexture)
    : Image(std::move(backgroundTexture)), _highlightTexture(std::move(highlightTexture)) {}

void HighlightedImage::render(engine::render::RenderState& state, double parentAlpha) {
    Image::render(state, parentAlpha);
    if (!_highlightTexture) {
        return;
    }
    // A copy is held here because setTexture below replaces the image's own texture, which the end
    // of the method needs again.
    engine::texture::TexturePtr own = texture();
    // The corners are saved one by one, since a single colour could not bring back a gradient
    // across the four vertices.
    std::array<uint32_t, 4> colors{};
    for (int32_t i = 0; i < 4; ++i) {
        colors[static_cast<size_t>(i)] = vertexColor(i);
    }
    const engine::render::BlendMode before = state.blendMode();
    setTexture(_highlightTexture);
    setColor(0xFFFFFF);
    state.setBlendMode(engine::render::BlendMode::Add);
    Image::render(state, parentAlpha);
    state.setBlendMode(before);
    setTexture(std::move(own));
    for (int32_t i = 0; i < 4; ++i) {
        setVertexColor(i, colors[static_cast<size_t>(i)]);
    }
}

}  // namespace tavimore::display::components
