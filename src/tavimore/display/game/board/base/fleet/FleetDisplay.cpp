/*
 * Composes a fleet marker from tinted images and keeps its icon and digits up to date. The
 * constructor fixes the marker and the badge; the ship setters go through `showShipIcon`, and
 * `setCount` attaches the digits it needs through `digitImage`. Whether a digit is in use is told
 * by its parent alone, which both `batchContents` and `attachedDigit` check. Changes to icon or
 * count end by invalidating the contents, so that the batch is filled again.
 */
#include "tavimore/display/game/board/base/fleet/FleetDisplay.h"

#include <cmath>
#include <string>

#include "engine/displaylist/DisplayObjectContainer.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::game::board::base::fleet {

ORVIK_DEFINE_CLASS(FleetDisplay, "com.veltrane.display.game.board.base.fleet::FleetDisplay",
                   components::MultiQuadBatchDisplayObjectContainer)

using engine::displaylist::Image;
using engine::render::BlendMode;
using engine::render::TextureSmoothing;

namespace {

constexpr int32_t kDigits = 10;

}  // namespace

FleetDisplay::FleetDisplay(uint32_t color, engine::texture::TexturePtr baseTexture,
                           engine::texture::TexturePtr countBgTexture,
                           const std::shared_ptr<model::ship::ShipType>& shipType,
                           std::vector<engine::texture::TexturePtr> shipTextures,
                           std::vector<engine::texture::TexturePtr> digitTextures)
    : _color(color), _digitTextures(std::move(digitTextures)) {
    // Checked up front because `digitImage` indexes this list without a check of its own.
    if (_digitTextures.size() < static_cast<size_t>(kDigits)) {
        throw runtime::error::ArgumentError("a fleet marker needs ten digit textures");
    }
    // Without a marker the badge is centred on the display's own origin.
    double badgeX = 0;
    double badgeY = 0;
    if (baseTexture) {
        if (shipTextures.empty()) {
            throw runtime::error::ArgumentError("a fleet marker needs its ship icon textures");
        }
        _shipTextures = std::move(shipTextures);
        _baseImage = std::make_shared<Image>(std::move(baseTexture));
        _baseImage->setColor(_color);
        addChild(_baseImage);
        // Entry 0 is just a start; the call below picks the real icon. It needs `_baseImage` in
        // place, as the icon is anchored to the marker's texture.
        _shipImage = std::make_shared<Image>(_shipTextures[0]);
        addChild(_shipImage);
        showShipIcon(shipType ? shipType->index() : 0);
        // The badge's centre lies 5 px in from the marker's right and bottom edges: a 40 by 36
        // marker puts it at (35, 31).
        badgeX = _baseImage->texture()->width() - 5;
        badgeY = _baseImage->texture()->height() - 5;
    }
    _countBgImage = std::make_shared<Image>(std::move(countBgTexture));
    _countBgImage->setPivotX(std::floor(_countBgImage->texture()->width() / 2));
    _countBgImage->setPivotY(std::floor(_countBgImage->texture()->height() / 2));
    _countBgImage->setColor(_color);
    _countBgImage->setPosition(badgeX, badgeY);
    // No digit is attached yet, so the badge stays blank until the first `setCount`.
    addChild(_countBgImage);
}

void FleetDisplay::setShipType(const model::ship::ShipType& shipType) {
    if (_shipImage) {
        showShipIcon(shipType.index());
        invalidateContents();
    }
}

void FleetDisplay::setAncientCruiser() {
    if (_shipImage) {
        showShipIcon(0);
        invalidateContents();
    }
}

void FleetDisplay::setGCDS() {
    if (_shipImage) {
        showShipIcon(1);
        invalidateContents();
    }
}

