/*
 * Computes the callout geometry of planet and orbital popups and builds its images, leaving the
 * caller to add them. Everything starts from markerCentre(): ruleStart() follows the 60° rise from
 * there up to RULE_Y, and the two line builders span marker to bend and bend to RULE_RIGHT. Moving
 * a marker therefore moves the whole callout with it, while the picture is placed independently.
 */
#include "tavimore/display/game/ui/popups/PlanetCallout.h"

#include <cmath>
#include <string>

#include "tavimore/display/game/board/BoardGeometry.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"

namespace tavimore::display::game::ui::popups {

namespace {

using board::BoardGeometry;

// A thin rule of that length from (x, y), turned by `angle`: the texture's
// ends reach past both points as the grid's edges do.
std::shared_ptr<engine::ui::ThreeSliceImage> rule(const engine::texture::TexturePtr& texture, double x, double y,
                                                  double length, double angle, bool additive) {
    auto line = std::make_shared<engine::ui::ThreeSliceImage>(texture, 6, 2);
    // `length` is the distance between the two points; ANCHOR_X is added at both ends for the
    // overhang. With the pivot set in by the same amount, (x, y) is the point the line starts from
    // and turns about, so it stays put at any angle.
    line->setWidth(length + 2 * BoardGeometry::ANCHOR_X);
    line->setPivotX(BoardGeometry::ANCHOR_X);
    line->setPivotY(BoardGeometry::ANCHOR_Y);
    line->setPosition(x, y);
    line->setRotation(angle);
    if (additive) {
        line->setBlendMode(engine::render::BlendMode::Add);
    }
    return line;
}

}  // namespace

runtime::geom::Point PlanetCallout::markerCentre(Body body) {
    // On the picture's body: the planet's upper right, the orbital's ring.
    const double left = PICTURE_INSET;
    // Gives (135, 190) for a planet and (159, 166) for an orbital.
    return body == Body::Planet ? runtime::geom::Point(left + 110, 190) : runtime::geom::Point(left + 134, 166);
}

runtime::geom::Point PlanetCallout::ruleStart(Body body) {
    const runtime::geom::Point m = markerCentre(body);
    const double rise = m.y - RULE_Y;
    // The horizontal run is the rise divided by tan 60°. A planet rises 190 - 102 = 88 and runs
    // about 50.8, so its bend is near x = 185.8; an orbital rises 64, runs about 37 and bends near
    // x = 196. The marker must lie below RULE_Y for the line to lean right.
    return runtime::geom::Point(m.x + rise / std::tan(RISE_ANGLE), RULE_Y);
}

engine::displaylist::ImagePtr PlanetCallout::picture(const engine::assets::AssetStore& assets, std::string_view name) {
    auto image = PopupParts::image(assets, std::string(PICTURES) + std::string(name));
    // Positions are top-left corners, so the texture's height is subtracted to keep the bottom
    // edge at 290: a 200-high picture gets y = 90.
    image->setPosition(PICTURE_INSET, LAYOUT_HEIGHT - PICTURE_INSET - image->texture()->height());
    return image;
}

engine::displaylist::ImagePtr PlanetCallout::marker(const engine::assets::AssetStore& assets, Body body) {
    auto image = PopupParts::image(assets, MARKER_TEXTURE);
    const runtime::geom::Point m = markerCentre(body);
    image->setPosition(m.x - image->texture()->width() / 2, m.y - image->texture()->height() / 2);
    if (body == Body::Orbital) {
        image->setBlendMode(engine::render::BlendMode::Add);
    }
    return image;
}

std::shared_ptr<engine::ui::ThreeSliceImage> PlanetCallout::diagonalLine(const engine::texture::TexturePtr& texture,
                                                                         Body body) {
    const runtime::geom::Point m = markerCentre(body);
    // The rise divided by sin 60° gives the slanted length, about 101.6 for a planet and 73.9 for
    // an orbital, which ends exactly at ruleStart().
    const double length = (m.y - RULE_Y) / std::sin(RISE_ANGLE);
    // Rotations turn clockwise with y down: up and to the right is negative.
    return rule(texture, m.x, m.y, length, -RISE_ANGLE, body == Body::Orbital);
}

std::shared_ptr<engine::ui::ThreeSliceImage> PlanetCallout::horizontalLine(const engine::texture::TexturePtr& texture,
                                                                           Body body) {
    const runtime::geom::Point start = ruleStart(body);
    return rule(texture, start.x, start.y, RULE_RIGHT - start.x, 0, body == Body::Orbital);
}

}  // namespace tavimore::display::game::ui::popups
