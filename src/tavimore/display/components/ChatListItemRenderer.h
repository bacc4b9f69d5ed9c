#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/BitmapFont.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ListView.h"

namespace tavimore::display::components {

// A row of the chat panel's history, left to right 6 points apart: the
// bracketed short date and time (dimmed), the sender's name and ": " in the
// glow colour, and the message, word-wrapped over the rest of the row. All
// in "hero_glow_18pt", accents folded. The row is as tall as its tallest
// part. Never selected; no factory identifier.
class ChatListItemRenderer : public engine::ui::LayoutGroup, public engine::ui::ListRowRenderer {
    ORVIK_CLASS(ChatListItemRenderer)
public:
    static constexpr const char* FONT = "hero_glow_18pt";
    static constexpr double GAP = 6;

    explicit ChatListItemRenderer(engine::text::BitmapFontPtr font);

    engine::displaylist::DisplayObjectPtr display() override { return selfAs<ChatListItemRenderer>(); }
    // None or an OnlineChatMessage; anything else shows as none.
    void setData(const runtime::Value& data) override;
    const runtime::Value& data() const noexcept { return _data; }
    void setIndex(int32_t index) override { _index = index; }
    int32_t index() const noexcept { return _index; }
    void setOwner(engine::ui::ListView* owner) override;
    engine::ui::ListView* owner() const noexcept { return _owner; }
    double rowHeight(double width) override;

    const std::shared_ptr<engine::ui::Label>& dateLabel() const noexcept { return _date; }
    const std::shared_ptr<engine::ui::Label>& nameLabel() const noexcept { return _name; }
    const std::shared_ptr<engine::ui::Label>& textLabel() const noexcept { return _text; }

    // The short date and short time of the user's locale, in local time, trimmed.
    static std::string formatShortDateTime(std::chrono::system_clock::time_point date);

private:
    void fit(double width);

    std::shared_ptr<engine::ui::Label> _date;
    std::shared_ptr<engine::ui::Label> _name;
    std::shared_ptr<engine::ui::Label> _text;
    runtime::Value _data;
    int32_t _index = -1;
    engine::ui::ListView* _owner = nullptr;
    double _width = 0;
};

}  // namespace tavimore::display::components
