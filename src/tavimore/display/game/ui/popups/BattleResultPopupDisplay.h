#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/displaylist/QuadBatch.h"
#include "orvik/geom/Polygon2D.h"
#include "tavimore/display/components/GlowFrameIconButton.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/components/PlayerAvatarDisplay.h"
#include "tavimore/display/game/ui/PopupDisplay.h"

namespace engine::animation {
class Tween;
}
namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model {
class Species;
}
namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::display::game::ui::popups {

// What a battle earned one player. Left, a table of the enemy ships it
// destroyed, one row per kind (interceptor, cruiser, dreadnought, starbase,
// the ancients, the galactic centre's defence) with the kind's reputation
// multiplier, the count and the total; right, the player's card, the
// reputation tiles it drew as victory-point tokens, a show button that
// reveals their values while held, and a close button. Two panels of its
// own instead of the standard frame.
//
// A row's ship pictures are one quad batch, drawn under the fleet clip; a
// row wider than a column runs as a seamless ticker driven by
// fleetOffsetRatio, which a tween on the main clock moves from 0 to 1 every
// 7.5 s, endlessly, until the popup leaves the stage (or goes).
class BattleResultPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(BattleResultPopupDisplay)
public:
    static constexpr double WIDTH = 900;
    static constexpr double HEIGHT = 550;
    static constexpr const char* SHOW_VP_TRIGGERED = "showVPTriggeredBattleResultPopupDisplayEvent";
    static constexpr const char* HIDE_VP_TRIGGERED = "hideVPTriggeredBattleResultPopupDisplayEvent";
    static constexpr const char* CLOSE_TRIGGERED = "closeTriggeredBattleResultPopupDisplayEvent";
    static constexpr const char* RIGHT_PANEL_POLYGON_DATA =
        "531.245,59.278 523.164,75.456 523.137,442.948 518.561,452.110 468.845,452.110 463.581,441.562 "
        "337.195,441.562 308.846,498.318 289.692,498.318 287.468,493.865 242.719,493.865 240.495,498.318 "
        "221.678,498.318 193.329,441.562 121.451,441.562 116.488,452.110 54.845,452.110 52.015,441.562 "
        "33.094,441.562 29.488,452.110 14.232,452.110 9.655,442.948 9.651,37.805 14.244,28.609 29.239,28.609 "
        "34.722,19.593 97.956,19.593 103.094,28.609 477.294,28.609 481.383,19.572 495.710,19.572 501.428,9.668 "
        "526.700,9.668 539.336,31.554 531.393,45.308";
    static constexpr int32_t ROW_COUNT = 6;
    static constexpr int32_t MAX_TOKENS = 5;
    static constexpr double ROWS_TOP = 65;
    static constexpr double ROWS_HEIGHT = 340;
    static constexpr double FLEET_X = 12;
    static constexpr double TOKENS_LEFT = 300;
    static constexpr double TOKENS_TOP = 110;
    static constexpr double TOKEN_SPACING = 10;
    static constexpr double SCROLL_DURATION = 7.5;
    static constexpr double LONG_PRESS_DURATION = 0.05;
    static constexpr const char* TOKEN_PLACEHOLDER = "1-4";

    // Argument errors for a null store or locale service.
    BattleResultPopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                             std::shared_ptr<const locale::LocaleService> texts);
    ~BattleResultPopupDisplay() override;

    // The right outline stretched to `height` (bands 130 and 220).
    static orvik::geom::Polygon2DPtr getScalledRightPanel(double height);

    double fleetOffsetRatio() const noexcept { return _fleetOffsetRatio; }
    void setFleetOffsetRatio(double value) noexcept { _fleetOffsetRatio = value; }
    const std::shared_ptr<components::PanelButton>& showButton() const noexcept { return _showButton; }
    const std::shared_ptr<components::PanelButton>& closeButton() const noexcept { return _closeButton; }

    // The player's card (the species line as looked up).
    void setPlayer(const std::string& playerName, const model::Species& species);
    // One picture of a destroyed ship of that species in its type's row.
    void addDestroyedShipImage(const model::Species& species, const model::ship::ShipType& shipType);
    void setDestroyedShipCount(const model::ship::ShipType& shipType, int32_t count);
    void setDestroyedAncientCount(int32_t count);
    void setDestroyedGCDS(bool destroyed);
    // `count` tokens reading "1-4" and the footer's "<count> x"; once per
    // popup. A count outside 0 to 5 is the argument error "invalid token count: <count>".
    void setVPTokenCount(int32_t count);
    // Token i shows values[i] while token i exists; null: every token "1-4" again.
    void setVPTokenValues(const std::optional<std::vector<int32_t>>& values);

    void render(engine::render::RenderState& state, double parentAlpha) override;
    void dispose() override;

    int32_t rightPanelWidth() const noexcept { return _rightPanelWidth; }
    int32_t rightPanelHeight() const noexcept { return _rightPanelHeight; }
    int32_t leftPanelWidth() const noexcept { return _leftPanelWidth; }
    int32_t leftPanelHeight() const noexcept { return _leftPanelHeight; }
    double columnWidth() const noexcept { return _column; }
    // The reputation multiplier of a row.
    static int32_t multiplier(int32_t row) noexcept { return row < 3 ? row + 1 : (row == 5 ? 3 : 1); }
    const engine::displaylist::QuadBatch& rowBatch(int32_t row) const { return *_rows.at(static_cast<size_t>(row)); }
    const engine::text::TextFieldPtr& countText(int32_t row) const { return _counts.at(static_cast<size_t>(row)); }
    const engine::text::TextFieldPtr& totalText(int32_t row) const { return _totals.at(static_cast<size_t>(row)); }
    const engine::text::TextFieldPtr& tokenCountText() const noexcept { return _tokenCount; }
    const std::shared_ptr<components::PlayerAvatarDisplay>& playerCard() const noexcept { return _card; }
    // The tokens made so far (null slots after them).
    const std::array<std::shared_ptr<components::GlowFrameIconButton>, MAX_TOKENS>& tokens() const noexcept {
        return _tokens;
    }
    const std::array<engine::text::TextFieldPtr, MAX_TOKENS>& tokenTexts() const noexcept { return _tokenTexts; }
    bool tokenLayoutValid() const noexcept { return _tokensValid; }
    // Whether the scroll tween is on the main clock.
    bool scrolling() const noexcept;

