#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/displaylist/Sprite.h"
#include "runtime/geom/Point.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/game/ui/CachedSprite.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::displaylist {
class Image;
}
namespace engine::text {
class TextField;
}
namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model {
class Species;
}

namespace tavimore::display::game::ui::round {

// The strip in the bottom-left corner: nine round dots and the round text,
// one species symbol per player in turn order (the viewed one enlarged and
// named), passed, traitor and wormhole-generator marks, the viewed player's
// victory points and the red TRAITOR box. It shows only what it is told;
// its listeners find the symbol under a finger with
// getPlayerIndexAtLocation. Everything but the three glow panels draws
// from one flattened cache that every change discards.
class RoundOrderDisplay : public engine::displaylist::Sprite {
    ORVIK_CLASS(RoundOrderDisplay)
public:
    static constexpr std::string_view MAIN_POLYGON_DATA =
        "9.297,25.179 29.143,25.179 37.100,9.266 170.244,9.266 178.047,25.253 200.544,25.179 227.698,74.734 "
        "9.297,74.734";
    static constexpr std::string_view VP_POLYGON_DATA = "25.377,39.209 102.682,39.209 86.639,9.772 9.333,9.772";
    static constexpr std::string_view TRAITOR_POLYGON_DATA = "9.767,9.506 67.073,9.506 75.228,24.470 17.922,24.470";
    static constexpr double SMALL_SYMBOL_SCALE = 0.55;
    static constexpr double BIG_SYMBOL_SCALE = 1;
    static constexpr int32_t MAX_PLAYERS = 6;
    static constexpr int32_t ROUND_DOTS = 9;
    static constexpr double SYMBOL_BOTTOM = 51;

    RoundOrderDisplay(const engine::assets::AssetStore& assets, const tavimore::locale::LocaleService& texts,
                      bool drawBackground = true);
    ~RoundOrderDisplay() override;

    const components::GlowPanelPtr& mainBackgroundDisplay() const noexcept { return _mainBackground; }
    const components::GlowPanelPtr& vpBackgroundDisplay() const noexcept { return _vpBackground; }
    const components::GlowPanelPtr& traitorBackgroundDisplay() const noexcept { return _traitorBackground; }

    // One symbol per species, in list order; "players already set up" on a
    // second call, an argument error for more than six.
    void setupPlayers(const std::vector<std::shared_ptr<tavimore::model::Species>>& species);
    int32_t playerCount() const noexcept { return static_cast<int32_t>(_symbols.size()); }
    int32_t selectedPlayerIndex() const noexcept { return _selectedPlayerIndex; }
    void setSelectedPlayerIndex(int32_t value);
    bool traitorVisible() const noexcept;
    void setTraitorVisible(bool value);
    void setVictoryPoints(int32_t firstValue, int32_t secondValue = -1);
    void setTraitorIndex(int32_t value);
    void setWormholeGeneratorVisible(int32_t index, bool visible);
    void setSpecies(int32_t index, const tavimore::model::Species& species);
    void setPassed(int32_t index, bool passed);
    int32_t roundNumber() const noexcept { return _roundNumber; }
    void setRoundNumber(int32_t value);
    const std::string& selectedPlayerName() const noexcept;
    void setSelectedPlayerName(const std::string& value);
    // The position of the symbol under a point of the strip's space, or −1.
    int32_t getPlayerIndexAtLocation(const runtime::geom::Point& location) const;

    // For tests and the UI layer.
    const std::shared_ptr<CachedSprite>& cachedSprite() const noexcept { return _cachedSprite; }
    const std::shared_ptr<engine::displaylist::Sprite>& playerSymbol(int32_t index) const;
    const std::shared_ptr<engine::displaylist::Image>& passedImage(int32_t index) const;
    const std::shared_ptr<engine::displaylist::Image>& wormholeGeneratorImage(int32_t index) const;
    // Null until a traitor was first marked.
    const std::shared_ptr<engine::displaylist::Image>& traitorImage() const noexcept { return _traitorImage; }
    const std::shared_ptr<engine::displaylist::Image>& roundDot(int32_t index) const;
    const std::shared_ptr<engine::text::TextField>& roundTextField() const noexcept { return _roundText; }
    const std::shared_ptr<engine::text::TextField>& vpTextField() const noexcept { return _vpText; }
    const std::shared_ptr<engine::text::TextField>& selectedPlayerTextField() const noexcept { return _nameText; }

private:
    struct Symbol {
        std::shared_ptr<engine::displaylist::Sprite> sprite;
        std::shared_ptr<engine::displaylist::Image> background;
        std::shared_ptr<engine::displaylist::Image> symbol;
        std::shared_ptr<engine::displaylist::Image> passed;
        std::shared_ptr<engine::displaylist::Image> wormhole;
    };
    const Symbol& checkedSymbol(int32_t index) const;
    void setBig(Symbol& symbol, bool big);
    void layoutSymbols();

    const engine::assets::AssetStore* _assets;
    const tavimore::locale::LocaleService* _texts;
    components::GlowPanelPtr _mainBackground;
    components::GlowPanelPtr _vpBackground;
    components::GlowPanelPtr _traitorBackground;
    std::shared_ptr<CachedSprite> _cachedSprite;
    std::shared_ptr<engine::displaylist::Sprite> _symbolLayer;
    std::shared_ptr<engine::text::TextField> _traitorText;
    std::shared_ptr<engine::displaylist::Image> _vpIcon;
    std::shared_ptr<engine::text::TextField> _vpText;
    std::shared_ptr<engine::text::TextField> _roundText;
    std::array<std::shared_ptr<engine::displaylist::Image>, ROUND_DOTS> _roundDots;
    std::shared_ptr<engine::displaylist::Sprite> _wormholeLayer;
    std::shared_ptr<engine::text::TextField> _nameText;
    std::vector<Symbol> _symbols;
    std::shared_ptr<engine::displaylist::Image> _traitorImage;
    int32_t _traitorAt = -1;
    int32_t _roundNumber = 0;
    int32_t _selectedPlayerIndex = 0;
    std::string _name = "Player";
};

}  // namespace tavimore::display::game::ui::round
