#pragma once

#include <cstdint>
#include <memory>

#include "engine/text/BitmapFont.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"

namespace tavimore::display::components {

// A row of the chat panel's player list: the player's name, accents folded,
// centred in "hero_glow_18pt" in the glow colour; dimmed to 0.4 for a player
// marked as not in the lobby. Never selected; no factory identifier.
class PlayerListItemRenderer : public engine::ui::Label, public engine::ui::ListRowRenderer {
    ORVIK_CLASS(PlayerListItemRenderer)
public:
    static constexpr const char* FONT = "hero_glow_18pt";
    static constexpr uint32_t COLOR = 0x87D9F8;

    explicit PlayerListItemRenderer(engine::text::BitmapFontPtr font);

    engine::displaylist::DisplayObjectPtr display() override { return selfAs<PlayerListItemRenderer>(); }
    // None or a record (an OnlineChatPlayer); anything else shows as none.
    void setData(const runtime::Value& data) override;
    const runtime::Value& data() const noexcept { return _data; }
    void setIndex(int32_t index) override { _index = index; }
    int32_t index() const noexcept { return _index; }
    void setOwner(engine::ui::ListView* owner) override;
    engine::ui::ListView* owner() const noexcept { return _owner; }
    double rowHeight(double width) override;

private:
    runtime::Value _data;
    int32_t _index = -1;
    engine::ui::ListView* _owner = nullptr;
};

}  // namespace tavimore::display::components