protected:
    engine::displaylist::DisplayObjectPtr createBackgroundDisplay(double width, double height) override;

private:
    void buildTable(const locale::LocaleService& texts);
    void buildRightPanel(const locale::LocaleService& texts);
    void appendShip(int32_t row, const engine::texture::TexturePtr& picture);
    void updateRow(int32_t row, int32_t count);
    void layoutTokens();
    void startScrolling();
    void stopScrolling();
    void watchShowButton();

    std::shared_ptr<const locale::LocaleService> _texts;
    int32_t _rightPanelWidth = 0;
    int32_t _rightPanelHeight = 0;
    int32_t _leftPanelWidth = 0;
    int32_t _leftPanelHeight = 0;
    double _column = 0;
    std::array<std::shared_ptr<engine::displaylist::QuadBatch>, ROW_COUNT> _rows;
    std::array<int32_t, ROW_COUNT> _pictures{};
    std::array<engine::text::TextFieldPtr, ROW_COUNT> _counts;
    std::array<engine::text::TextFieldPtr, ROW_COUNT> _totals;
    engine::text::TextFieldPtr _tokenCount;
    std::shared_ptr<components::PlayerAvatarDisplay> _card;
    std::array<std::shared_ptr<components::GlowFrameIconButton>, MAX_TOKENS> _tokens;
    std::array<engine::text::TextFieldPtr, MAX_TOKENS> _tokenTexts;
    std::shared_ptr<components::PanelButton> _showButton;
    std::shared_ptr<components::PanelButton> _closeButton;
    std::shared_ptr<engine::animation::Tween> _scroll;
    std::shared_ptr<engine::animation::Tween> _longPress;
    double _fleetOffsetRatio = 0;
    bool _tokensValid = true;
    bool _showDown = false;
};

}  // namespace tavimore::display::game::ui::popups
