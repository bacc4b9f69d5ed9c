/*
 * Shows one chat message as three labels in a row and shares out the row's width between them.
 * setOwner takes the width from the list, setData fills the labels and fits them to it, and
 * rowHeight fits them again to the width it is asked about. Until an owner is set the width is 0,
 * which leaves the message label no room.
 */
#include "tavimore/display/components/ChatListItemRenderer.h"

#include <algorithm>
#include <ctime>

#include "orvik/util/DiacriticsRemove.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/OnlineChatMessage.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(ChatListItemRenderer, "com.veltrane.display.components::ChatListItemRenderer",
                   engine::ui::LayoutGroup)

namespace {
std::string fold(const std::optional<std::string>& text) {
    return orvik::util::DiacriticsRemove::remove(text).value_or("");
}
}  // namespace

ChatListItemRenderer::ChatListItemRenderer(engine::text::BitmapFontPtr font)
    : LayoutGroup(Direction::Horizontal),
      _date(std::make_shared<engine::ui::Label>(font, "", 0xFFFFFF)),
      _name(std::make_shared<engine::ui::Label>(font, "", 0x87D9F8)),
      _text(std::make_shared<engine::ui::Label>(font, "", 0xFFFFFF)) {
    setGap(GAP);
    _date->setAlpha(0.7);
    _date->textField()->setHAlign(engine::text::HAlign::Center);
    _name->textField()->setHAlign(engine::text::HAlign::Center);
    _text->textField()->setWordWrap(true);
    addChild(_date);
    addChild(_name);
    addChild(_text);
}

std::string ChatListItemRenderer::formatShortDateTime(std::chrono::system_clock::time_point date) {
    const std::time_t t = std::chrono::system_clock::to_time_t(date);
    std::tm local{};
    localtime_r(&t, &local);
    char text[64];
    // %x follows the C locale in force. strftime returns 0 when the text does not fit the buffer,
    // and the result is then an empty string.
    const size_t n = std::strftime(text, sizeof text, "%x %H:%M", &local);
    std::string result(text, n);
    const size_t first = result.find_first_not_of(" \t\n");
    const size_t last = result.find_last_not_of(" \t\n");
    return first == std::string::npos ? std::string() : result.substr(first, last - first + 1);
}

void ChatListItemRenderer::setOwner(engine::ui::ListView* owner) {
    _owner = owner;
    // Detaching with null keeps the last width, so a later setData still fits the row to it.
    if (owner) {
        _width = owner->boxWidth();
    }
}

void ChatListItemRenderer::setData(const runtime::Value& data) {
    _data = data;
    auto message = data.as<OnlineChatMessage>();
    if (!message) {
        _date->setText("");
        _name->setText("");
        _text->setText("");
    } else {
        _date->setText("(" + formatShortDateTime(message->date) + ")");
        _name->setText(fold(message->playerName) + ": ");
        _text->setText(fold(message->text));
    }
    fit(_width);
}

void ChatListItemRenderer::fit(double width) {
    // The message takes what the date and the name leave of the row.
    const double used = _date->textField()->boxWidth() + _name->textField()->boxWidth() + 2 * GAP;
    // Three labels have two gaps: at width 400, with a date of 110 and a name of 80, the message
    // gets 400 - 202 = 198. The date and name must have their texts by now, and a row too narrow
    // for them gives the message 0 rather than a negative width.
    _text->setWidth(std::max(0.0, width - used));
    setWidth(width);
    validate();
}

double ChatListItemRenderer::rowHeight(double width) {
    // The fit must come first, because the message's height depends on the width it wraps at.
    fit(width);
    return std::max({_date->textField()->boxHeight(), _name->textField()->boxHeight(),
                     _text->textField()->boxHeight()});
}

}  // namespace tavimore::display::components
