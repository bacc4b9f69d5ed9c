#pragma once

#include "engine/displaylist/Sprite.h"

namespace tavimore::display::game::ui {

// A container of many static pieces drawn from a flattened cache: the
// first drawing after `discardCache` compiles the children into quad
// batches (one draw per texture and state run, in child order), later
// drawings reuse them, so a refresh of any number of pieces costs one
// rebuild.
class CachedSprite : public engine::displaylist::Sprite {
    ORVIK_CLASS(CachedSprite)
public:
    CachedSprite() = default;

    void discardCache();
    bool cacheValid() const noexcept { return isFlattened(); }
    // How often the cache was compiled.
    int32_t cacheBuilds() const noexcept { return _builds; }

    void render(engine::render::RenderState& state, double parentAlpha) override;

private:
    int32_t _builds = 0;
};

}  // namespace tavimore::display::game::ui
