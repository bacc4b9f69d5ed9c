/*
 * Draws a tinted resource image with a glowing outline and a number on top. The outline is a
 * polygon parsed from SVG path data and drawn as one stretched strip per side, made by createEdge.
 * Frame and number are placed against the scaled image, so the image has to be set up first. For
 * the outside, only the image counts as bounds, and the sprite takes no touches.
 */
#include "tavimore/display/game/ui/popups/ResourceSprite.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "orvik/geom/GeomUtil.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/util/PolygonUtil.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(ResourceSprite, "com.veltrane.display.game.ui.popups::ResourceSprite", engine::displaylist::Sprite)

const orvik::geom::Polygon2D& ResourceSprite::FRAME_POLYGON() {
    // Parsed on the first call and kept for the whole run, so the returned reference stays valid
    // and all sprites share one outline.
    static const orvik::geom::Polygon2DPtr polygon =
        util::PolygonUtil::parse(util::PolygonUtil::parseSVGPath(SVG_FRAME_DATA));
    return *polygon;
}

std::shared_ptr<engine::ui::ThreeSliceImage> ResourceSprite::createEdge(const runtime::geom::Point& start,
                                                                       const runtime::geom::Point& end,
                                                                       const engine::texture::TexturePtr& texture) {
    auto edge = std::make_shared<engine::ui::ThreeSliceImage>(texture, 6, 2);
    // The strip is longer than the side by one pivot width at each end. With the pivot set on the
    // start point, it overhangs both corners equally and neighbouring strips overlap there.
    edge->setWidth(orvik::geom::GeomUtil::distanceBetweenPoints(start.x, start.y, end.x, end.y) + 2 * EDGE_PIVOT_X);
    edge->setPivotX(EDGE_PIVOT_X);
    edge->setPivotY(EDGE_PIVOT_Y);
    edge->setPosition(start.x, start.y);
    // The strip's length lies along its own x axis; the quarter turn taken off brings the measured
    // angle in line with that.
    edge->setRotation(orvik::geom::GeomUtil::angleBetweenPoints(start.x, start.y, end.x, end.y) -
                      orvik::geom::GeomUtil::PI / 2);
    edge->setBlendMode(engine::render::BlendMode::Add);
    edge->setColor(EDGE_COLOR);
    return edge;
}

ResourceSprite::ResourceSprite(const engine::assets::AssetStore& assets, uint32_t color) {
    _image = std::make_shared<components::HighlightedImage>(
        PopupParts::texture(assets, "ui/popup/artifact/resource_button_bg"),
        PopupParts::texture(assets, "ui/popup/artifact/resource_button_highlight"));
    _image->setScale(IMAGE_SCALE);
    _image->setColor(color);
    addChild(_image);
    // Read after setScale, as the frame and number are fitted to the image at its scaled size.
    const double w = _image->width();
    const double h = _image->height();

    _frame = std::make_shared<engine::displaylist::Sprite>();
    const orvik::geom::Polygon2D& outline = FRAME_POLYGON();
    const engine::texture::TexturePtr thin = PopupParts::texture(assets, "ui/thin_edge");
    const int32_t n = outline.pointCount();
    for (int32_t i = 0; i < n; ++i) {
        const auto& a = outline.getPoint2D(i);
        // The modulo closes the outline: with four points, the last strip runs from point 3 back
        // to point 0.
        const auto& b = outline.getPoint2D((i + 1) % n);
        // Both ends get the same offset, so a side moves without changing its length or angle.
        _frame->addChild(createEdge(runtime::geom::Point(a->x + 2, a->y + 2.75),
                                    runtime::geom::Point(b->x + 2, b->y + 2.75), thin));
    }
    orvik::geom::Rectangle2D box;
    outline.getBounds(box);
    // Centred on the image, the strips' pivot allowed for, and raised by 1.
    _frame->setPosition(std::trunc((w - box.width - EDGE_PIVOT_X) / 2),
                        std::trunc((h - box.height - EDGE_PIVOT_Y) / 2) - 1);
    _frame->flatten();
    addChild(_frame);

    _number = PopupParts::text(assets, "hero_24pt", w, h, PLACEHOLDER, 0x000000, engine::text::HAlign::Center, false);
    // The field is as large as the image, so this offset shifts the centred number by 6 to the
    // right and 4 up.
    _number->setPosition(6, -4);
    addChild(_number);
}

runtime::geom::Rectangle ResourceSprite::getBounds(const DisplayObject* targetSpace) const {
    // Leaving out frame and number keeps the size steady whatever the number's text is.
    return _image->getBounds(targetSpace);
}

// With null for every point, neither the sprite nor its children can become a touch target.
engine::displaylist::DisplayObject* ResourceSprite::hitTest(const runtime::geom::Point&, bool) { return nullptr; }

}  // namespace tavimore::display::game::ui::popups
