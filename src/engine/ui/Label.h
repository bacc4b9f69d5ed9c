#pragma once

#include <memory>
#include <string>

#include "engine/displaylist/DisplayObjectContainer.h"
#include "engine/text/TextField.h"

namespace engine::ui {

// A line (or lines) of text in a bitmap font that fits itself to its text;
// setting a width makes it break lines at that width.
class Label : public displaylist::DisplayObjectContainer {
    ORVIK_CLASS(Label)
public:
    // An argument error for a null font.
    explicit Label(text::BitmapFontPtr font, std::string text = {}, uint32_t color = 0xFFFFFF);

    const std::string& text() const noexcept { return _field->text(); }
    void setText(std::string text) { _field->setText(std::move(text)); }
    const text::TextFieldPtr& textField() const noexcept { return _field; }
    void setWidth(double width) override;
    void setHeight(double height) override;

private:
    text::TextFieldPtr _field;
};

}  // namespace engine::ui
