#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/displaylist/DisplayObjectContainer.h"
#include "engine/displaylist/Quad.h"
#include "engine/text/TextField.h"

namespace engine::ui {

// A single-line text editor: a tap gives it the stage's focus, which turns
// the platform's text input (and a soft keyboard) on; typed text is added
// at the end (up to `maxChars` characters, 0: no limit, line breaks left
// out), Backspace takes the last character away, Enter sends "enter" and
// Escape gives the focus up. Every change of the text sends "change". The
// prompt shows, dimmed, while the text is empty; a caret shows while it
// has the focus.
class TextInput : public displaylist::DisplayObjectContainer {
    ORVIK_CLASS(TextInput)
public:
    static constexpr const char* CHANGE = "change";
    static constexpr const char* ENTER = "enter";
    enum class Keyboard : uint8_t { Text, Number, Email, Url };

    // An argument error for a null font.
    TextInput(double width, double height, text::BitmapFontPtr font, uint32_t color = 0xFFFFFF);
    ~TextInput() override;

    const std::string& text() const noexcept { return _text; }
    // Sends "change" when the text changes.
    void setText(std::string text);
    const std::string& prompt() const noexcept { return _prompt; }
    void setPrompt(std::string prompt);
    int32_t maxChars() const noexcept { return _maxChars; }
    void setMaxChars(int32_t count) noexcept { _maxChars = count < 0 ? 0 : count; }
    bool editable() const noexcept { return _editable; }
    void setEditable(bool value);
    // The soft keyboard wanted (platforms that have none ignore it).
    Keyboard keyboard() const noexcept { return _keyboard; }
    void setKeyboard(Keyboard keyboard) noexcept { _keyboard = keyboard; }
    // A look behind the text (none by default), stretched to the box.
    void setBackground(displaylist::DisplayObjectPtr background);

    // Takes or gives up the stage's focus (only while on a stage).
    void setFocus();
    void clearFocus();
    bool hasFocus() const;

    const text::TextFieldPtr& textField() const noexcept { return _field; }
    DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false) override;
    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(render::RenderState& state, double parentAlpha) override;

private:
    void update();
    void onTouch(notice::Notice& n);
    void onTyped(notice::Notice& n);

    double _width;
    double _height;
    std::string _text;
    std::string _prompt;
    int32_t _maxChars = 0;
    bool _editable = true;
    Keyboard _keyboard = Keyboard::Text;
    displaylist::DisplayObjectPtr _background;
    text::TextFieldPtr _field;
    std::shared_ptr<displaylist::Quad> _caret;
};

}  // namespace engine::ui
