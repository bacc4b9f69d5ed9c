/*
 * Wraps a single text field as its child and answers a size change by choosing which sides of that
 * field still fit the text.
 */
#include "engine/ui/Label.h"

#include "runtime/ClassBuilder.h"

namespace engine::ui {

ORVIK_DEFINE_CLASS(Label, "engine.ui::Label", displaylist::DisplayObjectContainer)

Label::Label(text::BitmapFontPtr font, std::string text, uint32_t color)
    : _field(std::make_shared<text::TextField>(0, 0, std::move(text), std::move(font), 0, color)) {
    _field->setAutoSize(text::TextField::AutoSize::Both);
    _field->setHAlign(text::HAlign::Left);
    _field->setVAlign(text::VAlign::Top);
    addChild(_field);
}

void Label::setWidth(double width) {
    _field->setAutoSize(text::TextField::AutoSize::Vertical);
    _field->setWidth(width);
}

void Label::setHeight(double height) {
    // A later setWidth() turns the vertical fit on again, so call it before setHeight().
    _field->setAutoSize(text::TextField::AutoSize::None);
    _field->setHeight(height);
}

}  // namespace engine::ui
