#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/displaylist/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListView.h"
#include "engine/ui/SliceImage.h"
#include "orvik/geom/Polygon2D.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/components/OnlineChatMessage.h"
#include "tavimore/display/components/OnlineChatPlayer.h"

namespace engine::assets {
class AssetStore;
}
namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::display::components {

class GlowPanel;
class NoDiacriticsTextInput;
class PanelButton;

// The slide-up chat panel of online play: a framed panel along the bottom of
// the screen with a "CHAT" tab, a one-line entry, the chat history (newest
// first, at most 100 lines, rows made only for the lines in view) and, at its
// right, the player count and the player names. It shows what it is given
// and reports what the user enters by a notice (ChatTextEnteredNotice); it
// knows nothing of the back-end.
//
// `visibility` (0 shut … 1 open, animated by the users) lowers everything the
// panel draws, touches and clips by hiddenOffset × (1 - visibility) below
// its place; its own-space bounds stay (0, 0, w, h). The frame is built from
// a sliced outline at the first drawing after the size changed, and the panel
// clips its children to its box.
class OnlineChatDisplay : public FixedSizeSprite {
    ORVIK_CLASS(OnlineChatDisplay)
public:
    static constexpr const char* TEXT_ENTERED_EVENT = "textEnteredOnlineChatDisplayEvent";
    static constexpr const char* CHAT_POLYGON_SVG_DATA =
        "M-12,119.453H3.177v0h24.68l3.054,7.108H93.338l3.112-7.108h43.891l4.462-9.925h77.144l4.308,9.925H945.132L947."
        "85,126h23.306l2.937-6.546H1033V782H-12V119.453Z";
    static constexpr double FIRST_HORIZONTAL_REGION_SIZE = 400;
    static constexpr double SECOND_HORIZONTAL_REGION_SIZE = 238;
    static constexpr double FIRST_VERTICAL_REGION_SIZE = 42;
    static constexpr double SECOND_VERTICAL_REGION_SIZE = 406;
    static constexpr double TEXT_INPUT_TOP_MARGIN = 40;
    static constexpr double TEXT_INPUT_LEFT_MARGIN = 20;
    static constexpr double TEXT_INPUT_RIGHT_MARGIN = 280;
    static constexpr double TEXT_INPUT_HEIGHT = 60;
    static constexpr double CHAT_LIST_TOP_MARGIN = 110;
    static constexpr double CHAT_LIST_LEFT_MARGIN = 20;
    static constexpr double CHAT_LIST_RIGHT_MARGIN = 280;
    static constexpr double SEPARATOR_RIGHT_MARGIN = 250;
    static constexpr double SEPARATOR_TOP_MARGIN = 30;
    static constexpr double SEPARATOR_BOTTOM_MARGIN = 10;
    static constexpr double PLAYER_COUNT_TOP_MARGIN = 22;
    static constexpr double PLAYER_LIST_TOP_MARGIN = 82;
    static constexpr int32_t MAX_MESSAGES = 100;
    // The entry's font (our bitmap fonts stand in for a native editor).
    static constexpr const char* TEXT_INPUT_FONT = "hero_18pt";

    // The outline's point-list text (from CHAT_POLYGON_SVG_DATA, made once).
    static const std::string& CHAT_POLYGON_DATA();
    // The outline sliced to a size (the regions above); the slicing's
    // argument errors for a size below the fixed bands.
    static orvik::geom::Polygon2DPtr getScaledPolygon(const std::string& polygonData, double newWidth,
                                                      double newHeight);

    // Argument errors for a null store or locale loader, and for textures or
    // fonts the store lacks.
    OnlineChatDisplay(double w, double h, double hiddenOffset, std::shared_ptr<const engine::assets::AssetStore> assets,
                      std::shared_ptr<const locale::LocaleService> localeService);
    ~OnlineChatDisplay() override;

    bool inGameChat() const noexcept { return _inGameChat; }
    void setInGameChat(bool value) noexcept { _inGameChat = value; }
    double visibility() const noexcept { return _visibility; }
    void setVisibility(double value);
    double hiddenOffset() const noexcept { return _hiddenOffset; }
    void setHiddenOffset(double value) noexcept { _hiddenOffset = value; }
    const std::shared_ptr<PanelButton>& chatButton() const noexcept { return _chatButton; }
    void setPlayerCount(int32_t count);
    // Sorted by name (accents and case aside first).
    void setPlayerData(const std::vector<OnlineChatPlayerPtr>& players);
    // Adds a line at the top; the oldest beyond 100 goes.
    void addChatMessage(std::optional<std::string> text, std::chrono::system_clock::time_point date,
                        std::optional<std::string> playerName);

    void setW(double w) override;
    void setH(double h) override;
    bool layoutValid() const noexcept { return _layoutValid; }
    // Lays the panel out now when it is not (drawing does it too).
    void validate();

    // The history, newest first.
    const std::vector<OnlineChatMessagePtr>& messages() const noexcept { return _messages; }
    const std::shared_ptr<GlowPanel>& background() const noexcept { return _background; }
    const std::shared_ptr<NoDiacriticsTextInput>& textInput() const noexcept { return _textInput; }
    const std::shared_ptr<engine::ui::NineSliceImage>& textInputFrame() const noexcept { return _inputFrame; }
    const engine::displaylist::ImagePtr& arrowImage() const noexcept { return _arrow; }
    const std::shared_ptr<engine::ui::ListView>& chatList() const noexcept { return _chatList; }
    const std::shared_ptr<engine::ui::ListView>& playerList() const noexcept { return _playerList; }
    const engine::displaylist::ImagePtr& separator() const noexcept { return _separator; }
    const engine::text::TextFieldPtr& playerCountField() const noexcept { return _playerCount; }
    // The layer that slides: every child of the panel lies in it.
    const engine::displaylist::SpritePtr& slide() const noexcept { return _slide; }

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(engine::render::RenderState& state, double parentAlpha) override;

private:
    void layoutComponents(double w, double h);
    void onEnter();
    void updateSlide();

    std::shared_ptr<const engine::assets::AssetStore> _assets;
    std::shared_ptr<const locale::LocaleService> _locale;
    double _visibility = 1;
    double _hiddenOffset;
    bool _inGameChat = false;
    bool _layoutValid = false;
    std::vector<OnlineChatMessagePtr> _messages;
    engine::displaylist::SpritePtr _slide;
    std::shared_ptr<GlowPanel> _background;
    std::shared_ptr<PanelButton> _chatButton;
    engine::displaylist::ImagePtr _arrow;
    std::shared_ptr<engine::ui::NineSliceImage> _inputFrame;
    std::shared_ptr<NoDiacriticsTextInput> _textInput;
    std::shared_ptr<engine::ui::ListView> _chatList;
    engine::displaylist::ImagePtr _separator;
    engine::text::TextFieldPtr _playerCount;
    std::shared_ptr<engine::ui::ListView> _playerList;
};

}  // namespace tavimore::display::components
