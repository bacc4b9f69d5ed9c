/*
 * Shows one technology or ship part with a callout: a diagonal line from the item to an elbow, a
 * horizontal line from there towards a side margin, the name above that line and the description
 * below it. The constructor makes the lines and empty texts; a setup call then adds the item,
 * measures it, places both lines and lays out the texts, in that order, since each step reads the
 * result of the one before.
 */
#include "tavimore/display/game/ui/popups/ItemInfoPopupDisplay.h"

#include <algorithm>
#include <cmath>

#include "orvik/geom/GeomUtil.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/popups/MenuPopupParts.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipPartDescriptionFactory.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(ItemInfoPopupDisplay, "com.veltrane.display.game.ui.popups::ItemInfoPopupDisplay", PopupDisplay)

namespace {

constexpr double kHalfPi = 1.5707963267948966;

// A text the factories cannot give (an item they do not know) shows empty.
template <class F>
std::string orEmpty(F&& text) {
    // Catches just the runtime's own Error type; other exceptions still reach the caller.
    try {
        return text();
    } catch (const runtime::error::Error&) {
        return "";
    }
}

}  // namespace

ItemInfoPopupDisplay::ItemInfoPopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                                           std::shared_ptr<locale::LocaleService> texts)
    : PopupDisplay(std::move(assets), CONTENT_WIDTH, CONTENT_HEIGHT, false) {
    if (!texts) throw runtime::error::ArgumentError("localeService must not be null");
    _technologyTexts = std::make_shared<model::research::technology::TechnologyDescriptionFactory>(std::move(texts));
    const engine::assets::AssetStore& store = MenuPopupParts::store(_assetManager);
    const engine::texture::TexturePtr rule = PopupParts::texture(store, LINE_TEXTURE);
    // The pivot lies one cap in from the line's left end, so setPosition places the start of the
    // line proper and the cap sticks out behind it. Widths set later therefore add two caps to the
    // length wanted.
    for (auto* line : {&_diagonal, &_horizontal}) {
        *line = std::make_shared<engine::ui::ThreeSliceImage>(rule, 6, 2);
        (*line)->setPivotX(LINE_CAP);
        (*line)->setPivotY(LINE_PIVOT_Y);
        (*line)->setBlendMode(engine::render::BlendMode::Add);
        (*line)->setTouchable(false);
        addChild(*line);
    }
    _name = PopupParts::text(store, PopupParts::TITLE_FONT, NAME_WIDTH, NAME_HEIGHT, "", PopupParts::GLOW_BLUE,
                             engine::text::HAlign::Right);
    _name->setBatchable(true);
    _name->setVAlign(engine::text::VAlign::Bottom);
    _description = PopupParts::text(store, PopupParts::DESCRIPTION_FONT, DESCRIPTION_WIDTH, DESCRIPTION_HEIGHT, "",
                                    PopupParts::GLOW_BLUE, engine::text::HAlign::Right);
    _description->setBatchable(true);
    _description->setWordWrap(true);
    _description->setVAlign(engine::text::VAlign::Top);
    for (const auto& field : {_name, _description}) {
        field->setTouchable(false);
        addChild(field);
    }
}

// Reports the popup's own w() by h() box rather than the union of its children, so long texts or
// lines do not change its bounds.
runtime::geom::Rectangle ItemInfoPopupDisplay::getBounds(const DisplayObject* targetSpace) const {
    const double w = this->w();
    const double h = this->h();
    if (targetSpace == this) {
        return runtime::geom::Rectangle(0, 0, w, h);
    }
    if (targetSpace && targetSpace == parent() && rotation() == 0) {
        double x = this->x() - pivotX() * scaleX();
        double y = this->y() - pivotY() * scaleY();
        double width = w * scaleX();
        double height = h * scaleY();
        // A negative scale mirrors the box to the other side of its origin. With x 50, no pivot
        // and a scaled width of -100, the width becomes 100 and x becomes -50.
        if (width < 0) {
            width = -width;
            x -= width;
        }
        if (height < 0) {
            height = -height;
            y -= height;
        }
        return runtime::geom::Rectangle(x, y, width, height);
    }
    // Other target spaces, null included, go through the matrix. The two mapped corners may swap
    // order under a flip, hence the minimum and the absolute difference.
    const runtime::geom::Matrix m = getTransformationMatrix(targetSpace);
    const double x0 = m.transformX(0, 0);
    const double y0 = m.transformY(0, 0);
    const double x1 = m.transformX(w, h);
    const double y1 = m.transformY(w, h);
    return runtime::geom::Rectangle(std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0));
}

void ItemInfoPopupDisplay::setupInfoForUnresearchedTechnology(
    const model::research::technology::Technology& technology, const ShipPartLookup& gameModel,
    technology::components::TechnologyDisplayPtr techDisplay) {
    setupTechnology(technology, gameModel, std::move(techDisplay), false);
}

void ItemInfoPopupDisplay::setupInfoForResearchedTechnology(
    const model::research::technology::Technology& technology, const ShipPartLookup& gameModel,
    technology::components::TechnologyDisplayPtr techDisplay) {
    setupTechnology(technology, gameModel, std::move(techDisplay), true);
}

