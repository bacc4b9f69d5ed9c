/*
 * Keeps a text's glyph quads in one batch and rebuilds them only when they are needed. Setters
 * that affect the layout just clear _valid; reading the box, the bounds or the glyphs, and
 * drawing, go through validate() first, which measures for auto-sizing, lets the font fill the
 * batch and records the text bounds. Several changes in a row therefore cost one layout.
 */
#include "engine/text/TextField.h"

#include <algorithm>
#include <limits>

#include "engine/displaylist/QuadBatch.h"
#include "engine/render/RenderState.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

namespace engine::text {

ORVIK_DEFINE_CLASS(TextField, "engine.text::TextField", displaylist::DisplayObject)

namespace {

const BitmapFontPtr& checked(const BitmapFontPtr& font) {
    if (!font) {
        throw runtime::error::ArgumentError("font must not be null");
    }
    return font;
}

}  // namespace

TextField::TextField(double width, double height, std::string text, BitmapFontPtr font, double fontSize,
                     uint32_t color)
    : _text(std::move(text)),
      _font(checked(font)),
      _width(width),
      _height(height),
      _batch(std::make_shared<displaylist::QuadBatch>()) {
    _format.fontSize = fontSize;
    // Drops the top byte, so 0xFF336699 is kept as 0x336699; transparency comes from alpha() when
    // drawing.
    _format.color = color & 0xFFFFFF;
}

TextField::~TextField() = default;

void TextField::setText(std::string text) {
    // An unchanged text keeps the current layout, so setting the same string again costs only a
    // comparison.
    if (text != _text) {
        _text = std::move(text);
        invalidate();
    }
}

void TextField::setFont(BitmapFontPtr font) {
    // A null font throws before the assignment, leaving the old font and layout in place.
    _font = checked(font);
    invalidate();
}

void TextField::setFontSize(double size) {
    _format.fontSize = size;
    invalidate();
}

void TextField::setColor(uint32_t color) {
    _format.color = color & 0xFFFFFF;
    invalidate();
}

void TextField::setHAlign(HAlign align) {
    _format.hAlign = align;
    invalidate();
}

void TextField::setVAlign(VAlign align) {
    _format.vAlign = align;
    invalidate();
}

void TextField::setLeading(double leading) {
    _format.leading = leading;
    invalidate();
}

void TextField::setKerning(bool value) {
    _format.kerning = value;
    invalidate();
}

void TextField::setWordWrap(bool value) {
    _format.wordWrap = value;
    invalidate();
}

void TextField::setAutoSize(AutoSize value) {
    _autoSize = value;
    invalidate();
}

double TextField::boxWidth() const {
    validate();
    return _width;
}

double TextField::boxHeight() const {
    validate();
    return _height;
}

void TextField::setWidth(double width) {
    // With Horizontal or Both auto-sizing this value lasts only until the next validate(), which
    // overwrites it with the measured width; with Vertical it is the width the text is measured
    // at.
    _width = width;
    invalidate();
}

void TextField::setHeight(double height) {
    _height = height;
    invalidate();
}

void TextField::validate() const {
    if (_valid) {
        return;
    }
    _valid = true;
    if (_autoSize == AutoSize::Horizontal || _autoSize == AutoSize::Both) {
        // No width is passed, so lines are not broken at the old box width and the box can grow as
        // well as shrink.
        runtime::geom::Rectangle size = _font->measure(_text, _format);
        _width = size.width;
        if (_autoSize == AutoSize::Both) {
            _height = size.height;
        }
    } else if (_autoSize == AutoSize::Vertical) {
        _height = _font->measure(_text, _format, _width).height;
    }
    // Has to follow the sizing above, because the glyphs are aligned in the final box. The reset
    // drops the old quads, since fillQuadBatch() appends.
    _batch->reset();
    _font->fillQuadBatch(*_batch, _text, _width, _height, _format);
    if (_batch->numQuads() == 0) {
        // Without glyphs the bounds collapse to the alignment point: in a 200 by 50 box, Right and
        // Center give (200, 25).
        double x = _format.hAlign == HAlign::Left ? 0 : _format.hAlign == HAlign::Center ? _width / 2 : _width;
        double y = _format.vAlign == VAlign::Top ? 0 : _format.vAlign == VAlign::Center ? _height / 2 : _height;
        _textBounds = runtime::geom::Rectangle(x, y, 0, 0);
    } else {
        runtime::geom::Rectangle b = _batch->getBounds(_batch.get());
        _textBounds = runtime::geom::Rectangle(b.x, b.y, b.width, b.height);
    }
}

runtime::geom::Rectangle TextField::textBounds() const {
    validate();
    return runtime::geom::Rectangle(_textBounds.x, _textBounds.y, _textBounds.width, _textBounds.height);
}

const displaylist::QuadBatch& TextField::quadBatch() const {
    validate();
    return *_batch;
}

runtime::geom::Rectangle TextField::getBounds(const DisplayObject* targetSpace) const {
    validate();
    runtime::geom::Matrix m = getTransformationMatrix(targetSpace);
    const double xs[4] = {0, _width, 0, _width};
    const double ys[4] = {0, 0, _height, _height};
    // The limits start inverted so that the first corner sets all four. Every corner is needed
    // because rotation moves the extremes: a 100 by 20 box turned a quarter comes out 20 wide and
    // 100 high.
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (int i = 0; i < 4; ++i) {
        double x = m.transformX(xs[i], ys[i]);
        double y = m.transformY(xs[i], ys[i]);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    return runtime::geom::Rectangle(minX, minY, maxX - minX, maxY - minY);
}

void TextField::render(render::RenderState& state, double parentAlpha) {
    validate();
    if (_batch->numQuads() == 0) {
        return;
    }
    if (_batchable) {
        state.batchQuadBatch(*_batch, parentAlpha * alpha());
        return;
    }
    // Quads queued earlier are flushed first, so that this direct draw lands on top of them.
    state.finishQuadBatch();
    _batch->renderCustom(state, state.modelviewMatrix(), parentAlpha * alpha(), state.blendMode());
}

void TextField::compileInto(std::vector<std::shared_ptr<displaylist::QuadBatch>>& batches,
                            const runtime::geom::Matrix& matrix, double parentAlpha,
                            render::BlendMode blendMode) const {
    validate();
    displaylist::QuadBatch::appendQuadBatch(batches, *_batch, parentAlpha * alpha(), matrix, blendMode);
}

void TextField::dispose() {
    _batch->dispose();
    _valid = false;
    DisplayObject::dispose();
}

}  // namespace engine::text
