#pragma once

#include <cstdint>

namespace engine::text {

enum class HAlign : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Center, Bottom };

// How a text is laid out in its box.
struct TextFormat {
    // Points; 0 or less: the font's own size.
    double fontSize = 0;
    // 0xRRGGBB, multiplied into the glyphs' own colours.
    uint32_t color = 0xFFFFFF;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    // Extra points between lines.
    double leading = 0;
    bool kerning = true;
    // Lines longer than the box break at their last blank (a word longer
    // than the box at its last glyph that fits).
    bool wordWrap = true;
};

}  // namespace engine::text
