#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/displaylist/Image.h"
#include "engine/displaylist/Sprite.h"
#include "engine/notice/Notice.h"
#include "engine/text/TextField.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "runtime/Value.h"

namespace engine::assets {
class AssetStore;
}
namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::display::components {
class PanelButton;
}
namespace tavimore::backend {
class BackendNode;
}

namespace tavimore::online {

// One challenge in a list of the online lobby, in a row the list's width
// and ROW_HEIGHT high (plus the list's gap of ROW_GAP below it): the title
// (public or private, and when it was made), the options line (turn timer
// and flags), the state line (glow blue, yellow when it is the player's
// turn), the seat slots along the top right and the species of the seated
// players along the bottom right. A cancelable row has an X at its left
// that reports CANCELED_EVENT; tapping anywhere else on the drawn content
// reports TRIGGERED_EVENT. Both carry the challenge and do not bubble. A tap
// that ends after the list scrolled under it reports nothing.
class GameListItemRenderer : public engine::ui::Button, public engine::ui::ListRowRenderer {
    ORVIK_CLASS(GameListItemRenderer)
public:
    static constexpr const char* TRIGGERED_EVENT = "triggeredGameListItemRendererEvent";
    static constexpr const char* CANCELED_EVENT = "canceledGameListItemRendererEvent";
    static constexpr double ROW_HEIGHT = 70;
    static constexpr double ROW_GAP = 8;
    static constexpr int32_t MAX_SEATS = 6;
    static constexpr uint32_t STATE_COLOR = 0x87D9F8;
    static constexpr uint32_t MY_TURN_COLOR = 0xF8F700;
    // A challenge without a turn timer shows three days.
    static constexpr int64_t DEFAULT_TURN_TIMER = 259200;
    // Shorter timers show as this one (the timer texts count whole hours).
    static constexpr int64_t SHORTEST_SHOWN_TIMER = 3600;

    class ChallengeNotice : public engine::notice::Notice {
    public:
        ChallengeNotice(std::string type, runtime::Value challenge)
            : Notice(std::move(type)), challenge(std::move(challenge)) {}
        const runtime::Value challenge;
    };

    // Argument errors for a null store, locale loader or back-end node, and
    // for textures or fonts the store lacks.
    GameListItemRenderer(bool cancelable, std::shared_ptr<const engine::assets::AssetStore> assets,
                         std::shared_ptr<const locale::LocaleService> localeService,
                         std::shared_ptr<const backend::BackendNode> backend);
    ~GameListItemRenderer() override;

    engine::displaylist::DisplayObjectPtr display() override { return selfAs<GameListItemRenderer>(); }
    // A challenge record, or none (anything but an object shows as none).
    void setData(const runtime::Value& data) override;
    const runtime::Value& data() const noexcept { return _data; }
    void setIndex(int32_t index) override { _index = index; }
    int32_t index() const noexcept { return _index; }
    void setOwner(engine::ui::ListView* owner) override { _owner = owner; }
    engine::ui::ListView* owner() const noexcept { return _owner; }
    // Always null and never selected: the rows are buttons, not a selection.
    const std::string* factoryID() const noexcept { return nullptr; }
    bool isSelected() const noexcept { return false; }
    double rowHeight(double width) override;

    bool cancelable() const noexcept { return _cancelable; }
    double rowWidth() const noexcept { return _width; }
    void setRowWidth(double width);

    // Null in a row without an X.
    const std::shared_ptr<display::components::PanelButton>& cancelButton() const noexcept { return _cancel; }
    const engine::text::TextFieldPtr& titleField() const noexcept { return _title; }
    const engine::text::TextFieldPtr& optionsField() const noexcept { return _options; }
    const engine::text::TextFieldPtr& stateField() const noexcept { return _state; }
    const std::array<engine::displaylist::ImagePtr, MAX_SEATS>& seatSlots() const noexcept { return _slots; }
    const std::array<engine::displaylist::ImagePtr, MAX_SEATS>& speciesSymbols() const noexcept { return _symbols; }
    // Whether slot i shows full (meaningful while it is visible).
    bool seatFull(int32_t i) const;

    // Lays the row out now when it is not (drawing and hit tests do it too).
    void validate();

    DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false) override;
    void render(engine::render::RenderState& state, double parentAlpha) override;

private:
    void clear();
    void fill(const runtime::Value& challenge);
    std::string stateText(const runtime::Value& challenge, int32_t seats, int32_t accepted, bool& myTurn) const;
    std::string optionsText(const runtime::Value& challenge) const;
    std::string titleText(const runtime::Value& challenge) const;
    void fillSymbols(const runtime::Value& challenge, int32_t accepted);
    void layout();
    void onTouchBegan();
    bool scrolledSinceTouch() const;

    bool _cancelable;
    std::shared_ptr<const engine::assets::AssetStore> _assets;
    std::shared_ptr<const locale::LocaleService> _locale;
    std::shared_ptr<const backend::BackendNode> _backend;
    engine::displaylist::SpritePtr _content;
    std::shared_ptr<display::components::PanelButton> _cancel;
    engine::text::TextFieldPtr _title;
    engine::text::TextFieldPtr _options;
    engine::text::TextFieldPtr _state;
    std::array<engine::displaylist::ImagePtr, MAX_SEATS> _slots;
    std::array<bool, MAX_SEATS> _slotFull{};
    std::array<engine::displaylist::ImagePtr, MAX_SEATS> _symbols;
    runtime::Value _data;
    int32_t _index = -1;
    engine::ui::ListView* _owner = nullptr;
    double _width = 0;
    bool _layoutValid = false;
    double _scrollAtTouch = 0;
};

using GameListItemRendererPtr = std::shared_ptr<GameListItemRenderer>;

}  // namespace tavimore::online
