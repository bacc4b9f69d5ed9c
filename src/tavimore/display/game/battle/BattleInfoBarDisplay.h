/*
 * Declares the battle's top bar, a sprite that owns its parts and only borrows the asset store and
 * the locale service. A caller sets the width with scaleToFit(), the two sides with the species
 * setters and the instruction with one of the show methods, in any order, since the constructor
 * already leaves a complete bar at the default width. The accessors hand out the parts themselves,
 * so changes made through them show on screen.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/displaylist/Sprite.h"
#include "orvik/geom/Polygon2D.h"
#include "runtime/ClassDecl.h"
#include "runtime/geom/Point.h"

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
namespace tavimore::model::ship {
class ShipType;
}
namespace tavimore::display::components {
class GlowPanel;
class PanelButton;
}  // namespace tavimore::display::components

namespace tavimore::display::game::battle {

// The strip across the top of the battle screen: the MAP button, the
// defender's species symbol and label, the instruction to the player in the
// middle, and the attacker's label and symbol at the right end. Only the MAP
// button takes touches. Texts are looked up when shown (bundles "battle_ui"
// and, for ship types, "ship_ui").
class BattleInfoBarDisplay : public engine::displaylist::Sprite {
    ORVIK_CLASS(BattleInfoBarDisplay)
public:
    // The path runs from x = 40.23 to 1027, 986.77 units wide, and from y = -4 to 25.621. That is
    // close to the 987 units the outline gets at the default width, where it is hardly stretched.
    static constexpr const char* POLYGON_SVG_DATA =
        "M1027-4V25.621H905.643l-2.3-4.6H824.071l-2.3,4.6H256.643l-3.3-6.6H174.071l-3.3,6.6H55.672L40.23-4H1027Z";
    // Handed to the glow panel as its anchor; layout() also moves the panel by half of these
    // values, rounded, so a change here shifts the background.
    static constexpr double FRAME_ANCHOR_X = 4;
    static constexpr double FRAME_ANCHOR_Y = 5.5;
    // The width used by the constructor's layout, until the first scaleToFit().
    static constexpr double DEFAULT_WIDTH = 1024;
    static constexpr const char* FONT = "hero_glow_9pt";

    // The bar's outline with its box at the origin, made once.
    static const orvik::geom::Polygon2D& barPolygon();

    BattleInfoBarDisplay(engine::assets::AssetStore& assets, const locale::LocaleService& locale);

    const std::shared_ptr<components::PanelButton>& mapButton() const noexcept { return _mapButton; }
    double internalWidth() const noexcept { return _internalWidth; }
    // Lays the bar out for a width at once; the height is not used.
    void scaleToFit(double newWidth, double newHeight);

    // Changes only the symbol's colour and emblem; the label beside it keeps its text.
    void setDefender(const model::Species& species);
    void setAttacker(const model::Species& species);

    void showAttackInfoText(const std::string& playerName, const model::ship::ShipType& shipType);
    // Tells the player that the ship type cannot attack; the text comes from the CANT_ATTACK key.
    void showRetreatInfoText(const std::string& playerName, const model::ship::ShipType& shipType);
    void showAssignHitsInfoText(const std::string& playerName);
    void showShootAssignedHitsInfoText(const std::string& playerName);
    void showSkipHitsInfoText(const std::string& playerName);
    // Empties the text and keeps the field, so any show method brings it back.
    void hideInfoText();
    // The finished text with its arguments filled in, not the key; empty after hideInfoText().
    const std::string& infoText() const;

    // The parts, for tests and the battle layer.
    const std::shared_ptr<components::GlowPanel>& backgroundDisplay() const noexcept { return _backgroundDisplay; }
    // Positioned by its left edge, while the attacker's symbol is positioned by its right edge.
    const std::shared_ptr<engine::displaylist::Sprite>& defenderSymbol() const noexcept {
        return _defenderSymbolSprite;
    }
    const std::shared_ptr<engine::displaylist::Sprite>& attackerSymbol() const noexcept {
        return _attackerSymbolSprite;
    }
    const std::shared_ptr<engine::displaylist::Image>& defenderSymbolBackground() const noexcept {
        return _defenderSymbolBgImage;
    }
    const std::shared_ptr<engine::displaylist::Image>& attackerSymbolBackground() const noexcept {
        return _attackerSymbolBgImage;
    }
    const std::shared_ptr<engine::displaylist::Image>& defenderSymbolImage() const noexcept {
        return _defenderSymbolImage;
    }
    const std::shared_ptr<engine::displaylist::Image>& attackerSymbolImage() const noexcept {
        return _attackerSymbolImage;
    }
    const std::shared_ptr<engine::text::TextField>& defenderTextField() const noexcept { return _defenderTextField; }
    const std::shared_ptr<engine::text::TextField>& attackerTextField() const noexcept { return _attackerTextField; }
    const std::shared_ptr<engine::text::TextField>& infoTextField() const noexcept { return _infoTextField; }

private:
    // Fills both image references; rightPivot makes the sprite's position mean its right edge.
    std::shared_ptr<engine::displaylist::Sprite> makeSymbol(std::shared_ptr<engine::displaylist::Image>& background,
                                                            std::shared_ptr<engine::displaylist::Image>& symbol,
                                                            bool rightPivot);
    // Works on whichever pair of images it is given, so both sides share it.
    void setSpecies(const model::Species& species, engine::displaylist::Image& background,
                    engine::displaylist::Image& symbol);
    void showInfo(std::string_view key, const std::string& playerName, const std::string& shipTypes = {});
    std::string pluralShipType(const model::ship::ShipType& shipType) const;
    void layout();

    // Not owned, and read again by each layout and species change, so the store has to outlive the
    // bar. The same holds for the locale service.
    engine::assets::AssetStore* _assets;
    const locale::LocaleService* _locale;
    // Set by scaleToFit() alone; layout() reads the width from here.
    double _internalWidth = DEFAULT_WIDTH;
    // Replaced by every layout, so a copy of this pointer kept from before refers to a disposed
    // panel.
    std::shared_ptr<components::GlowPanel> _backgroundDisplay;
    std::shared_ptr<components::PanelButton> _mapButton;
    // The images inside the symbol sprites are kept apart so that setSpecies() can change them
    // without searching the sprite's children.
    std::shared_ptr<engine::displaylist::Image> _defenderSymbolBgImage;
    std::shared_ptr<engine::displaylist::Image> _defenderSymbolImage;
    std::shared_ptr<engine::displaylist::Sprite> _defenderSymbolSprite;
    std::shared_ptr<engine::displaylist::Image> _attackerSymbolBgImage;
    std::shared_ptr<engine::displaylist::Image> _attackerSymbolImage;
    std::shared_ptr<engine::displaylist::Sprite> _attackerSymbolSprite;
    std::shared_ptr<engine::text::TextField> _defenderTextField;
    std::shared_ptr<engine::text::TextField> _attackerTextField;
    std::shared_ptr<engine::text::TextField> _infoTextField;
};

}  // namespace tavimore::display::game::battle
