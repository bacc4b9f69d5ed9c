#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/ClassDecl.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/game/battle/hits/HitDisplayGeometry.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::displaylist {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::ui {
class ThreeSliceImage;
}
namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::display::game::battle::hits {

// A hit readout beside a ship or planet: a glowing leader line from the
// target up to a bar, the hull (or colonies) left over its total above the
// bar, and below it one row per weapon kind (ion, plasma, antimatter
// cannon) with the hits assigned, rows of no hits left out. Its anchor, where
// the leader line ends, is its bottom corner on its group's side.
//
// Changes show from the next drawing, which lays the rows out again first.
// The two sizes differ only in their measures (HitDisplayGeometry).
class BattleHitDisplay : public components::FixedSizeSprite {
    ORVIK_CLASS(BattleHitDisplay)
public:
    static constexpr std::array<std::string_view, 3> weaponTypes = {"ion-cannon", "plasma-cannon",
                                                                    "antimatter-cannon"};
    static constexpr const char* FONT = "hero_glow_11pt";
    static constexpr double TEXT_HEIGHT = 30;

    // An argument error for an alignment other than "left" or "right".
    BattleHitDisplay(const HitDisplayGeometry& geometry, std::string_view hAlign, engine::assets::AssetStore& assets,
                     const locale::LocaleService& locale);

    const std::string& hAlign() const noexcept { return _hAlign; }
    void setHull(int32_t hull, int32_t max);
    void setHitCount(int32_t ionCount, int32_t plasmaCount, int32_t antimatterCount);
    int32_t hitCount(size_t row) const { return _hitCount.at(row); }
    bool layoutValid() const noexcept { return _layoutValid; }
    // Lays the rows out now when a change waits.
    void validate();

    const std::shared_ptr<engine::text::TextField>& hullTextField() const noexcept { return _hullTextField; }
    const std::shared_ptr<engine::displaylist::Image>& hullImage() const noexcept { return _hullImage; }
    const std::shared_ptr<engine::displaylist::Image>& hitImage(size_t row) const { return _hitImages.at(row); }
    const std::shared_ptr<engine::text::TextField>& hitTextField(size_t row) const { return _hitTextFields.at(row); }
    const std::shared_ptr<engine::ui::ThreeSliceImage>& barEdge() const noexcept { return _barEdge; }
    const std::shared_ptr<engine::ui::ThreeSliceImage>& leaderEdge() const noexcept { return _leaderEdge; }

    void render(engine::render::RenderState& state, double parentAlpha) override;

    // The readout's parts by kind, so that a layer of many readouts draws
    // each kind of all of them together (one draw each, not one per part):
    // the glowing lines and texts, the hull icon, the weapon icons.
    static constexpr int PASS_COUNT = 3;
    // One kind of part, at the readout's transformation already applied.
    void renderPass(engine::render::RenderState& state, double parentAlpha, int pass);

protected:
    // The weapon id of the shown row whose icon or count box holds the point
    // (the readout's own coordinates), the first row in weapon order winning;
    // none elsewhere.
    std::optional<std::string> weaponIdAt(double x, double y);

private:
    std::shared_ptr<engine::ui::ThreeSliceImage> makeEdge(engine::assets::AssetStore& assets, double startX,
                                                          double startY, double endX, double endY);
    double mirrored(double x) const noexcept { return _right ? x : _geometry.width - x; }
    double iconX() const noexcept { return _right ? _geometry.iconXRight : _geometry.iconXLeft; }
    void layout();

    HitDisplayGeometry _geometry;
    std::string _hAlign;
    bool _right;
    const locale::LocaleService* _locale;
    std::shared_ptr<engine::ui::ThreeSliceImage> _barEdge;
    std::shared_ptr<engine::ui::ThreeSliceImage> _leaderEdge;
    std::shared_ptr<engine::displaylist::Image> _hullImage;
    std::shared_ptr<engine::text::TextField> _hullTextField;
    std::array<int32_t, 3> _hitCount{};
    std::array<std::shared_ptr<engine::displaylist::Image>, 3> _hitImages;
    std::array<std::shared_ptr<engine::text::TextField>, 3> _hitTextFields;
    bool _layoutValid = false;
};

}  // namespace tavimore::display::game::battle::hits
