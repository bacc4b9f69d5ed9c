/*
 * Builds a hexagonal rim as one sprite by laying the same stretched strip along each side, so a
 * caller can place or remove the whole rim as a single child.
 */
#include "tavimore/display/game/ui/popups/SectorOutline.h"

#include <cstddef>

#include "engine/ui/SliceImage.h"
#include "tavimore/display/game/board/BoardGeometry.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/model/board/HexDirection.h"

namespace tavimore::display::game::ui::popups {

std::shared_ptr<engine::displaylist::Sprite> SectorOutline::create(const engine::assets::AssetStore& assets,
                                                                   double centreX, double centreY) {
    using board::BoardGeometry;
    const board::HexSize& size = *board::HexSize::Normal();
    const engine::texture::TexturePtr texture = PopupParts::texture(assets, EDGE_TEXTURE);
    auto sides = std::make_shared<engine::displaylist::Sprite>();
    for (const auto& direction : model::board::HexDirection::all()) {
        auto edge = std::make_shared<engine::ui::ThreeSliceImage>(texture, 6, 2);
        // The extra width is one pivot distance at each end: with the pivot at 4, a side of length
        // 100 gets a strip of 108 that starts 4 before its corner and ends 4 after the next.
        edge->setWidth(size.edgeLength + 2 * BoardGeometry::ANCHOR_X);
        edge->setPivotX(BoardGeometry::ANCHOR_X);
        edge->setPivotY(BoardGeometry::ANCHOR_Y);
        // Rotation turns the strip about its pivot, which sits on the corner, so the strip swings
        // along the side without leaving its starting point.
        const runtime::geom::Point& corner = size.offsets[static_cast<size_t>(direction->index())];
        edge->setPosition(centreX + corner.x, centreY + corner.y);
        edge->setRotation(direction->angle);
        edge->setBlendMode(engine::render::BlendMode::Add);
        sides->addChild(edge);
    }
    return sides;
}

}  // namespace tavimore::display::game::ui::popups
