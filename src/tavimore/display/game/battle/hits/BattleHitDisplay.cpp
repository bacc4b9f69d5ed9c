/*
 * Builds a hit readout once from child images and text fields, then changes only texts, visibility
 * and row places. The constructor mirrors the measures for the alignment and fills in sample
 * figures. setHitCount stores the counts and marks the layout stale. Drawing and hit testing both
 * call validate first, so they work on the same row places. Drawing goes either through render, as
 * ordinary children, or through renderPass, which a layer calls once per kind of part.
 */
#include "tavimore/display/game/battle/hits/BattleHitDisplay.h"

#include <numbers>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "engine/render/RenderState.h"
#include "engine/text/TextField.h"
#include "engine/ui/SliceImage.h"
#include "orvik/geom/GeomUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Value.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/game/battle/BattleConsts.h"
#include "tavimore/display/game/battle/hits/BattleSelectedShipHitDisplay.h"
#include "tavimore/display/game/battle/hits/BattleShipHitDisplay.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/locale/LocaleService.h"

namespace tavimore::display::game::battle::hits {

// The two sizes add only measures and a lookup in their headers, so their class definitions stand
// here beside the base.
ORVIK_DEFINE_CLASS(BattleHitDisplay, "com.veltrane.display.game.battle.hits::BattleHitDisplay",
                   components::FixedSizeSprite)
ORVIK_DEFINE_CLASS(BattleShipHitDisplay, "com.veltrane.display.game.battle.hits::BattleShipHitDisplay",
                   BattleHitDisplay)
ORVIK_DEFINE_CLASS(BattleSelectedShipHitDisplay,
                   "com.veltrane.display.game.battle.hits::BattleSelectedShipHitDisplay", BattleHitDisplay)

using engine::displaylist::Image;
using engine::render::BlendMode;
using engine::text::HAlign;
using engine::text::TextField;

namespace {

constexpr uint32_t kColor = ui::UIConst::STANDARD_UI_COLOR;
constexpr double kEdgeAnchorX = 4;
constexpr double kEdgeAnchorY = 5.5;

// The field is as wide as the caller asks, so the alignment decides which of its edges the text
// touches.
std::shared_ptr<TextField> countField(engine::assets::AssetStore& assets, double width, HAlign align) {
    auto field = std::make_shared<TextField>(width, BattleHitDisplay::TEXT_HEIGHT, std::string(),
                                             assets.font(BattleHitDisplay::FONT), 0, kColor);
    field->setHAlign(align);
    field->setBlendMode(BlendMode::Add);
    return field;
}

}  // namespace

// The locale service is kept by address and asked for text at each setter call, so it must outlive
// the readout.
BattleHitDisplay::BattleHitDisplay(const HitDisplayGeometry& geometry, std::string_view hAlign,
                                   engine::assets::AssetStore& assets, const locale::LocaleService& locale)
    : FixedSizeSprite(geometry.width, geometry.height, false), _geometry(geometry), _hAlign(hAlign), _locale(&locale) {
    if (hAlign != "left" && hAlign != "right") {
        throw runtime::error::ArgumentError("invalid hAlign: " + std::string(hAlign));
    }
    _right = hAlign == "right";
    const HitDisplayGeometry& g = _geometry;
    // The bar ends where the leader line starts. In the large readout that is x 72 when
    // right-aligned and 92 − 72 = 20 when left-aligned.
    _barEdge = makeEdge(assets, mirrored(g.barStartX), g.barY, mirrored(g.barEndX), g.barY);
    _leaderEdge = makeEdge(assets, mirrored(g.barEndX), g.barY, mirrored(g.leaderEndX), g.leaderEndY);

    _hullImage = std::make_shared<Image>(assets.texture("ui/battle/hull"));
    _hullImage->setBlendMode(BlendMode::Add);
    addChild(_hullImage);
    const double iconWidth = _hullImage->width();
    _hullTextField = countField(assets, g.width, _right ? HAlign::Left : HAlign::Right);
    if (_right) {
        _hullImage->setPosition(-3, -3);
        _hullTextField->setPosition(iconWidth - 7, -12);
    } else {
        // The left-aligned readout puts the icon at its right end. The text box's right edge lies
        // at width − iconWidth + 5, two units inside the icon's left edge, and the text grows
        // leftwards from there.
        _hullImage->setPosition(g.width + 3 - iconWidth, -3);
        _hullTextField->setPosition(g.width - iconWidth + 5 - g.width, -12);
    }
    addChild(_hullTextField);

    // The row number ties together weaponTypes, the counts, the icons and the texts, so their
    // order must stay the same.
    for (size_t row = 0; row < weaponTypes.size(); ++row) {
        _hitImages[row] = std::make_shared<Image>(assets.texture("ui/battle/attacks/" + std::string(weaponTypes[row])));
        _hitImages[row]->setScale(g.iconScale);
        _hitImages[row]->setBlendMode(BlendMode::Normal);
        addChild(_hitImages[row]);
        _hitTextFields[row] = countField(assets, g.width, HAlign::Right);
        addChild(_hitTextFields[row]);
    }
    // The pivot falls on the leader line's end: (92, 56) in the large right-aligned readout, (0,
    // 56) in the left-aligned one.
    setPivotX(_right ? g.width : 0);
    setPivotY(g.height);
    // Sample figures, shown until a caller sets others. They must follow the loop above, because
    // the setters write into the fields it creates.
    setHitCount(1, 2, 3);
    setHull(3, 7);
}

std::shared_ptr<engine::ui::ThreeSliceImage> BattleHitDisplay::makeEdge(engine::assets::AssetStore& assets,
                                                                        double startX, double startY, double endX,
                                                                        double endY) {
    auto edge = std::make_shared<engine::ui::ThreeSliceImage>(assets.texture("ui/thin_edge"), 6, 2);
    // The pivot puts the art's anchor, 4 units in from its end, on the start point. The width
    // therefore gains 4 units at both ends: the large bar from 4 to 72 is 68 + 8 = 76 wide.
    edge->setPivotX(kEdgeAnchorX);
    edge->setPivotY(kEdgeAnchorY);
    edge->setWidth(orvik::geom::GeomUtil::distanceBetweenPoints(startX, startY, endX, endY) + 2 * kEdgeAnchorX);
    edge->setPosition(startX, startY);
    edge->setRotation(orvik::geom::GeomUtil::angleBetweenPoints(startX, startY, endX, endY) - std::numbers::pi / 2);
    edge->setBlendMode(BlendMode::Add);
    edge->setColor(kColor);
    edge->setTouchable(false);
    addChild(edge);
    return edge;
}

void BattleHitDisplay::setHull(int32_t hull, int32_t max) {
    // With hull −2 of 7 the small readout shows 0 and the large one −2. The total is passed on as
    // given.
    if (_geometry.clampNegativeHull && hull < 0) {
        hull = 0;
    }
    _hullTextField->setText(
        _locale->getString(BattleConsts::BATTLE_UI_BUNDLE, BattleConsts::HULL_TEMPLATE, {hull, max}));
}

void BattleHitDisplay::setHitCount(int32_t ionCount, int32_t plasmaCount, int32_t antimatterCount) {
    _hitCount = {ionCount, plasmaCount, antimatterCount};
    for (size_t row = 0; row < _hitCount.size(); ++row) {
        // A row of no hits keeps its old text, which does no harm because layout hides the row.
        if (_hitCount[row] > 0) {
            _hitTextFields[row]->setText(
                _locale->getString(BattleConsts::BATTLE_UI_BUNDLE, BattleConsts::HIT_COUNT_TEMPLATE, {_hitCount[row]}));
        }
    }
    _layoutValid = false;
}

void BattleHitDisplay::validate() {
    if (!_layoutValid) {
        layout();
    }
}

void BattleHitDisplay::layout() {
    _layoutValid = true;
    // Counts the shown rows only, so that the rows below a hidden one move up. Counts {2, 0, 5} in
    // the large readout put ion at 18 and antimatter at 18 + 26 = 44, not at 70.
    int k = 0;
    for (size_t row = 0; row < _hitCount.size(); ++row) {
        const bool shown = _hitCount[row] > 0;
        _hitImages[row]->setVisible(shown);
        _hitTextFields[row]->setVisible(shown);
        if (!shown) {
            continue;
        }
        const double top = 18 + k * _geometry.rowPitch;
        _hitImages[row]->setPosition(iconX(), top);
        // The box is as wide as the readout and its text is right-aligned, so the count ends at
        // the icon's left edge.
        _hitTextFields[row]->setPosition(iconX() - _geometry.width, top - _geometry.countTextOffset);
        ++k;
    }
}

std::optional<std::string> BattleHitDisplay::weaponIdAt(double x, double y) {
    // The boxes below are read from the placed parts, so a waiting change must be laid out first.
    validate();
    for (size_t row = 0; row < _hitCount.size(); ++row) {
        if (_hitCount[row] <= 0) {
            continue;
        }
        const Image& icon = *_hitImages[row];
        const TextField& text = *_hitTextFields[row];
        const bool inIcon = x >= icon.x() && x < icon.x() + icon.width() && y >= icon.y() && y < icon.y() + icon.height();
        // Text boxes of the large readout are 30 high at a pitch of 26, so neighbours overlap by
        // 4. With the first two rows shown they span 10 to 40 and 36 to 66, and y = 38 goes to the
        // first.
        const bool inText = x >= text.x() && x < text.x() + _geometry.width && y >= text.y() && y < text.y() + TEXT_HEIGHT;
        if (inIcon || inText) {
            return std::string(weaponTypes[row]);
        }
    }
    return std::nullopt;
}

void BattleHitDisplay::renderPass(engine::render::RenderState& state, double parentAlpha, int pass) {
    validate();
    // The parts are drawn here without the readout's own render, so its alpha is multiplied in by
    // hand.
    const double alpha = parentAlpha * this->alpha();
    auto draw = [&](engine::displaylist::DisplayObject& part) {
        // Leaves out the rows that layout has hidden.
        if (!part.hasVisibleArea()) {
            return;
        }
        // The blend mode is put back after each part, so that the caller and the next part find
        // the state unchanged.
        const BlendMode before = state.blendMode();
        state.setBlendMode(part.blendMode());
        state.pushMatrix();
        state.prependMatrix(part.transformationMatrix());
        part.render(state, alpha);
        state.popMatrix();
        state.setBlendMode(before);
    };
    switch (pass) {
        case 0:
            draw(*_barEdge);
            draw(*_leaderEdge);
            draw(*_hullTextField);
            for (const auto& text : _hitTextFields) {
                draw(*text);
            }
            break;
        case 1:
            draw(*_hullImage);
            break;
        default:
            for (const auto& icon : _hitImages) {
                draw(*icon);
            }
            break;
    }
}

void BattleHitDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    // Rows must be placed and shown or hidden before the base class draws the children.
    validate();
    FixedSizeSprite::render(state, parentAlpha);
}

}  // namespace tavimore::display::game::battle::hits