// Starts the diagonal proper at (x, y). Its length without caps is DIAGONAL_WIDTH, the same
// distance the callers project to find the elbow, so the two must change together. A bearing of a
// quarter turn gives rotation 0, along +x.
void ItemInfoPopupDisplay::placeDiagonal(double x, double y, double bearing) {
    _diagonal->setWidth(DIAGONAL_WIDTH + 2 * LINE_CAP);
    _diagonal->setPosition(x, y);
    // The image runs along +x: turned by the bearing less a quarter turn it
    // runs in the bearing's direction.
    _diagonal->setRotation(bearing - kHalfPi);
}

void ItemInfoPopupDisplay::setupTechnology(const model::research::technology::Technology& technology,
                                           const ShipPartLookup& gameModel,
                                           technology::components::TechnologyDisplayPtr techDisplay,
                                           bool researched) {
    if (!techDisplay) throw runtime::error::ArgumentError("techDisplay must not be null");
    // The item joins the popup before it is measured, so that its bounds come out in popup
    // coordinates. It keeps the position it already has, and the callout is fitted around that.
    addChild(techDisplay);
    _item = techDisplay;
    const runtime::geom::Rectangle b = techDisplay->getBounds(this);
    const double ax = b.x + b.width / 2;
    // A researched technology is joined near its top edge, an unresearched one near its bottom
    // edge, in both cases TECHNOLOGY_INSET inside the tile.
    const double ay = researched ? b.y + TECHNOLOGY_INSET : b.y + b.height - TECHNOLOGY_INSET;
    const double bearing = researched ? RESEARCHED_BEARING : UNRESEARCHED_BEARING;
    placeDiagonal(ax, ay, bearing);
    runtime::geom::Point e;
    orvik::geom::GeomUtil::projectPoint(ax, ay, bearing, DIAGONAL_WIDTH, e);
    _horizontal->setPosition(e.x, e.y);
    // Runs from the elbow to the right margin. With w() 400, the elbow at 150 and a margin of 20,
    // the line proper is 230 long and ends at 380.
    _horizontal->setWidth(w() - e.x - HORIZONTAL_RIGHT_MARGIN + 2 * LINE_CAP);
    // Name and description are guarded separately, so a failure in one does not blank the other.
    _name->setText(orEmpty([&] { return _technologyTexts->name(technology); }));
    _description->setText(orEmpty([&] { return _technologyTexts->description(technology, gameModel); }));
    layoutTexts("right");
}

void ItemInfoPopupDisplay::setupInfoForShipPart(const model::ship::ShipPart& part,
                                                std::shared_ptr<ships::components::ShipPartDisplay> partDisplay) {
    if (!partDisplay) throw runtime::error::ArgumentError("partDisplay must not be null");
    addChild(partDisplay);
    _item = partDisplay;
    const runtime::geom::Rectangle b = partDisplay->getBounds(this);
    // A part whose middle lies below LOW_PART_Y is joined at its top edge, any other at its bottom
    // edge; a middle exactly on the limit counts as high.
    const bool low = b.y + b.height / 2 > LOW_PART_Y;
    const double ax = b.x + b.width / 2;
    const double ay = low ? b.y : b.y + b.height;
    const double bearing = low ? LOW_PART_BEARING : HIGH_PART_BEARING;
    placeDiagonal(ax, ay, bearing);
    runtime::geom::Point e;
    orvik::geom::GeomUtil::projectPoint(ax, ay, bearing, DIAGONAL_WIDTH, e);
    // Here the line starts at the left margin and ends at the elbow, the reverse of the technology
    // layout. With a margin of 20 and the elbow at 150 it is 130 long without caps.
    _horizontal->setPosition(HORIZONTAL_LEFT_MARGIN, e.y);
    _horizontal->setWidth(e.x - HORIZONTAL_LEFT_MARGIN + 2 * LINE_CAP);
    const model::ship::ShipPartDescriptionFactory& partTexts = *_technologyTexts->shipPartDescriptionFactory();
    _name->setText(orEmpty([&] { return partTexts.name(part); }));
    _description->setText(orEmpty([&] { return partTexts.descriptionShipPart(part); }));
    layoutTexts("left");
}

// Hangs both texts on the outer end of the horizontal line, so that line needs its final position
// and width first.
void ItemInfoPopupDisplay::layoutTexts(std::string_view side) {
    const double lineY = _horizontal->y();
    double x = 0;
    if (side == "right") {
        // Taking off the two caps gives the right end of the line proper: 150 + (230 + 2 caps) - 2
        // caps = 380.
        x = _horizontal->x() + _horizontal->layoutWidth() - 2 * LINE_CAP;
        _name->setHAlign(engine::text::HAlign::Right);
        _description->setHAlign(engine::text::HAlign::Right);
        _name->setPivotX(NAME_WIDTH);
        _description->setPivotX(DESCRIPTION_WIDTH);
    } else if (side == "left") {
        x = _horizontal->x();
        _name->setHAlign(engine::text::HAlign::Left);
        _description->setHAlign(engine::text::HAlign::Left);
        _name->setPivotX(0);
        _description->setPivotX(0);
    } else {
        throw runtime::error::ArgumentError("unsupported hAlign:" + std::string(side));
    }
    // The name's bottom edge sits NAME_GAP above the line and the description's top edge on it.
    // Their vertical alignments, set in the constructor, keep short texts close to the line.
    _name->setPivotY(NAME_HEIGHT);
    _name->setPosition(x, lineY - NAME_GAP);
    _description->setPivotY(0);
    _description->setPosition(x, lineY);
}

}  // namespace tavimore::display::game::ui::popups
