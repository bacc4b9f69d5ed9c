#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tavimore/display/components/MultiQuadBatch.h"
#include "tavimore/display/components/NewRoundAvatarDisplay.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/technology/components/UnresearchedTechnologyDisplay.h"

namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model {
class Species;
}
namespace tavimore::model::research::technology {
class TechnologyCategory;
}

namespace tavimore::display::game::ui::popups {

// The start of a round: the round number and nine round dots (the first
// `round` lit), every seat's card with its victory points, and the
// technologies added to the supply. Closed by its host on a tap anywhere.
//
// Tiles and cards are filled before the popup shows; each add only marks
// its layout stale, and the next drawing lays out once. The tiles draw only
// through the popup's own batch (additive, then normal), over the children.
class NewRoundPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(NewRoundPopupDisplay)
public:
    static constexpr double WIDTH = 880;
    static constexpr double HEIGHT = 600;
    static constexpr int32_t DOT_COUNT = 9;
    static constexpr double DOT_SPACING = 2;
    static constexpr double DOTS_TOP = 76;
    static constexpr double LINE_TOP = 112;
    static constexpr double CARDS_TOP = 150;
    static constexpr double CARD_SPACING = 4;
    static constexpr double TECHS_LABEL_TOP = 378;
    static constexpr double TILES_TOP = 425;
    static constexpr double TILE_OVERLAP = 10;
    static constexpr int32_t TILES_PER_ROW = 10;

    // Argument errors for a null store or locale service.
    NewRoundPopupDisplay(int32_t round, std::shared_ptr<engine::assets::AssetStore> assets,
                         std::shared_ptr<const locale::LocaleService> texts);
    ~NewRoundPopupDisplay() override;

    // One tile of a technology on offer: `count` copies (no badge at 0),
    // its cost and minimum cost.
    void addTechDisplay(const std::string& name, const model::research::technology::TechnologyCategory& category,
                        int32_t count, int32_t cost, int32_t minCost);
    // One seat's card with its victory points shown as given ("7", "7-9").
    void addPlayerAvatar(const std::string& playerName, const model::Species& species, const std::string& vp);

    void render(engine::render::RenderState& state, double parentAlpha) override;
    // The tile batch first (once), then the base's.
    void dispose() override;

    const engine::text::TextFieldPtr& titleText() const noexcept { return _title; }
    const std::array<engine::displaylist::ImagePtr, DOT_COUNT>& dots() const noexcept { return _dots; }
    const engine::text::TextFieldPtr& techsLabel() const noexcept { return _techsLabel; }
    const engine::text::TextFieldPtr& tapLine() const noexcept { return _tapLine; }
    const std::vector<technology::components::UnresearchedTechnologyDisplayPtr>& techDisplays() const noexcept {
        return _tiles;
    }
    const std::vector<std::shared_ptr<components::NewRoundAvatarDisplay>>& playerAvatars() const noexcept {
        return _cards;
    }
    // Null after dispose.
    const components::MultiQuadBatch* tileBatch() const noexcept { return _tileBatch.get(); }
    bool tileLayoutValid() const noexcept { return _tilesValid; }
    bool cardLayoutValid() const noexcept { return _cardsValid; }

private:
    void layoutTiles();
    void layoutCards();

    std::shared_ptr<const locale::LocaleService> _texts;
    engine::text::TextFieldPtr _title;
    std::array<engine::displaylist::ImagePtr, DOT_COUNT> _dots;
    engine::displaylist::ImagePtr _line;
    engine::text::TextFieldPtr _techsLabel;
    engine::text::TextFieldPtr _tapLine;
    std::vector<technology::components::UnresearchedTechnologyDisplayPtr> _tiles;
    std::vector<std::shared_ptr<components::NewRoundAvatarDisplay>> _cards;
    std::unique_ptr<components::MultiQuadBatch> _tileBatch;
    bool _tilesValid = true;
    bool _cardsValid = true;
};

}  // namespace tavimore::display::game::ui::popups
