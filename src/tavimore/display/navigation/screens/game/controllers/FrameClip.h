#pragma once

#include <memory>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/texture/Texture.h"

namespace tavimore::display::navigation::screens::game::controllers {

// A frame animation advanced by hand: one pass of its frames takes one
// second of clip time (a frame rate equal to the frame count), not
// looping, drawn additively, its pivot on its middle. `setClipTime` shows
// the frame of that time (the last from 1 on).
class FrameClip : public engine::displaylist::Image {
public:
    // An argument error "frame clip needs at least one texture" without textures.
    explicit FrameClip(std::vector<engine::texture::TexturePtr> textures);

    size_t frameCount() const noexcept { return _textures.size(); }
    size_t currentFrame() const noexcept { return _frame; }
    double clipTime() const noexcept { return _time; }
    void setClipTime(double seconds);
    // Back to the first frame.
    void rewind() { setClipTime(0); }

private:
    static engine::texture::TexturePtr first(const std::vector<engine::texture::TexturePtr>& textures);

    std::vector<engine::texture::TexturePtr> _textures;
    size_t _frame = 0;
    double _time = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
