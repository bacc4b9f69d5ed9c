#pragma once

#include <memory>

#include "engine/text/BitmapFont.h"
#include "engine/texture/Texture.h"
#include "tavimore/display/components/MultiQuadBatchDisplayObjectContainer.h"

namespace engine::displaylist {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::ui {
class ThreeSliceImage;
}

namespace tavimore::display::game::ui::diplomacy::components {

// One slot of a reputation track, a fixed 66 × 52 box: a base line along
// its bottom (reaching 4 beyond it on each side), faint outlines of what it
// accepts (a reputation tile at the top left, an ambassador at the bottom
// right), and what lies on it: a VP badge with its value ("1-4" while
// hidden), or an ambassador with a small VP marker reading "1". Drawn from
// its batch, additive pieces (line, outlines) under normal ones; the line
// is at 0.5, or 1 while something lies on the slot. It takes no touches.
class DiplomacyDisplay : public tavimore::display::components::MultiQuadBatchDisplayObjectContainer {
    ORVIK_CLASS(DiplomacyDisplay)
public:
    static constexpr double WIDTH = 66;
    static constexpr double HEIGHT = 52;
    static constexpr double LINE_OVERHANG = 4;
    static constexpr const char* HIDDEN_VP_TEXT = "1-4";

    // Either outline may be null; argument errors for a null line texture or font.
    DiplomacyDisplay(engine::texture::TexturePtr lineTexture, engine::texture::TexturePtr ambassadorOutlineTexture,
                     engine::texture::TexturePtr vpOutlineTexture, engine::text::BitmapFontPtr vpFont,
                     engine::text::BitmapFontPtr smallVpFont);
    ~DiplomacyDisplay() override;

    // Puts a badge ("1-4") on the slot, replacing one there; null takes it off.
    void setVpImage(engine::texture::TexturePtr vpTexture);
    // The badge's text: "1-4" for a negative value, else its digits. On a
    // slot without badge it does nothing.
    void setVP(int32_t vp = -1);
    // Puts an ambassador with its small VP marker on the slot, replacing
    // one there; a null ambassador texture takes them off.
    void setAmbassadorImage(engine::texture::TexturePtr ambassadorTexture, engine::texture::TexturePtr smallVpTexture);

    const std::shared_ptr<engine::ui::ThreeSliceImage>& lineImage() const noexcept { return _line; }
    const std::shared_ptr<engine::displaylist::Image>& ambassadorOutline() const noexcept { return _ambassadorOutline; }
    const std::shared_ptr<engine::displaylist::Image>& vpOutline() const noexcept { return _vpOutline; }
    // Null while the slot shows none.
    const std::shared_ptr<engine::displaylist::Image>& vpImage() const noexcept { return _vpImage; }
    const std::shared_ptr<engine::text::TextField>& vpText() const noexcept { return _vpText; }
    const std::shared_ptr<engine::displaylist::Image>& ambassadorImage() const noexcept { return _ambassador; }
    const std::shared_ptr<engine::displaylist::Image>& smallVpImage() const noexcept { return _smallVp; }
    const std::shared_ptr<engine::text::TextField>& smallVpText() const noexcept { return _smallVpText; }

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(engine::render::RenderState& state, double parentAlpha) override;

protected:
    void batchContents(tavimore::display::components::MultiQuadBatch& batch) override;

private:
    void removePiece(std::shared_ptr<DisplayObject> piece);

    std::shared_ptr<engine::ui::ThreeSliceImage> _line;
    std::shared_ptr<engine::displaylist::Image> _ambassadorOutline;
    std::shared_ptr<engine::displaylist::Image> _vpOutline;
    std::shared_ptr<engine::displaylist::Image> _vpImage;
    std::shared_ptr<engine::text::TextField> _vpText;
    std::shared_ptr<engine::displaylist::Image> _ambassador;
    std::shared_ptr<engine::displaylist::Image> _smallVp;
    std::shared_ptr<engine::text::TextField> _smallVpText;
    engine::text::BitmapFontPtr _vpFont;
    engine::text::BitmapFontPtr _smallVpFont;
};

using DiplomacyDisplayPtr = std::shared_ptr<DiplomacyDisplay>;

}  // namespace tavimore::display::game::ui::diplomacy::components
