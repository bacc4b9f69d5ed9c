/*
 * Builds one slot out of lasting pieces (the line and the outlines, made in the constructor) and
 * passing ones that callers put on and take off. setVpImage and setAmbassadorImage drop the old
 * pieces, make new ones, switch the matching outline and set the line's alpha; setVP only rewrites
 * the text of a badge already there. The pieces are children of the slot, yet render draws a batch
 * that batchContents fills from the same members, so a changed piece needs invalidateContents to
 * be batched anew.
 */
#include "tavimore/display/game/ui/diplomacy/components/DiplomacyDisplay.h"

#include <utility>

#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/SliceImage.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/game/ui/BatchPieces.h"

namespace tavimore::display::game::ui::diplomacy::components {

ORVIK_DEFINE_CLASS(DiplomacyDisplay, "com.veltrane.display.game.ui.diplomacy.components::DiplomacyDisplay",
                   tavimore::display::components::MultiQuadBatchDisplayObjectContainer)

using engine::displaylist::Image;
using engine::render::BlendMode;
using engine::render::TextureSmoothing;
using engine::text::TextField;
using tavimore::display::components::MultiQuadBatch;
using tavimore::display::components::MultiQuadBatchIndex;

namespace {

// Alpha of the outlines and of the line under an empty slot. The setters hide an outline when its
// place is taken and leave its alpha alone.
constexpr double kFaint = 0.5;

// The blend mode set here is named again for the same piece in batchContents, so the two must be
// changed together.
std::shared_ptr<Image> image(engine::texture::TexturePtr texture, BlendMode mode, double x, double y) {
    auto result = std::make_shared<Image>(std::move(texture));
    result->setBlendMode(mode);
    result->setPosition(x, y);
    return result;
}

// A black text centred over `under`.
std::shared_ptr<TextField> textOver(const Image& under, const char* text, engine::text::BitmapFontPtr font) {
    // The field takes the texture's size and the image's position, so it covers an unscaled image
    // exactly. Size 0 means the font's own size.
    auto field = std::make_shared<TextField>(under.texture()->width(), under.texture()->height(), text, std::move(font),
                                             0, 0x000000);
    // On one line, so that fitText measures the whole text and not a wrapped part.
    field->setWordWrap(false);
    field->setPosition(under.x(), under.y());
    field->setBlendMode(BlendMode::Normal);
    return field;
}

// A text wider than its badge ("1-4" in the badge font) is drawn smaller,
// so that it stays on the badge and readable; others at the font's size.
void fitText(TextField& field) {
    // Back to the font's own size before measuring: otherwise a "3" set after a shrunken "1-4"
    // would be measured small and stay small.
    field.setFontSize(0);
    const double room = field.boxWidth() - 4;
    const double wide = field.textBounds().width;
    // With a box 40 wide the room is 36; a text 48 wide in a font of size 24 gets 24 * 36 / 48 =
    // 18. The test for a positive width keeps an empty text out of the division.
    if (wide > room && wide > 0) {
        field.setFontSize(field.font()->size() * room / wide);
    }
}

}  // namespace

DiplomacyDisplay::DiplomacyDisplay(engine::texture::TexturePtr lineTexture,
                                   engine::texture::TexturePtr ambassadorOutlineTexture,
                                   engine::texture::TexturePtr vpOutlineTexture, engine::text::BitmapFontPtr vpFont,
                                   engine::text::BitmapFontPtr smallVpFont)
    : MultiQuadBatchDisplayObjectContainer({MultiQuadBatchIndex(BlendMode::Add, TextureSmoothing::Bilinear, true),
                                            MultiQuadBatchIndex(BlendMode::Normal, TextureSmoothing::Bilinear, true)}),
      _vpFont(std::move(vpFont)),
      _smallVpFont(std::move(smallVpFont)) {
    // Has to come before the texture's height is read below.
    if (!lineTexture) {
        throw runtime::error::ArgumentError("lineTexture must not be null");
    }
    // Tests the members, since the parameters were already moved from in the initializer list.
    if (!_vpFont || !_smallVpFont) {
        throw runtime::error::ArgumentError("font must not be null");
    }
    setTouchable(false);
    // Read before the move, which leaves lineTexture empty.
    const double lineHeight = lineTexture->height();
    _line = std::make_shared<engine::ui::ThreeSliceImage>(std::move(lineTexture), 6, 2);
    // 66 + 2 * 4 = 74 wide, from x = -4 to 70. A texture 12 high is placed at y = 46, which puts
    // its middle at 52.
    _line->setWidth(WIDTH + 2 * LINE_OVERHANG);
    // The line's core runs through the texture's middle row: on the slot's bottom edge.
    _line->setPosition(-LINE_OVERHANG, HEIGHT - lineHeight / 2);
    _line->setBlendMode(BlendMode::Add);
    _line->setAlpha(kFaint);
    addChild(_line);
    if (ambassadorOutlineTexture) {
        // The size is read before the texture is moved away; it sets the outline into the bottom
        // right corner.
        const double w = ambassadorOutlineTexture->width();
        const double h = ambassadorOutlineTexture->height();
        _ambassadorOutline = image(std::move(ambassadorOutlineTexture), BlendMode::Add, WIDTH - w, HEIGHT - h);
        _ambassadorOutline->setAlpha(kFaint);
        addChild(_ambassadorOutline);
    }
    if (vpOutlineTexture) {
        _vpOutline = image(std::move(vpOutlineTexture), BlendMode::Add, 0, 0);
        _vpOutline->setAlpha(kFaint);
        addChild(_vpOutline);
    }
}

DiplomacyDisplay::~DiplomacyDisplay() = default;

// Takes its own share of the piece, so the piece is still alive for dispose after the container
// has let go of it. Null is accepted, which lets callers pass an optional piece unchecked. They
// empty their member with std::exchange first, so no member keeps a disposed piece.
void DiplomacyDisplay::removePiece(std::shared_ptr<DisplayObject> piece) {
    if (piece) {
        removeChild(piece);
        piece->dispose();
    }
}

void DiplomacyDisplay::setVpImage(engine::texture::TexturePtr vpTexture) {
    // Badge and text are made and removed together, so testing the image covers both.
    if (_vpImage) {
        removePiece(std::exchange(_vpImage, nullptr));
        removePiece(std::exchange(_vpText, nullptr));
        invalidateContents();
    }
    _line->setAlpha(kFaint);
    if (vpTexture) {
        _vpImage = image(std::move(vpTexture), BlendMode::Normal, 0, 0);
        addChild(_vpImage);
        // A new badge starts with the hidden text whatever the last one showed, so setVP has to be
        // called after this method, not before.
        _vpText = textOver(*_vpImage, HIDDEN_VP_TEXT, _vpFont);
        fitText(*_vpText);
        addChild(_vpText);
        if (_vpOutline) {
            _vpOutline->setVisible(false);
        }
        _line->setAlpha(1);
        invalidateContents();
    } else if (_vpOutline) {
        _vpOutline->setVisible(true);
        invalidateContents();
    }
}

void DiplomacyDisplay::setVP(int32_t vp) {
    if (!_vpText) {
        return;
    }
    // -1 gives "1-4", 0 gives "0" and 3 gives "3".
    _vpText->setText(vp < 0 ? std::string(HIDDEN_VP_TEXT) : std::to_string(vp));
    // The new text may be wider or narrower than the old one, so the size is worked out again.
    fitText(*_vpText);
    invalidateContents();
}

void DiplomacyDisplay::setAmbassadorImage(engine::texture::TexturePtr ambassadorTexture,
                                          engine::texture::TexturePtr smallVpTexture) {
    // The marker exists only beside an ambassador, so this test covers all three pieces; the
    // marker's two may be null.
    if (_ambassador) {
        removePiece(std::exchange(_ambassador, nullptr));
        removePiece(std::exchange(_smallVp, nullptr));
        removePiece(std::exchange(_smallVpText, nullptr));
        invalidateContents();
    }
    _line->setAlpha(kFaint);
    if (ambassadorTexture) {
        const double w = ambassadorTexture->width();
        const double h = ambassadorTexture->height();
        // Bottom right corner: a texture of 40 by 48 lands at (26, 4).
        _ambassador = image(std::move(ambassadorTexture), BlendMode::Normal, WIDTH - w, HEIGHT - h);
        addChild(_ambassador);
        // The marker is optional and sits in the bottom left corner, at y = 32 if it is 20 high.
        // Without an ambassador texture this point isn't reached and smallVpTexture goes unused.
        if (smallVpTexture) {
            const double mh = smallVpTexture->height();
            _smallVp = image(std::move(smallVpTexture), BlendMode::Normal, 0, HEIGHT - mh);
            addChild(_smallVp);
            _smallVpText = textOver(*_smallVp, "1", _smallVpFont);
            addChild(_smallVpText);
        }
        if (_ambassadorOutline) {
            _ambassadorOutline->setVisible(false);
        }
        _line->setAlpha(1);
        invalidateContents();
    } else if (_ambassadorOutline) {
        _ambassadorOutline->setVisible(true);
        invalidateContents();
    }
}

// Reports the fixed box whatever lies on the slot, so a layout doesn't shift when pieces come and
// go.
runtime::geom::Rectangle DiplomacyDisplay::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Rectangle result;
    tavimore::display::components::FixedSizeSprite::fixedSizeBounds(*this, WIDTH, HEIGHT, targetSpace, result);
    return result;
}

void DiplomacyDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    renderBatch(state, parentAlpha);
}

// Adds the pieces from back to front, each text after its image. A new kind of piece must be added
// here as well as with addChild, or it won't be in the batch.
void DiplomacyDisplay::batchContents(MultiQuadBatch& batch) {
    BatchPieces::slices(batch, *_line, *this, 1, BlendMode::Add);
    if (_ambassadorOutline) {
        BatchPieces::image(batch, *_ambassadorOutline, *this, 1, BlendMode::Add);
    }
    if (_vpOutline) {
        BatchPieces::image(batch, *_vpOutline, *this, 1, BlendMode::Add);
    }
    // _vpText is set whenever _vpImage is, so it needs no test of its own.
    if (_vpImage) {
        BatchPieces::image(batch, *_vpImage, *this, 1, BlendMode::Normal);
        BatchPieces::text(batch, *_vpText, *this, 1, BlendMode::Normal);
    }
    if (_ambassador) {
        BatchPieces::image(batch, *_ambassador, *this, 1, BlendMode::Normal);
    }
    // Tested apart from the ambassador, which may lie here without a marker.
    if (_smallVp) {
        BatchPieces::image(batch, *_smallVp, *this, 1, BlendMode::Normal);
        BatchPieces::text(batch, *_smallVpText, *this, 1, BlendMode::Normal);
    }
}

}  // namespace tavimore::display::game::ui::diplomacy::components
