#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/BitmapFont.h"
#include "tavimore/display/game/ui/actions/ActionDisplay.h"

namespace tavimore::display::game::ui::actions::info {

// A row of the bar 500 wide that shows one or two lines of text: the text
// (accents and variants folded to base letters, "\n" breaking the line)
// centred in a 424 × 32 field from x 60 (our fonts centre their glyphs in
// the line, so the field stands in the box), in the font the bar passes
// ("hero_11pt"), glow blue, additive, 2 extra between lines. With a symbol
// background, each side symbol given is a pair drawn at 0.75 with normal
// blending: the background tinted with its colour, centred on the box's
// height (whole units), and the symbol tinted black centred on it; the left pair ends 3 before
// the laid-out glyphs, the right one starts 3 after them. The kinds add an
// action's symbols at the row's left end.
//
// The row takes no touches (they reach whatever lies beneath) and never
// triggers. Drawn: background, text, pairs, symbols, all but the background
// at the pressed alpha.
class InfoActionDisplay : public ActionDisplay {
    ORVIK_CLASS(InfoActionDisplay)
public:
    static constexpr double WIDTH = 500;
    static constexpr double LEFT_TEXT_MARGIN = 60;
    static constexpr double RIGHT_TEXT_MARGIN = 16;
    static constexpr double SYMBOL_SCALE = 0.75;

    // Argument errors for a null font or background texture; a pair whose
    // textures are missing is left out.
    InfoActionDisplay(const std::string& text, engine::text::BitmapFontPtr font,
                      engine::texture::TexturePtr backgroundTexture,
                      engine::texture::TexturePtr symbolBgTexture = nullptr,
                      engine::texture::TexturePtr leftSymbolTexture = nullptr, uint32_t leftSymbolColor = 0,
                      engine::texture::TexturePtr rightSymbolTexture = nullptr, uint32_t rightSymbolColor = 0);

    const std::shared_ptr<engine::text::TextField>& textField() const noexcept { return _text; }
    // The pairs' images, null where a pair is left out.
    const std::shared_ptr<engine::displaylist::Image>& leftSymbolBackground() const noexcept { return _leftBg; }
    const std::shared_ptr<engine::displaylist::Image>& leftSymbol() const noexcept { return _left; }
    const std::shared_ptr<engine::displaylist::Image>& rightSymbolBackground() const noexcept { return _rightBg; }
    const std::shared_ptr<engine::displaylist::Image>& rightSymbol() const noexcept { return _right; }

protected:
    void batchContents(components::MultiQuadBatch& batch) override;
    void onTouched(engine::input::TouchNotice& notice) override;

private:
    void addPair(const engine::texture::TexturePtr& background, const engine::texture::TexturePtr& symbol,
                 uint32_t color, bool left, std::shared_ptr<engine::displaylist::Image>& backgroundImage,
                 std::shared_ptr<engine::displaylist::Image>& symbolImage);

    std::shared_ptr<engine::text::TextField> _text;
    std::shared_ptr<engine::displaylist::Image> _leftBg;
    std::shared_ptr<engine::displaylist::Image> _left;
    std::shared_ptr<engine::displaylist::Image> _rightBg;
    std::shared_ptr<engine::displaylist::Image> _right;
};

}  // namespace tavimore::display::game::ui::actions::info