void FleetDisplay::showShipIcon(int32_t index) {
    // Thrown before anything is changed, so the icon shown before stays as it was.
    if (index < 0 || static_cast<size_t>(index) >= _shipTextures.size()) {
        throw runtime::error::RangeError("no ship icon " + std::to_string(index) + " among " +
                                         std::to_string(_shipTextures.size()));
    }
    _shipIndex = index;
    _shipImage->setTexture(_shipTextures[static_cast<size_t>(index)]);
    // Sizes the image to the new icon, which may differ in size from the last one.
    _shipImage->readjustSize();
    // Stands on a line 3 px below the marker's middle.
    const auto& icon = *_shipImage->texture();
    const auto& marker = *_baseImage->texture();
    // The pivot is the middle of the icon's bottom edge, so icons of different heights share one
    // ground line. On a 40 by 36 marker that point is (20, 21).
    _shipImage->setPivotX(std::floor(icon.width() / 2));
    _shipImage->setPivotY(std::floor(icon.height()));
    _shipImage->setPosition(std::floor(marker.width() / 2), std::floor(marker.height() / 2) + 3);
}

void FleetDisplay::setCount(int32_t count) {
    _count = count < 0 ? 0 : count > 99 ? 99 : count;
    const int32_t tens = _count / 10;
    const int32_t units = _count % 10;
    // Both digits come off first: going from 12 to 5 would otherwise leave the second one
    // attached. The image objects are kept for the next count.
    for (const auto& digit : _digitImages) {
        if (digit && digit->parent()) {
            removeChild(digit);
        }
    }
    const double x = _countBgImage->x();
    const double y = _countBgImage->y();
    if (tens > 0) {
        // The two glyph boxes overlap by 4 px around the badge's centre.
        Image& first = digitImage(0, tens);
        // The tens digit is anchored by its right edge and the units digit by its left: with the
        // badge at x 35 the tens end at 36 and the units begin at 32.
        first.setPivotX(std::floor(first.texture()->width()));
        first.setPivotY(std::floor(first.texture()->height() / 2));
        first.setPosition(x + 1, y);
        Image& second = digitImage(1, units);
        second.setPivotX(0);
        second.setPivotY(std::floor(second.texture()->height() / 2));
        second.setPosition(x - 3, y);
        addChild(_digitImages[0]);
        addChild(_digitImages[1]);
    } else {
        // A count of 0 also comes here and shows a single 0.
        Image& only = digitImage(0, units);
        only.setPivotX(std::floor(only.texture()->width() / 2));
        only.setPivotY(std::floor(only.texture()->height() / 2));
        only.setPosition(x, y);
        addChild(_digitImages[0]);
    }
    invalidateContents();
}

// Makes the image on first use and gives it a new texture later, without attaching it. Expects
// `index` 0 or 1 and `digit` 0 to 9, which the clamping in `setCount` ensures.
Image& FleetDisplay::digitImage(int32_t index, int32_t digit) {
    const auto& texture = _digitTextures[static_cast<size_t>(digit)];
    auto& image = _digitImages[static_cast<size_t>(index)];
    if (!image) {
        image = std::make_shared<Image>(texture);
    } else {
        image->setTexture(texture);
        image->readjustSize();
    }
    image->setColor(_color);
    return *image;
}

engine::displaylist::ImagePtr FleetDisplay::attachedDigit(int32_t index) const {
    if (index < 0 || index > 1) {
        throw runtime::error::RangeError("only digit images 0 and 1 exist");
    }
    const auto& image = _digitImages[static_cast<size_t>(index)];
    // A digit image left over from an earlier count still exists, but has no parent and so counts
    // as null here.
    return image && image->parent() == this ? image : nullptr;
}

// Calls the plain container's drawing directly, passing over the batching base class, so the
// children are drawn one by one.
void FleetDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    engine::displaylist::DisplayObjectContainer::render(state, parentAlpha);
}

void FleetDisplay::batchContents(components::MultiQuadBatch& batch) {
    auto add = [&](const engine::displaylist::ImagePtr& image) {
        // Skips the images a badge-only marker lacks and the digits not in use.
        if (image && image->parent() == this) {
            batch.addQuad(*image, nullptr, 1, TextureSmoothing::Bilinear, &image->transformationMatrix(),
                          BlendMode::Normal);
        }
    };
    // The same order as the children, so the merged batch layers the images just as separate
    // drawing does.
    add(_baseImage);
    add(_shipImage);
    add(_countBgImage);
    add(_digitImages[0]);
    add(_digitImages[1]);
}

}  // namespace tavimore::display::game::board::base::fleet
