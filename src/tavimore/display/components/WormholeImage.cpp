/*
 * Switches an image between full and dimmed alpha, keeping no state but the alpha itself.
 */
#include "tavimore/display/components/WormholeImage.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/MultiQuadBatchDisplayObjectContainer.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(WormholeImage, "com.veltrane.display.components::WormholeImage", engine::displaylist::Image)

WormholeImage::WormholeImage(engine::texture::TexturePtr texture) : Image(std::move(texture)) {}

void WormholeImage::setActive(bool value) {
    if (value == active()) {
        return;
    }
    setAlpha(value ? 1 : INACTIVE_ALPHA);
    // Sent after the alpha is set, so that a listener rebuilding its batch at once reads the new
    // value.
    engine::notice::Notice invalidated(MultiQuadBatchDisplayObjectContainer::CONTENTS_INVALIDATED_EVENT, true);
    dispatchNotice(invalidated);
}

}  // namespace tavimore::display::components
