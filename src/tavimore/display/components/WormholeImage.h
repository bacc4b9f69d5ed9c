#pragma once

#include <memory>

#include "engine/displaylist/Image.h"

namespace tavimore::display::components {

// An image that is either active (alpha 1) or dimmed (alpha 0.333). A change
// sends the contents-invalidated notice, bubbling, so that the batched
// display holding it rebuilds; the dimmed alpha is baked into its batch.
class WormholeImage : public engine::displaylist::Image {
    ORVIK_CLASS(WormholeImage)
public:
    static constexpr double INACTIVE_ALPHA = 0.333;

    explicit WormholeImage(engine::texture::TexturePtr texture);

    // True exactly when the alpha is 1.
    bool active() const noexcept { return alpha() == 1; }
    // Setting the value it already has does nothing.
    void setActive(bool value);
};

}  // namespace tavimore::display::components
