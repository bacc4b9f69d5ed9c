/*
 * Shows one player as a line of a list view. The owner supplies the width, setData supplies text
 * and opacity, and rowHeight measures the result.
 */
#include "tavimore/display/components/PlayerListItemRenderer.h"

#include "orvik/util/DiacriticsRemove.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/OnlineChatPlayer.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(PlayerListItemRenderer, "com.veltrane.display.components::PlayerListItemRenderer",
                   engine::ui::Label)

PlayerListItemRenderer::PlayerListItemRenderer(engine::text::BitmapFontPtr font)
    : Label(std::move(font), "", COLOR) {
    textField()->setHAlign(engine::text::HAlign::Center);
}

void PlayerListItemRenderer::setOwner(engine::ui::ListView* owner) {
    _owner = owner;
    if (owner) {
        setWidth(owner->boxWidth());
    }
}

void PlayerListItemRenderer::setData(const runtime::Value& data) {
    _data = data;
    auto player = data.as<OnlineChatPlayer>();
    if (!player) {
        setText("");
        // A row reused after a dimmed player would otherwise keep its 0.4.
        setAlpha(1);
        return;
    }
    setText(orvik::util::DiacriticsRemove::remove(player->displayName).value_or(""));
    // Only a value equal to false dims the row.
    setAlpha(player->isInLobby == false ? 0.4 : 1);
}

double PlayerListItemRenderer::rowHeight(double width) {
    // The width must be set first, since the text box is measured at it.
    setWidth(width);
    return textField()->boxHeight();
}

}  // namespace tavimore::display::components
