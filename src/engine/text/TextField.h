#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/displaylist/DisplayObject.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextFormat.h"

namespace engine::displaylist {
class QuadBatch;
}

namespace engine::text {

// A text in a bitmap font, laid out in a box (its width and height; setting
// them changes the box, not the scale). Its glyphs are one quad batch,
// rebuilt when anything changes; the batch joins the render state's queue
// (`batchable`, the default), so texts of one atlas page and blend mode cost
// no draw call of their own, and widgets that batch their content append it
// (`quadBatch()`). Auto-sizing fits the box to the text (after line breaks
// at the box's width for `Vertical`). The box is the text field's bounds and
// hit area. A new field draws at the font's own size (font size 0: glyphs
// neither scaled nor blurred), centred both ways in its box, in the blend
// mode in force where it is drawn (its own, else its parent's).
class TextField : public displaylist::DisplayObject {
    ORVIK_CLASS(TextField)
public:
    enum class AutoSize : uint8_t { None, Horizontal, Vertical, Both };

    // An argument error for a null font ("font must not be null").
    TextField(double width, double height, std::string text, BitmapFontPtr font, double fontSize = 0,
              uint32_t color = 0xFFFFFF);
    ~TextField() override;

    const std::string& text() const noexcept { return _text; }
    void setText(std::string text);
    const BitmapFontPtr& font() const noexcept { return _font; }
    void setFont(BitmapFontPtr font);
    // Points; 0 or less: the font's own size.
    double fontSize() const noexcept { return _format.fontSize; }
    void setFontSize(double size);
    uint32_t color() const noexcept { return _format.color; }
    void setColor(uint32_t color);
    HAlign hAlign() const noexcept { return _format.hAlign; }
    void setHAlign(HAlign align);
    VAlign vAlign() const noexcept { return _format.vAlign; }
    void setVAlign(VAlign align);
    double leading() const noexcept { return _format.leading; }
    void setLeading(double leading);
    bool kerning() const noexcept { return _format.kerning; }
    void setKerning(bool value);
    bool wordWrap() const noexcept { return _format.wordWrap; }
    void setWordWrap(bool value);
    AutoSize autoSize() const noexcept { return _autoSize; }
    void setAutoSize(AutoSize value);
    bool batchable() const noexcept { return _batchable; }
    void setBatchable(bool value) noexcept { _batchable = value; }

    // The box (before the object's scale).
    double boxWidth() const;
    double boxHeight() const;
    void setWidth(double width) override;
    void setHeight(double height) override;
    // Where the glyphs are drawn, in the field's own space (a box of no size
    // at the box's alignment point for an empty text).
    runtime::geom::Rectangle textBounds() const;
    // The glyphs, brought up to date.
    const displaylist::QuadBatch& quadBatch() const;

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(render::RenderState& state, double parentAlpha) override;
    void compileInto(std::vector<std::shared_ptr<displaylist::QuadBatch>>& batches,
                     const runtime::geom::Matrix& matrix, double parentAlpha,
                     render::BlendMode blendMode) const override;
    void dispose() override;

private:
    void validate() const;
    void invalidate() noexcept { _valid = false; }

    std::string _text;
    BitmapFontPtr _font;
    TextFormat _format;
    AutoSize _autoSize = AutoSize::None;
    bool _batchable = true;
    mutable double _width;
    mutable double _height;
    mutable bool _valid = false;
    mutable runtime::geom::Rectangle _textBounds;
    std::shared_ptr<displaylist::QuadBatch> _batch;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace engine::text
