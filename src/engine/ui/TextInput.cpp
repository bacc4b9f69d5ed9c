#include "engine/ui/TextInput.h"

#include <algorithm>
#include <limits>

#include "engine/displaylist/Stage.h"
#include "engine/input/TextInputNotice.h"
#include "engine/input/TouchNotice.h"
#include "runtime/ClassBuilder.h"

namespace engine::ui {

ORVIK_DEFINE_CLASS(TextInput, "engine.ui::TextInput", displaylist::DisplayObjectContainer)

namespace {

// The number of UTF-8 characters (code points).
int32_t countChars(const std::string& s) {
    int32_t n = 0;
    for (unsigned char c : s) {
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

}  // namespace

TextInput::TextInput(double width, double height, text::BitmapFontPtr font, uint32_t color)
    : _width(width),
      _height(height),
      _field(std::make_shared<text::TextField>(width, height, "", std::move(font), 0, color)),
      _caret(std::make_shared<displaylist::Quad>(1, height * 0.7, color)) {
    _field->setHAlign(text::HAlign::Left);
    _field->setVAlign(text::VAlign::Center);
    _field->setWordWrap(false);
    _field->setTouchable(false);
    addChild(_field);
    _caret->setVisible(false);
    _caret->setTouchable(false);
    addChild(_caret);
    addNoticeListener(input::TouchNotice::TOUCH, [this](notice::Notice& n) { onTouch(n); });
    addNoticeListener(input::TextInputNotice::TEXT_INPUT, [this](notice::Notice& n) { onTyped(n); });
    addNoticeListener(input::TextInputNotice::KEY_DOWN, [this](notice::Notice& n) { onTyped(n); });
    update();
}

TextInput::~TextInput() = default;

void TextInput::setText(std::string text) {
    if (text == _text) {
        return;
    }
    _text = std::move(text);
    update();
    notice::Notice change(CHANGE);
    dispatchNotice(change);
}

void TextInput::setPrompt(std::string prompt) {
    _prompt = std::move(prompt);
    update();
}

void TextInput::setEditable(bool value) {
    _editable = value;
    if (!value) {
        clearFocus();
    }
}

void TextInput::setBackground(displaylist::DisplayObjectPtr background) {
    if (_background) {
        removeChild(_background);
    }
    _background = std::move(background);
    if (_background) {
        _background->setWidth(_width);
        _background->setHeight(_height);
        _background->setTouchable(false);
        addChildAt(_background, 0);
    }
}

void TextInput::setFocus() {
    displaylist::Stage* s = stage();
    if (s && _editable) {
        s->setFocus(std::static_pointer_cast<DisplayObject>(self()));
        update();
    }
}

void TextInput::clearFocus() {
    displaylist::Stage* s = stage();
    if (s && hasFocus()) {
        s->setFocus(nullptr);
    }
    update();
}

bool TextInput::hasFocus() const {
    displaylist::Stage* s = stage();
    return s && s->focus().get() == this;
}

void TextInput::update() {
    bool empty = _text.empty();
    _field->setText(empty ? _prompt : _text);
    _field->setAlpha(empty ? 0.5 : 1);
    bool focused = hasFocus();
    _caret->setVisible(focused);
    if (focused) {
        runtime::geom::Rectangle b = _field->textBounds();
        _caret->setPosition(empty ? 0 : b.x + b.width + 1, _height * 0.15);
    }
}

void TextInput::onTouch(notice::Notice& n) {
    auto* touches = dynamic_cast<input::TouchNotice*>(&n);
    if (!touches) {
        return;
    }
    input::Touch* touch = touches->touch(*this, input::TouchPhase::Ended);
    if (!touch) {
        return;
    }
    runtime::geom::Point p = touch->location(this);
    if (p.x >= 0 && p.y >= 0 && p.x < _width && p.y < _height) {
        setFocus();
    }
}

void TextInput::onTyped(notice::Notice& n) {
    auto* typed = dynamic_cast<input::TextInputNotice*>(&n);
    if (!typed || !_editable) {
        return;
    }
    if (n.type() == input::TextInputNotice::TEXT_INPUT) {
        std::string add;
        int32_t room = _maxChars > 0 ? _maxChars - countChars(_text) : std::numeric_limits<int32_t>::max();
        const std::string& t = typed->text();
        for (size_t i = 0; i < t.size();) {
            size_t len = 1;
            unsigned char c = static_cast<unsigned char>(t[i]);
            len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            if (c == '\n' || c == '\r') {
                ++i;
                continue;
            }
            if (room <= 0) {
                break;
            }
            add.append(t, i, len);
            --room;
            i += len;
        }
        if (!add.empty()) {
            setText(_text + add);
        }
        return;
    }
    switch (typed->key()) {
        case input::Key::Backspace:
            if (!_text.empty()) {
                size_t end = _text.size() - 1;
                while (end > 0 && (static_cast<unsigned char>(_text[end]) & 0xC0) == 0x80) {
                    --end;
                }
                setText(_text.substr(0, end));
            }
            break;
        case input::Key::Enter: {
            notice::Notice enter(ENTER);
            dispatchNotice(enter);
            break;
        }
        case input::Key::Escape:
            clearFocus();
            break;
        default:
            break;
    }
}

displaylist::DisplayObject* TextInput::hitTest(const runtime::geom::Point& p, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) {
        return nullptr;
    }
    return p.x >= 0 && p.y >= 0 && p.x < _width && p.y < _height ? this : nullptr;
}

runtime::geom::Rectangle TextInput::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Matrix m = getTransformationMatrix(targetSpace);
    const double xs[4] = {0, _width, 0, _width};
    const double ys[4] = {0, 0, _height, _height};
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, m.transformX(xs[i], ys[i]));
        maxX = std::max(maxX, m.transformX(xs[i], ys[i]));
        minY = std::min(minY, m.transformY(xs[i], ys[i]));
        maxY = std::max(maxY, m.transformY(xs[i], ys[i]));
    }
    return runtime::geom::Rectangle(minX, minY, maxX - minX, maxY - minY);
}

void TextInput::render(render::RenderState& state, double parentAlpha) {
    // The focus may have moved elsewhere since the last frame.
    bool focused = hasFocus();
    if (focused != _caret->visible()) {
        update();
    }
    DisplayObjectContainer::render(state, parentAlpha);
}

}  // namespace engine::ui
