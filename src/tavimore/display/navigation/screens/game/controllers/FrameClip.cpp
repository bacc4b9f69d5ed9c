/*
 * Shows one texture of a list as an image, chosen from a time that the caller sets, and swaps it
 * when the frame changes.
 */
#include "tavimore/display/navigation/screens/game/controllers/FrameClip.h"

#include <cmath>
#include <utility>

#include "engine/render/BlendMode.h"
#include "runtime/error/ArgumentError.h"

namespace tavimore::display::navigation::screens::game::controllers {

// Runs while the base image is being built, before the list is moved into _textures, so it reads
// the parameter. Only the first entry is checked for null.
engine::texture::TexturePtr FrameClip::first(const std::vector<engine::texture::TexturePtr>& textures) {
    if (textures.empty() || !textures.front()) {
        throw runtime::error::ArgumentError("frame clip needs at least one texture");
    }
    return textures.front();
}

FrameClip::FrameClip(std::vector<engine::texture::TexturePtr> textures)
    : Image(first(textures)), _textures(std::move(textures)) {
    setBlendMode(engine::render::BlendMode::Add);
    setPivotX(width() / 2);
    setPivotY(height() / 2);
}

void FrameClip::setClipTime(double seconds) {
    _time = seconds < 0 ? 0 : seconds;
    const double count = static_cast<double>(_textures.size());
    // With 8 frames, 0.5 gives frame 4; 1.0 gives 8, which is cut to 7.
    size_t frame = static_cast<size_t>(std::floor(_time * count));
    if (frame >= _textures.size()) frame = _textures.size() - 1;
    if (frame == _frame) return;
    _frame = frame;
    setTexture(_textures[frame]);
}

}  // namespace tavimore::display::navigation::screens::game::controllers
