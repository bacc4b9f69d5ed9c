#pragma once

#include <memory>

#include "engine/displaylist/Image.h"

namespace tavimore::display::components {

// An image drawn twice: as itself, then at the same place with the
// highlight texture in white, added to what lies beneath ("add"). Its own
// colour, texture and the render state's blend mode are as before once it
// is drawn. Without a highlight texture it draws once.
class HighlightedImage : public engine::displaylist::Image {
    ORVIK_CLASS(HighlightedImage)
public:
    HighlightedImage(engine::texture::TexturePtr backgroundTexture, engine::texture::TexturePtr highlightTexture);

    const engine::texture::TexturePtr& highlightTexture() const noexcept { return _highlightTexture; }
    void setHighlightTexture(engine::texture::TexturePtr texture) { _highlightTexture = std::move(texture); }

    void render(engine::render::RenderState& state, double parentAlpha) override;

private:
    engine::texture::TexturePtr _highlightTexture;
};

}  // namespace tavimore::display::components
